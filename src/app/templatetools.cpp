/*
 * Registers the templates list as page 4, made with the data module of the moment; without a
 * module no page is made.
 */
#include "templatetools.h"

#include "database/database.h"
#include "editor/ui/noteslistform.h"
#include "shell/ui/appform.h"
#include "shell/ui/pagefactory.h"

namespace vorlix
{

void InstallTemplateTools(TAppForm& form)
{
    form.Pages().Register(4, false, [&form](QWidget* owner, int) -> QWidget* {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database)
            return nullptr;
        return new TNotesListForm(owner, 0, *database, &form.Settings);
    });
}

} // namespace vorlix
