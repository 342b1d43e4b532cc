/*
 * Fills the protocol list's and the editor's printing callbacks from one set of lambdas, so both
 * take the same path. Each lambda fetches the data module at the call and does nothing, or reports
 * failure, when it is missing. Batch printing also shares one print dialog, and a filter on the
 * main window holds back a close while a printout is prepared.
 */
#include "printouttools.h"

#include "database/database.h"
#include "editor/ui/editorservices.h"
#include "printout/printoutrunner.h"
#include "printout/ui/printoutui.h"
#include "reports/ui/protprintdlg.h"
#include "reports/ui/templateui.h"
#include "reportengine/preparation.h"
#include "reportengine/reportexport.h"
#include "base/prompt.h"
#include "shell/ui/appform.h"
#include "shell/ui/keptdialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

namespace vorlix
{

namespace
{

    // Closing the window while a printout is prepared (its wait lets the
    // click through) stops the printout, its office program at once, and
    // closes the window once the preparation has given way.
    class CloseAfterPrintout : public QObject
    {
    public:
        // The window is the parent, so the filter lives exactly as long as the window it watches.
        explicit CloseAfterPrintout(QWidget& window)
            : QObject(&window)
            , m_window(&window)
        {
            // InstallPrintoutServices looks for this name to tell that the filter is already
            // there.
            setObjectName(Name);
            window.installEventFilter(this);
        }
        static constexpr const char* Name = "CloseAfterPrintout";
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Only a close of this window during a running preparation is held; all other events
            // pass on untouched.
            if (watched != m_window || event->type() != QEvent::Close || !report::Preparation::Running())
                return QObject::eventFilter(watched, event);
            event->ignore();
            report::Preparation::Stop();
            // A second click while waiting asks for the stop again but must not queue a second
            // close.
            if (!m_queued) {
                m_queued = true;
                // Runs later, when filter or window may be gone, hence the guarded pointers. The
                // flag is cleared before close(), so if that close meets another preparation it
                // can be queued anew.
                report::Preparation::WhenDone([window = m_window, self = QPointer(this)] {
                    if (self)
                        self->m_queued = false;
                    if (window)
                        window->close();
                });
            }
            // Swallows the event, so the window's own close handling does not run yet.
            return true;
        }

    private:
        QPointer<QWidget> m_window;
        bool m_queued = false;
    };

} // namespace

void InstallPrintoutServices(TAppForm& form, ProtListServices& services)
{
    // A repeated install on the same form must not add a second filter, as each would queue its
    // own close.
    if (!form.findChild<QObject*>(QLatin1String(CloseAfterPrintout::Name), Qt::FindDirectChildrenOnly))
        new CloseAfterPrintout(form);
    // The module is made at the first show; every call asks for it afresh.
    auto database = [&form] { return dynamic_cast<TDataProt*>(form.DataProt()); };
    auto preview = [&form, database](QWidget* owner, int id) {
        if (TDataProt* db = database())
            printout::PreviewProtocol(*db, form.Settings, owner ? owner : &form, id);
    };
    // One print dialog, made on first use and kept with the main window.
    auto dialog = std::make_shared<QPointer<reports::TProtPrintDlg>>();
    auto ask = [&form, dialog](TDataProt& db) {
        // The dialog is bound to the module it was made with. When the form hands out another one,
        // the old dialog is deleted, which empties the guarded pointer and lets KeptDialog make a
        // new one.
        if (*dialog && &(*dialog)->DataProt() != &db)
            delete dialog->data();
        KeptDialog(*dialog, [&form, &db] { return new reports::TProtPrintDlg(db, form.Settings, form.PrintKinds, &form); });
        return reports::ProtPrintDialogAsk(**dialog);
    };
    auto print = [&form, database, ask](QWidget*, const QList<int>& ids) {
        TDataProt* db = database();
        // The null test comes first, so without a module no dialog is made and the result is
        // false.
        return db && printout::PrintProtocolsWithBuilder(*db, form.Settings, form, ids, ask(*db)).Complete();
    };
    // The list gives no owner, so the preview falls back to the main window.
    services.previewWithBuilder = [preview](int id) { preview(nullptr, id); };
    // The template printout ("(stary)" entries) with the kinds the main window chose.
    auto previewOld = [&form, database](QWidget* owner, int id) {
        if (TDataProt* db = database())
            reports::PreviewProtocolWithTemplate(*db, form.Settings, owner ? owner : &form, id, form.PrintKinds);
    };
    services.previewWithTemplate = [previewOld](int id) { previewOld(nullptr, id); };
    services.printWithTemplate = [&form, database, ask](const QList<int>& ids) {
        TDataProt* db = database();
        return db
            && reports::PrintProtocolsWithTemplate(*db, form.Settings, form, ids, form.PrintKinds, ask(*db))
                   .Complete();
    };
    services.printWithBuilder = [print](const QList<int>& ids) { return print(nullptr, ids); };
    services.exportWithBuilder = [&form, database](int id, const QString& path, QString* error) {
        TDataProt* db = database();
        if (!db) {
            // The caller may pass no error text; the export then fails with false alone.
            if (error)
                *error
                    = QCoreApplication::translate("vorlix::PrintoutTools", "Brak połączenia z bazą danych.");
            return false;
        }
        return printout::PrintoutRunner(*db, form.Settings).Export(id, path, error);
    };
    // A file exported alone is shown at once, as the user expects of an export.
    services.openExportedFile = [&form](const QString& path) { form.OpenWrittenFile(report::exportedFileName(path)); };
    // These services are shared by the whole program while their lambdas refer to this form, so
    // they must not be called once it is gone.
    EditorServices& editor = EditorServices::current();
    editor.PreviewProtocol = preview;
    // The editor's service has no result, so whether the batch was completed is dropped here.
    editor.PrintProtocols = [print](QWidget* owner, const QList<int>& ids) { print(owner, ids); };
    editor.PreviewProtocolOld = previewOld;
    editor.ConditionsText = [&form, database](int id) {
        TDataProt* db = database();
        return db ? printout::PrintoutRunner(*db, form.Settings).ConditionsText(id) : QString();
    };
}

} // namespace vorlix
