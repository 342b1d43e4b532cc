// Storing a collected meter download of 10,000 readings (a Kyoritsu memory
// of 10 objects, 20 boards each, 10 circuits a board, 5 readings a circuit)
// as one transfer, against a bare prepared insert of the same node and
// reading rows in one transaction, on either dialect. Budget: within 3 times
// the insert, as every import of readings, timed on the processor clock of
// this process and, on the server, of its processes that serve the database.

#include "benchdatabase.h"
#include "benchfixture.h"
#include "budget.h"

#include "base/prompt.h"
#include "database/database.h"
#include "meterlink/downloadstore.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

// With 10,000 readings PositionOf gives 10 objects, 200 boards and 2,000 circuits, so a transfer
// here means 2,211 nodes, root included.
constexpr int Readings = 10000;

// Integer division drops the finer levels and the modulo restarts a number inside its parent.
// Reading 1234 is object 1 + 1 = 2, board 1 + 24 % 20 = 5, circuit 1 + 246 % 10 = 7. Both
// benchmarks take positions from here, so their rows agree.
std::array<int, 3> PositionOf(int i)
{
    return { 1 + i / 1000, 1 + (i / 50) % 20, 1 + (i / 5) % 10 };
}

// Builds the whole download in memory without touching a database, so StoreDownload can prepare it
// once, ahead of its loop, and store the same data in each iteration.
DownloadedTransfer Collected()
{
    DownloadedTransfer d;
    d.created = true;
    d.modelCode = 103;
    d.time = QDateTime::currentDateTime();
    d.description = QStringLiteral("Import z miernika firmy KYORITSU: KEW6016 1234567");
    d.rootName = QStringLiteral("Wyniki pomiarów");
    const char* const names[] = { "Obiekt", "Rozdzielnia", "Obwód" };
    for (int i = 0; i < Readings; ++i) {
        // Three levels, filled below at indexes 0 to 2 from the three numbers of PositionOf.
        DownloadedReading r { ValueData(), MeterStructLevel(3) };
        const auto p = PositionOf(i);
        for (int k = 0; k < 3; ++k) {
            r.position.SetNumber(k, p[size_t(k)]);
            r.position.SetName(k, QStringLiteral("%1 %2").arg(QLatin1String(names[k])).arg(p[size_t(k)]));
        }
        // Cycles through seven values, 0.35 to 0.41; reading 1234 gets 0.37, as 1234 % 7 is 2.
        // BareInsert repeats the formula and the 650 below, so change them together.
        r.value.Zs = 0.35 + (i % 7) * 0.01;
        r.value.Ik = 650;
        r.value.Symbol = QStringLiteral("%1/%2/%3").arg(p[0]).arg(p[1]).arg(p[2]);
        r.value.Description = QStringLiteral("Pomiar impedancji pętli zwarcia");
        d.readings.push_back(std::move(r));
    }
    return d;
}

using bench::FreshDatabase;

