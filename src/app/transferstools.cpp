/*
 * Registers page 3 in two forms, the transfers list and the viewer of one transfer. Both go
 * through a lambda that returns the shared store and meter-file import, building them on first use
 * and again when the module or its connection name changes. The import reaches the window through
 * callbacks set at that point: showing the new protocols, the Metrel dialog and the status-bar
 * progress.
 */
#include "transferstools.h"

#include "database/database.h"
#include "registers/ui/protlistform.h"
#include "shell/messages.h"
#include "shell/selerecords.h"
#include "shell/ui/appform.h"
#include "transfers/datatransfers.h"
#include "transfers/meterfileimport.h"
#include "transfers/ui/metrelindlg.h"
#include "transfers/ui/transfereditform.h"
#include "transfers/ui/transferslistform.h"

#include <QTableView>

#include <memory>

namespace vorlix
{

namespace
{

    // The store and the import outlive the pages; they are made on first
    // use and anew once the database module holds another connection.
    struct Transfers {
        // Together with the connection name this records what the store was built for.
        TDataProt* database = nullptr;
        QString connection;
        std::unique_ptr<TDataTransfers> store;
        // Declared after the store so that it is destroyed first, as it was given a reference to
        // it.
        std::unique_ptr<MeterFileImport> import;
        bool progress = false;
    };

} // namespace

void InstallTransferTools(TAppForm& form, std::function<void(TTransfersListForm&)> opener)
{
    auto kept = std::make_shared<Transfers>();
    auto module = [&form, kept]() -> Transfers* {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database)
            return nullptr;
        const QString connection = database->Connection().connectionName();
        if (!kept->store || kept->database != database || kept->connection != connection) {
            // The import goes before the store it refers to, the same order as on destruction.
            kept->import.reset();
            kept->store.reset();
            kept->database = database;
            kept->connection = connection;
            kept->store = std::make_unique<TDataTransfers>(*database);
            kept->import = std::make_unique<MeterFileImport>(*database, form.Settings, *kept->store);
            kept->import->ShowProtocolList = [&form](const QStringList& newIds) {
                form.OpenPage(0, -1);
                auto* list = qobject_cast<TProtListForm*>(form.FindPageForm(QStringLiteral("TProtListForm")));
                // The page may not have opened, and with no new ids the user's selection is left
                // alone.
                if (!list || newIds.isEmpty())
                    return;
                // The refresh comes first so that the newly imported rows are in the grid when
                // their keys are selected.
                list->RefreshKeepSelection();
                TSeleRecords select(list->ProtGrid->selectionModel(), QStringLiteral("id"));
                select.ClearSelection(true);
                select.SetKeyList(newIds);
                select.Reselect();
            };
            // A plain pointer, because the import belongs to this structure: a shared one in its
            // callbacks would form a cycle and nothing would be freed.
            Transfers* t = kept.get();
            kept->import->MetrelImport = [&form, t](const QString& path) {
                TMetrelInDlg dialog(*t->store, form.Settings, &form);
                dialog.FileName = path;
                dialog.exec();
                return dialog.Imported;
            };
            kept->import->Progress = [&form, t](int done, int total) {
                // The first report starts the bar with its text and maximum, then goes on to the
                // ordinary step below, whose result tells the import whether to continue.
                if (!t->progress) {
                    t->progress = true;
                    form.ShowStatusProgress(1, done, LoadStrOfText("Zapisywanie odczytów..."), total);
                }
                return form.ShowStatusProgress(0, done, QString(), total);
            };
            kept->import->ProgressEnd = [&form, t] {
                // An import that never reported progress has no bar to end. Clearing the flag lets
                // the next import start its own.
                if (t->progress)
                    form.ShowStatusProgress(2, 0, QString(), 0);
                t->progress = false;
            };
        }
        return kept.get();
    };
    form.Pages().Register(3, false, [&form, module, opener](QWidget* owner, int) -> QWidget* {
        Transfers* t = module();
        if (!t)
            return nullptr;
        auto* page = new TTransfersListForm(*t->database, form.Settings, form, *t->store, *t->import, owner);
        // The opener runs before UpdateActions, so the actions are worked out with its settings in
        // place.
        if (opener)
            opener(*page);
        page->UpdateActions();
        return page;
    });
    form.Pages().Register(3, true, [&form, module](QWidget* owner, int id) -> QWidget* {
        Transfers* t = module();
        if (!t)
            return nullptr;
        // The viewer shows the store's current transfer: the one asked for.
        if (!t->store->transfers->Active())
            t->store->OpenTransfers();
        DataSet& transfers = *t->store->transfers;
        const bool current = !transfers.IsEmpty() && transfers.FieldByName(QStringLiteral("id")).AsInteger() == id;
        // With row 12 current and 15 asked for, Locate moves to 15; if 12 is asked for, no search
        // is made. An id that cannot be found opens no page.
        if (!current && !transfers.Locate(QStringLiteral("id"), id))
            return nullptr;
        return new TTransferEditForm(*t->database, form, *t->store, id, owner);
    });
}

} // namespace vorlix
