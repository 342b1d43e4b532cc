// The first steps a protocol made from the list gets in its editor.

#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"

#include <QAction>

namespace vorlix
{

void TProtEditForm::PrepareNewProtocol(int kind)
{
    for (QAction* action : { ProtMettersAddAllAction, ProtUsersAddAllUserAction })
        if (action && action->isEnabled())
            action->trigger();
    if (StructForm)
        StructForm->AddRootNode();
    if (ProtNextDateAddAction && ProtNextDateAddAction->isEnabled())
        ProtNextDateAddAction->trigger();
    // The general kind has no table of its own.
    if (StructForm && kind > 1)
        StructForm->AddMeasTable(kind);
}

} // namespace vorlix
