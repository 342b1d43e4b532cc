/*
 * Opens one kept lighting norms dialog in two ways: on its edit page from the main window's
 * Dialogs table, and on its select page for the protocol editor. Both callbacks go through the
 * same maker, which gives null when the form has no database module.
 */
#include "lightnormstools.h"

#include "catalogues/ui/lightnormsdlg.h"
#include "database/database.h"
#include "editor/ui/editorservices.h"
#include "shell/ui/appform.h"

#include "shell/ui/keptdialog.h"

#include <QPointer>

#include <memory>

namespace vorlix
{

void InstallLightNormsTools(TAppForm& form)
{
    // Made by whichever caller comes first and kept for the run.
    auto shared = std::make_shared<QPointer<TOswNormDlg>>();
    auto dialog = [&form, shared]() -> TOswNormDlg* {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database)
            return nullptr;
        return KeptDialog(*shared, [&form, database] {
            auto* d = new TOswNormDlg(*database, &form);
            // "Pobierz normy" opens the update on its norms over the catalogue, which stays open.
            d->OnDownload = [&form] { form.OfferUpdate(2); };
            return d;
        });
    };
    form.Dialogs[QStringLiteral("TOswNormDlg")] = [dialog] {
        try {
            TOswNormDlg* d = dialog();
            if (!d)
                return 0;
            d->SetPage(TOswNormDlg::EditPage);
            return d->exec();
        } catch (...) {
            // An exception from making or running the dialog ends here as 0, the same result as no
            // database.
            return 0;
        }
    };
    EditorServices::current().ChooseLightingRequirement = [dialog](QWidget*, int normId, int groupId, int valuesId) {
        TOswNormDlg* d = dialog();
        if (!d)
            return false;
        // The two ids are taken only as a pair: group 4 with values 0 changes neither field.
        if (groupId > 0 && valuesId > 0) {
            d->LocateGroupId = groupId;
            d->LocateValuesId = valuesId;
        }
        if (normId > 0)
            d->LocateNormId = normId;
        d->SetPage(TOswNormDlg::SelectPage);
        return d->exec() == QDialog::Accepted;
    };
}

} // namespace vorlix
