#include "meterlinktools.h"

#include "database/database.h"
#include "meterlink/ui/importdlg.h"
#include "shell/ui/appform.h"
#include "transferstools.h"
#include "transfers/ui/transferslistform.h"

#include <QPointer>

#include <memory>

namespace vorlix
{

void InstallMeterLinkTools(TAppForm& form)
{
    // One wizard for the run, made on first use; anew when the register
    // works on another transfer store (another database).
    auto wizard = std::make_shared<QPointer<TImportDlg>>();
    auto wizardFor = [&form, wizard](TTransfersListForm& page) -> TImportDlg* {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database)
            return nullptr;
        if (*wizard && &(*wizard)->Transfers() != &page.Store()) {
            delete wizard->data();
            *wizard = nullptr;
        }
        if (!*wizard)
            *wizard = new TImportDlg(*database, form.Settings, page.Store(), form,
                MakerTable::Standard(form.Settings.MeterTimeouts), &form);
        return wizard->data();
    };
    InstallTransferTools(form, [wizardFor](TTransfersListForm& page) {
        QPointer<TTransfersListForm> register_(&page);
        page.OpenDownloadWizard = [wizardFor, register_] {
            if (TImportDlg* dialog = register_ ? wizardFor(*register_) : nullptr)
                dialog->ShowModalOn(TImportDlg::SearchPage);
        };
        page.OpenProtocolTarget = [wizardFor, register_] {
            if (TImportDlg* dialog = register_ ? wizardFor(*register_) : nullptr)
                dialog->ShowModalOn(TImportDlg::TargetPage);
        };
    });
}

} // namespace vorlix
