/*
 * Registers the protocol editor as page 0's record form and adds the status and kind dialogs by
 * name. All three share a lambda that fetches the data module at the time of use.
 */
#include "protocoltools.h"

#include "database/database.h"
#include "editor/ui/proteditform.h"
#include "protocol/ui/protstatusdlg.h"
#include "protocol/ui/prottypedlg.h"
#include "shell/ui/appform.h"

namespace vorlix
{

void InstallProtocolTools(TAppForm& form)
{
    auto module = [&form] { return dynamic_cast<TDataProt*>(form.DataProt()); };
    form.Pages().Register(0, true, [&form, module](QWidget* owner, int id) -> QWidget* {
        TDataProt* database = module();
        // Without a module a placeholder page opens instead, as the editor needs a database
        // reference.
        if (!database)
            return new TPendingPage(0, QString(), owner);
        return new TProtEditForm(owner, id, *database, form.Settings);
    });
    form.Dialogs[QStringLiteral("TProtStatusDlg")] = [&form, module] {
        TDataProt* database = module();
        // Without a module the result is 0, the same as a rejected dialog.
        return database ? RunProtStatusDlg(*database, &form) : 0;
    };
    form.Dialogs[QStringLiteral("TProtTypeDlg")] = [&form, module] {
        TDataProt* database = module();
        return database ? RunProtTypeDlg(*database, &form) : 0;
    };
}

} // namespace vorlix
