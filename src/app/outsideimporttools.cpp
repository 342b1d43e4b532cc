#include "outsideimporttools.h"

#include "database/database.h"
#include "outsideimport/ui/zelkopendlg.h"
#include "shell/ui/appform.h"

namespace vorlix
{

void InstallOutsideImportServices(TAppForm& form, ProtListServices& services)
{
    // The dialog lives for one use; the setting it changes stays with the program.
    services.importFromOutsideProgram = [&form]() -> QStringList {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database || !database->Connected())
            return {};
        TZelkOpenDlg dialog(*database, form.Settings, &form);
        dialog.exec();
        return dialog.NewIds;
    };
}

} // namespace vorlix
