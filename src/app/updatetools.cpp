/*
 * Registers the online update dialog, passing it the address, the reach of the site and the
 * starting category from the form's state at each opening.
 */
#include "updatetools.h"

#include "catalogues/ui/updatedlg.h"
#include "database/database.h"
#include "shell/ui/appform.h"

namespace vorlix
{

void InstallUpdateTools(TAppForm& form)
{
    form.Dialogs[QStringLiteral("TUpdateDlg")] = [&form] {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database)
            return 0;
        // One dialog per check: its download folder goes with it.
        TUpdateDlg dialog(*database, [database](int aclId) { return database->CheckAccess(aclId); }, &form);
        dialog.SiteAddress = form.Settings.UpdateSite;
        dialog.Offline = !form.Update.siteReached;
        // Keeps the number within the range 0 to 2 before the cast: -1 becomes 0 and 5 becomes 2.
        dialog.StartCategory = TUpdateDlg::Category(qBound(0, form.Update.category, 2));
        return dialog.exec();
    };
}

} // namespace vorlix
