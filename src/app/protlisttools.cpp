/*
 * Gathers what the protocol list and the editor call elsewhere: the measurement summary, text
 * editing, the wizard, printing and imports. MakeProtListServices fills one structure step by
 * step, letting the printing and outside import installers add their entries, and returns it.
 * Callbacks ask the form for the data module at each call.
 */
#include "protlisttools.h"
#include "printouttools.h"
#include "outsideimporttools.h"

#include "database/database.h"
#include "database/ui/importfromvorlixdlg.h"
#include "editor/ui/editorservices.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/standardwizard.h"
#include "editor/ui/rtfeditdlg.h"
#include "protocol/pdata.h"
#include "shell/ui/appform.h"
#include "tabletools/ui/meascountdlg.h"

#include "shell/ui/keptdialog.h"

#include <QPointer>

namespace vorlix
{

namespace
{

    // One summary dialog for the run, owned by the main window and shared by
    // the list and the editor.
    std::function<void(DataSet&, const QStringList&)> summaryShower(TAppForm& form)
    {
        return [&form](DataSet& protocols, const QStringList& ids) {
            auto* database = dynamic_cast<TDataProt*>(form.DataProt());
            if (!database)
                return;
            // Searched for among the form's children at each call, because the list and the editor
            // each hold a separate lambda from this function.
            QPointer<TMeasCountDlg> kept
                = form.findChild<TMeasCountDlg*>(QStringLiteral("MeasCountDlg"), Qt::FindDirectChildrenOnly);
            TMeasCountDlg* dialog
                = KeptDialog(kept, [&form, database] { return new TMeasCountDlg(*database, form.Settings, &form); });
            // Set before each run, since a kept dialog would still point at the previous caller's
            // data set. It is not copied, so it must stay alive until exec returns.
            dialog->ProtocolData = &protocols;
            dialog->ProtocolIds = ids;
            dialog->exec();
        };
    }

} // namespace

void InstallEditorServices(TAppForm& form)
{
    EditorServices& services = EditorServices::current();
    services.MeasSummary = [show = summaryShower(form)](QWidget* owner, const QList<int>& ids) {
        // The summary reads the editor's own protocol data, so any other owner, or an editor
        // without data, is ignored.
        auto* editor = qobject_cast<TProtEditForm*>(owner);
        if (!editor || !editor->ProtData)
            return;
        QStringList keys;
        for (int id : ids)
            keys << QString::number(id);
        show(*editor->ProtData->prot_client, keys);
    };
    services.EditDocument = [&form](QWidget* owner, QString& title, QString& rtf) {
        TRtfEditDlg& dialog = TRtfEditDlg::Shared(owner, dynamic_cast<TDataProt*>(form.DataProt()));
        dialog.LoadDocument(1, QStringLiteral("Edytor tekstu"), title, rtf, -1);
        // Title and text are both input and output; on cancel they stay as the caller gave them.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        title = dialog.GetTitle();
        rtf = dialog.GetRtfText();
        return true;
    };
    services.RunWizard = RunStandardWizard;
}

ProtListServices MakeProtListServices(TAppForm& form)
{
    ProtListServices services;
    services.showMeasCount = summaryShower(form);
    InstallPrintoutServices(form, services);
    services.importFromOtherDatabase = [&form]() -> QStringList {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database || !database->Connected())
            return {};
        std::function<void()> statuses;
        // Tested at import time, so the order of installing does not matter. If the entry is
        // absent the callback stays empty; if present, it is looked up again when called.
        if (form.Dialogs.count(QStringLiteral("TProtStatusDlg")))
            statuses = [&form] { form.Dialogs.at(QStringLiteral("TProtStatusDlg"))(); };
        return ImportProtocolsFromOtherDatabase(*database, form.Settings, &form, statuses);
    };
    InstallOutsideImportServices(form, services);
    return services;
}

} // namespace vorlix