// The same rows with plain prepared inserts: header, every node, every reading.
void BareInsert(benchmark::State& state)
{
    for (auto _ : state) {
        // A new database for each iteration keeps rows of earlier ones from making the tables
        // larger and later inserts dearer.
        auto db = FreshDatabase(state);
        if (!db)
            break;
        QSqlDatabase c = db->Open(QStringLiteral("bare"));
        {
            // The block bounds what is timed: preparing, inserting and committing count, while
            // opening and dropping the database do not. The timer is declared before the
            // transaction and so outlives it.
            bench::ManualTimer timer(state, db->ServerClock());
            Transaction transaction(c);
            QSqlQuery header(c);
            // RETURNING hands back the new id as a result row, which is why next() must come
            // before value(0).
            header.prepare(QStringLiteral("INSERT INTO transfers (type_id, description, transfer_time) "
                                          "VALUES (103, ?, ?) RETURNING id"));
            header.addBindValue(QStringLiteral("Import z miernika firmy KYORITSU: KEW6016 1234567"));
            header.addBindValue(SqlValue(db->SqlDialect(), QDateTime::currentDateTime()));
            header.exec();
            header.next();
            const int transfer = header.value(0).toInt();
            QSqlQuery node(c);
            node.prepare(QStringLiteral("INSERT INTO transfers_struct (transfer_id, parent_node_id, "
                                        "level1_num, level1_type, level2_num, "
                                        "level2_type, level3_num, level3_type, level4_num, level4_type, "
                                        "type, description) VALUES (?, ?, "
                                        "?, 0, ?, 0, ?, 0, 0, 0, 0, ?) RETURNING id"));
            // Binds in the order of the six placeholders: transfer, parent, three level numbers,
            // name. Returns the new row's id, which the caller passes as the parent of the level
            // below.
            auto addNode = [&](int parent, int a, int b, int cNumber, const QString& name) {
                for (const QVariant& v : { QVariant(transfer), QVariant(parent), QVariant(a), QVariant(b),
                         QVariant(cNumber), QVariant(name) })
                    node.addBindValue(v);
                node.exec();
                node.next();
                const int id = node.value(0).toInt();
                // Ends the result set only after the id is read; the statement stays prepared for
                // the next node.
                node.finish();
                return id;
            };
            QSqlQuery reading(c);
            reading.prepare(QStringLiteral(
                "INSERT INTO transfers_values (transfer_id, type_id, type_id_symbol, symbol, description, "
                "Value_Zs, Value_Ik, struct_level1_num, struct_level2_num, struct_level3_num) VALUES (?, 4, "
                "'SWZ', ?, 'Pomiar impedancji pętli zwarcia', ?, 650, ?, ?, ?)"));
            // The root has no parent row, hence -1, and zero at all levels.
            const int root = addNode(-1, 0, 0, 0, QStringLiteral("Wyniki pomiarów"));
            // Reading 0 meets all three conditions below, so each id is set before it is used as a
            // parent.
            int object = -1, board = -1, circuit = -1;
            for (int i = 0; i < Readings; ++i) {
                const auto p = PositionOf(i);
                // Parents go in before children: a multiple of 1000 is also one of 50 and of 5, so
                // reading 1000 adds object 2, then its board 1, then that board's circuit 1.
                if (i % 1000 == 0)
                    object = addNode(root, p[0], 0, 0, QStringLiteral("Obiekt %1").arg(p[0]));
                if (i % 50 == 0)
                    board = addNode(object, p[0], p[1], 0, QStringLiteral("Rozdzielnia %1").arg(p[1]));
                if (i % 5 == 0)
                    circuit = addNode(board, p[0], p[1], p[2], QStringLiteral("Obwód %1").arg(p[2]));
                // Readings are tied to their place by the three level numbers, not by a node id;
                // the binding order must follow the placeholders.
                reading.addBindValue(transfer);
                reading.addBindValue(QStringLiteral("%1/%2/%3").arg(p[0]).arg(p[1]).arg(p[2]));
                reading.addBindValue(0.35 + (i % 7) * 0.01);
                reading.addBindValue(p[0]);
                reading.addBindValue(p[1]);
                reading.addBindValue(p[2]);
                reading.exec();
            }
            // No row needs the circuit's id, so this is its only use.
            benchmark::DoNotOptimize(circuit);
            // Inside the timed block, so the cost of the commit belongs to the floor.
            transaction.Commit();
        }
        // The queries ended with the block; this drops the last handle to the connection here
        // before the database object goes, as Qt wants no copies in use when a connection is
        // removed.
        c = QSqlDatabase();
        db.reset();
    }
}
// The fixed count becomes part of the run's name, "iterations:10", which the budgets below spell
// out.
BENCHMARK(BareInsert)->Apply(bench::OnBothDialects)->Iterations(10);

// Times only the call that stores the download; the connection, the module and the row count check
// stay outside the timer.
void StoreDownload(benchmark::State& state)
{
    // Declared before the ScopedPrompt that points to it, so it is destroyed after it.
    SilentPrompt quiet;
    ScopedPrompt scoped(&quiet);
    const DownloadedTransfer download = Collected();
    for (auto _ : state) {
        auto db = FreshDatabase(state);
        if (!db)
            break;
        TSettings settings;
        // The settings file sits beside this iteration's database, so each iteration has a path of
        // its own.
        settings.StorePath = db->Path(QStringLiteral("settings.ini"));
        auto module = std::make_unique<TDataProt>(settings);
        db->Connect(*module);
        auto transfers = std::make_unique<TDataTransfers>(*module);
        {
            bench::ManualTimer timer(state, db->ServerClock());
            TDownloadStore store(*transfers);
            QString error;
            if (!store.Store(download, nullptr, &error))
                state.SkipWithError(qPrintable(error));
        }
        // Counted after the timer has ended, so the query costs nothing in the result. A store
        // that lost readings would look fast, so a missing or different count marks the run as
        // failed.
        const auto count
            = SelectValue(module->Connection(), QStringLiteral("SELECT COUNT(*) FROM transfers_values"));
        if (!count || count->toInt() != Readings)
            state.SkipWithError("not every reading was stored");
        // Taken down in reverse order of making: the transfers were built on the module, and the
        // module is connected to the database.
        transfers.reset();
        module.reset();
        db.reset();
    }
}
BENCHMARK(StoreDownload)->Apply(bench::OnBothDialects)->Iterations(10);
// Each dialect is held against the bare insert on the same dialect: if that takes 100 ms, the
// store may take 300. The names must match the registered runs exactly, including the iteration
// count and "manual_time".
VORLIX_BUDGET("StoreDownload/server:0/iterations:10/manual_time",
    "BareInsert/server:0/iterations:10/manual_time", 3, bench::Clock::Manual);
VORLIX_BUDGET("StoreDownload/server:1/iterations:10/manual_time",
    "BareInsert/server:1/iterations:10/manual_time", 3, bench::Clock::Manual);

} // namespace

int main(int argc, char** argv)
{
    // Qt finds its SQL drivers through the application object, so it must exist before the first
    // database is opened.
    QCoreApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
