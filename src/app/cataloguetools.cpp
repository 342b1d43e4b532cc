/*
 * Registers the openers of the catalogue dialogs, by name in the main window's Dialogs table and
 * as two callbacks in the current EditorServices. Each opener asks the form for its data module
 * when it runs and gives 0, -1 or null if there is none. The callbacks share one record of
 * dialogs, so the meters register opened from the window and the one that chooses a meter for the
 * editor are the same object.
 */
#include "cataloguetools.h"

#include "catalogues/ui/metersdlg.h"
#include "catalogues/ui/protectionsdlg.h"
#include "catalogues/ui/protectionseditdlg.h"
#include "database/database.h"
#include "editor/ui/decisionsdlg.h"
#include "editor/ui/editorservices.h"
#include "shell/ui/appform.h"

#include "shell/ui/keptdialog.h"

#include <QPointer>

#include <memory>

namespace vorlix
{

namespace
{

    // The dialogs are made on first use and kept, owned by the main window.
    struct Catalogues {
        // A QPointer turns null when its dialog is destroyed, so the record holds no dangling
        // pointer though the form owns the dialogs.
        QPointer<TMetersDlg> meters;
        QPointer<TProtectionsEditDlg> protections;
        QPointer<TProtectionsDlg> picker;
        QPointer<TDecisionsDlg> decisions;
    };

} // namespace

void InstallCatalogueTools(TAppForm& form)
{
    auto module = [&form] { return dynamic_cast<TDataProt*>(form.DataProt()); };
    // Held by the callbacks through the shared pointer, as a plain local would be gone when this
    // function returns.
    auto kept = std::make_shared<Catalogues>();
    auto meters = [&form, module, kept]() -> TMetersDlg* {
        TDataProt* database = module();
        if (!database)
            return nullptr;
        return KeptDialog(kept->meters, [&form, database] {
            return new TMetersDlg(
                database->meters_sql, [database](int aclId) { return database->CheckAccess(aclId); }, &form);
        });
    };
    form.Dialogs[QStringLiteral("TMetersDlg")] = [meters] {
        TMetersDlg* dialog = meters();
        if (!dialog)
            return 0;
        // Set before every opening: ChooseMeter may have left the same dialog on its select page.
        dialog->SetPage(dialog->TabSheetMetersEdit);
        return dialog->exec();
    };
    form.Dialogs[QStringLiteral("TProtectionsEditDlg")] = [&form, module, kept] {
        TDataProt* database = module();
        if (!database)
            return 0;
        // "Pobierz" opens the update on its devices over the catalogue, which stays open.
        return KeptDialog(kept->protections, [&form, database] {
            auto* dialog = new TProtectionsEditDlg(*database, &form);
            dialog->OnDownload = [&form] { form.OfferUpdate(1); };
            return dialog;
        })->exec();
    };
    // "Orzeczenia": the general verdicts, edited as a catalogue.
    form.Dialogs[QStringLiteral("TDecisionsDlg")] = [&form, module, kept] {
        TDataProt* database = module();
        if (!database)
            return 0;
        return KeptDialog(kept->decisions, [&form, database] { return new TDecisionsDlg(*database, &form); })
            ->ExecCatalogue();
    };
    EditorServices& services = EditorServices::current();
    services.ChooseMeter = [meters](QWidget*) {
        TMetersDlg* dialog = meters();
        if (!dialog)
            return -1;
        dialog->SetPage(dialog->TabSheetMetersSelect);
        // SelectedMeterId counts only after Accepted; a cancelled dialog gives -1, the same as no
        // database.
        return dialog->exec() == QDialog::Accepted ? dialog->SelectedMeterId : -1;
    };
    services.DevicePicker = [&form, module, kept](QWidget*) -> ProtectionPicker* {
        TDataProt* database = module();
        if (!database)
            return nullptr;
        // The picker is handed out unopened; showing it is left to the caller.
        return KeptDialog(kept->picker, [&form, database] {
            auto* picker = new TProtectionsDlg(*database, &form);
            // The picker's "Pobierz zabezpieczenia..." leads where the catalogue's "Pobierz" does.
            picker->OnDownload = [&form] { form.OfferUpdate(1); };
            return picker;
        });
    };
}

} // namespace vorlix
