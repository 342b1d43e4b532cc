// The imports register and the transfer viewer on a transfer of 10,000
// readings: from construction to the register's grid and the viewer's tree
// and readings grid shown and painted. The floor is a bare select of the
// same readings read to the end, measured in the same run. Budget: within
// 1.5 times the floor, on the processor clock. The store's reading of the
// transfers alone is printed beside it.

#include "base/appservices.h"
#include "base/memorytuning.h"
#include "benchfixture.h"
#include "budget.h"
#include "database/database.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"
#include "transfers/meterfileimport.h"
#include "transfers/ui/transfereditform.h"
#include "transfers/ui/transferslistform.h"

#include <QApplication>
#include <QSqlRecord>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;

// Stops with false at the first statement that fails. The transfer itself goes in before its
// readings, which all carry its id, 1.
bool Seed(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("INSERT INTO transfers (id, type_id, description, transfer_time) VALUES "
                               "(1, 10, 'Rozdzielnica', '2024-03-05 10:00:00')"))
        || !q.exec(
            QStringLiteral("INSERT INTO transfers_struct (transfer_id, parent_node_id, description) VALUES "
                           "(1, -1, 'Pamięć')")))
        return false;
    // One transaction around all the inserts: without it SQLite would commit after every row and
    // the filling would take far longer.
    db.transaction();
    q.prepare(QStringLiteral("INSERT INTO transfers_values (transfer_id, type_id, type_id_symbol, symbol, "
                             "description, Value_Idn, Value_Id, Value_td, value1, value2, struct_level1_num) "
                             "VALUES (1, 5, 'RCD', 'RCD', :d, 30, :i, :t, 30, 50, 1)"));
    for (int i = 0; i < Rows; ++i) {
        q.bindValue(QStringLiteral(":d"), QStringLiteral("Obwód %1").arg(i + 1));
        // The values follow from i alone, so every run stores the same rows: i = 9999 gives Obwód
        // 10000, :i = 24 and :t = 19.
        q.bindValue(QStringLiteral(":i"), 15 + i % 10);
        q.bindValue(QStringLiteral(":t"), 10 + i % 30);
        if (!q.exec())
            return false;
    }
    return db.commit();
}

struct Fixture {
    bench::BenchDatabase db { Dialect::File };
    TSettings settings;
    // Null when the seeding or the connection failed. Declared last, so it is destroyed before the
    // settings and the database it was set up with.
    std::unique_ptr<TDataProt> module;

    Fixture()
    {
        // The failure is tested first, so nothing is seeded into a database that did not come up.
        if (!db.Failure().isEmpty() || !Seed(db.Open(QStringLiteral("fill"))))
            return;
        settings.StorePath = db.Path(QStringLiteral("settings.ini"));
        module = std::make_unique<TDataProt>(settings);
        if (!db.Connect(*module))
            module.reset();
    }
};

Fixture* fixture(benchmark::State& state)
{
    return bench::SoleFixture<Fixture>(state);
}

void BareSelect(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    for (auto _ : state) {
        QSqlQuery q(f->module->Connection());
        // Has to come before prepare. It spares the query from keeping the rows already passed.
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM transfers_values WHERE transfer_id = :t ORDER BY id"));
        q.bindValue(QStringLiteral(":t"), 1);
        q.exec();
        QVariant keep;
        int rows = 0;
        const int columns = q.record().count();
        while (q.next()) {
            // Every column is fetched as a QVariant, because stepping over the rows alone would
            // leave the cost of their values out of the floor.
            for (int c = 0; c < columns; ++c)
                keep = q.value(c);
            ++rows;
        }
        benchmark::DoNotOptimize(keep);
        // Also catches a select that failed to run: it yields no rows, and 0 is not 10,000.
        if (rows != Rows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BareSelect)->Unit(benchmark::kMillisecond)->MinTime(2);

void StoreRead(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    for (auto _ : state) {
        auto store = std::make_unique<TDataTransfers>(*f->module);
        // Destroying the store stays out of the figure; its construction is what is timed.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StoreRead)->Unit(benchmark::kMillisecond)->MinTime(2);

void RegisterAndViewerShown(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    NullAppServices services;
    for (auto _ : state) {
        // The list is destroyed at the end of the inner scope with the clock still running, so its
        // teardown counts. The viewer and the store are destroyed under the pause further down.
        auto store = std::make_unique<TDataTransfers>(*f->module);
        MeterFileImport import(*f->module, f->settings, *store);
        {
            TTransfersListForm list(*f->module, f->settings, services, *store, import);
            list.resize(1280, 800);
            list.show();
            QApplication::processEvents();
            // repaint paints at once, where update would queue an event, so the painting of the
            // grid falls inside the timing.
            list.TransferGrid->viewport()->repaint();
        }
        auto viewer = std::make_unique<TTransferEditForm>(*f->module, services, *store, 1);
        viewer->resize(1280, 800);
        viewer->show();
        QApplication::processEvents();
        viewer->TransferValuesGrid->viewport()->repaint();
        state.PauseTiming();
        // The count comes from the model behind the grid, so a model holding part of the readings
        // at this point fails the run.
        if (viewer->TransferValuesGrid->model()->rowCount() != Rows)
            state.SkipWithError("the viewer does not show every reading");
        // The viewer was built on the store, so it goes first.
        viewer.reset();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(RegisterAndViewerShown)->Unit(benchmark::kMillisecond)->MinTime(2);
// Both names must match the registered ones exactly; their min_time part comes from MinTime(2). A
// floor of 20 ms would allow 30 ms.
VORLIX_BUDGET("RegisterAndViewerShown/min_time:2.000", "BareSelect/min_time:2.000", 1.5);

} // namespace

int main(int argc, char** argv)
{
    KeepLargeBlocksInHeap(); // as the program does at start
    // Must precede QApplication, which picks its platform plugin on construction. A value already
    // set is kept, so the run can also use a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int failed = bench::RunWithBudgets(argc, argv, { .interleaved = true });
    bench::Fixtures<Fixture>().clear(); // the connections go before the application
    return failed;
}
