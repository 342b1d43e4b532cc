// The first steps a protocol made from the list gets in its editor.

#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"

#include <QAction>

namespace vorlix
{

// The list stored the protocol whole (AddNewListedProtocol); here the root
// and the kind's table come only where they are missing, and the table is selected.
void TProtEditForm::PrepareNewProtocol(int kind)
{
    if (StructForm)
        StructForm->AddRootNode();
    // The general kind has no table of its own.
    if (StructForm && kind > 1)
        StructForm->AddMeasTable(kind);
}

} // namespace vorlix
