/*
 * Connects the imports register and the protocol editor to the meter dialogs. InstallTransferTools
 * gets a function that sets two openers on a register page; both lead to one shared wizard,
 * started on its search page or its target page. The editor's ExportStructure instead uses a
 * dialog owned by the editor it is called for.
 */
#include "meterlinktools.h"

#include "database/database.h"
#include "editor/ui/editorservices.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "meterlink/ui/exportdlg.h"
#include "meterlink/ui/importdlg.h"
#include "protocol/pdata.h"
#include "protocol/structtree.h"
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
        // Stores are compared by address: a wizard made for another store is deleted, and the next
        // step makes one on this page's store.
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
        // The QPointer tells the openers when the page is gone, and they then do nothing.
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

    // "Zapisz strukturę do miernika": one dialog per editor, made on first use.
    EditorServices::current().ExportStructure = [&form](TProtEditForm& editor) {
        // Only direct children are searched, so the dialog found is one parented to this editor.
        auto* dialog = editor.findChild<TExportDlg*>(QString(), Qt::FindDirectChildrenOnly);
        if (!dialog)
            dialog = new TExportDlg(editor.ProtData->DataProt(), form.Settings, &editor);
        const TStructTree* tree = editor.StructForm ? editor.StructForm->Tree() : nullptr;
        const StructItem* root = tree ? tree->FirstItem() : nullptr;
        // Set on every opening, since the dialog is kept while the tree may change; a missing tree
        // or a root without children gives null.
        dialog->StartItem = root && root->ChildCount() > 0 ? root->Child(0) : nullptr;
        dialog->ProtId = editor.ProtId;
        dialog->exec();
    };
}

} // namespace vorlix
