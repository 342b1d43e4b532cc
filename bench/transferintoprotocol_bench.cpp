// A downloaded transfer of 10,000 RCD readings in 10 memory nodes written
// into a new protocol, against a bare select of the transfer's readings and
// a bare prepared insert of the same m_values rows in one transaction, on
// either dialect. Budget: within 3 times those two, as every import of
// readings into protocols (the reading of its input in the floor), timed on the processor
// clock of this process and, on the server, of its processes that serve the
// database.

#include "base/memorytuning.h"
#include "benchdatabase.h"
#include "benchfixture.h"
#include "budget.h"

#include "base/prompt.h"
#include "database/database.h"
#include "meterlink/transferintoprotocol.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"

#include <QGuiApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

constexpr int Readings = 10000;
// Must divide the work the same way in the seed and in the bare insert: reading i belongs to node
// 1 + i % Nodes, so 10,000 readings give 1,000 to each of the nodes 1 to 10.
constexpr int Nodes = 10;

using bench::FreshDatabase;

// The rows the processing writes, with plain prepared inserts.
void BareInsert(benchmark::State& state)
{
    // Each iteration starts from its own database, so the inserts of one pass do not add to the
    // table the next one fills; opening and dropping it stay outside the timer.
    for (auto _ : state) {
        auto db = FreshDatabase(state);
        if (!db)
            break;
        QSqlDatabase c = db->Open(QStringLiteral("bare"));
        {
            // Declared first in the block and so destroyed last: the commit and the end of the
            // query and transaction fall within the measured time.
            bench::ManualTimer timer(state, db->ServerClock());
            Transaction transaction(c);
            QSqlQuery row(c);
            // The constants 30, 21, 25, 1.2 and 0 are those SeedTransfer gives its readings; the
            // five placeholders are bound by position, so their order below must follow the column
            // list.
            row.prepare(QStringLiteral(
                "INSERT INTO m_values (p_id, struct_id, type_id, lp, lp_txt, isgroup, circuit, symbol, "
                "value1, "
                "value2, value3, value4, value8, result) VALUES (1, ?, 5, ?, ?, 0, ?, ?, 30, 21, 25, 1.2, 0, "
                "'Tak')"));
            for (int i = 0; i < Readings; ++i) {
                row.addBindValue(1 + i % Nodes);
                // lp goes in steps of 10,000 while lp_txt counts by one: the first row has 10000
                // and "1", the last 100000000 and "10000", which still fits an int.
                row.addBindValue((i + 1) * 10000);
                row.addBindValue(QString::number(i + 1));
                row.addBindValue(QStringLiteral("Obwód %1").arg(i));
                row.addBindValue(QStringLiteral("RCD %1").arg(i));
                row.exec();
            }
            transaction.Commit();
        }
        // The query and transaction ended with the block above; this handle is the last use of the
        // connection here and is let go before the database that opened it.
        c = QSqlDatabase();
        db.reset();
    }
}
BENCHMARK(BareInsert)->Apply(bench::OnBothDialects)->Iterations(10);

// The transfer as the download stores it: a top node, 10 memory nodes, the readings.
void SeedTransfer(const QSqlDatabase& c)
{
    Transaction transaction(c);
    ExecSql(c, QStringLiteral("INSERT INTO transfers (type_id, description) VALUES (1001, 'Metrel')"));
    // The highest id is the row just inserted, since both callers seed a fresh database and
    // nothing else writes to it.
    const int transfer = SelectValue(c, QStringLiteral("SELECT MAX(id) FROM transfers"))->toInt();
    const auto top = SelectValue(c,
        QStringLiteral("INSERT INTO transfers_struct (transfer_id, parent_node_id, level1_num, level2_num, "
                       "level3_num, level4_num, description) VALUES (:t, -1, 0, 0, 0, 0, 'Wyniki pomiarów') "
                       "RETURNING id"),
        { { QStringLiteral("t"), transfer } });
    // Counting starts at 1 because level1_num 0 is taken by the top node, whose returned id is the
    // parent of these.
    for (int n = 1; n <= Nodes; ++n)
        ExecSql(c,
            QStringLiteral(
                "INSERT INTO transfers_struct (transfer_id, parent_node_id, level1_num, level2_num, "
                "level3_num, level4_num, description) VALUES (:t, :p, :n, 0, 0, 0, :d)"),
            { { QStringLiteral("t"), transfer }, { QStringLiteral("p"), *top }, { QStringLiteral("n"), n },
                { QStringLiteral("d"), QStringLiteral("Rozdzielnica %1").arg(n) } });
    QSqlQuery reading(c);
    reading.prepare(QStringLiteral("INSERT INTO transfers_values (transfer_id, type_id, description, symbol, "
                                   "Value_Idn, Value_Id, Value_td, "
                                   "Value_Ud, value8, struct_level1_num, struct_level2_num, "
                                   "struct_level3_num, struct_level4_num) VALUES "
                                   "(?, 5, ?, ?, 30, 21, 25, 1.2, 0, ?, 0, 0, 0)"));
    for (int i = 0; i < Readings; ++i) {
        reading.addBindValue(transfer);
        reading.addBindValue(QStringLiteral("Obwód %1").arg(i));
        reading.addBindValue(QStringLiteral("RCD %1").arg(i));
        // A reading names its node by level number, not by id: readings 0 to 9 go to nodes 1 to 10
        // and reading 10 to node 1 again, so neighbouring rows lie in different nodes.
        reading.addBindValue(1 + i % Nodes);
        reading.exec();
    }
    transaction.Commit();
}

// The readings read back as the processing must read them: every column of every row.
void BareReadTransfer(benchmark::State& state)
{
    for (auto _ : state) {
        auto db = FreshDatabase(state);
        if (!db)
            break;
        QSqlDatabase c = db->Open(QStringLiteral("bare"));
        SeedTransfer(c);
        {
            // Started only after the seed is committed, so that just the select and the fetching
            // of values count.
            bench::ManualTimer timer(state, db->ServerClock());
            QSqlQuery rows(c);
            rows.setForwardOnly(true);
            rows.exec(QStringLiteral("SELECT * FROM transfers_values ORDER BY id"));
            int read = 0;
            while (rows.next()) {
                // Asked anew for each row inside the timed part; moving it out of the loop would
                // shorten this floor and so tighten the limit set from it.
                const int columns = rows.record().count();
                for (int i = 0; i < columns; ++i)
                    benchmark::DoNotOptimize(rows.value(i));
                ++read;
            }
            // A failed seed or select shows up here as too few rows, and would otherwise pass for
            // a very fast read.
            if (read != Readings)
                state.SkipWithError("not every reading was read");
        }
        c = QSqlDatabase();
        db.reset();
    }
}
BENCHMARK(BareReadTransfer)->Apply(bench::OnBothDialects)->Iterations(10);

void IntoNewProtocol(benchmark::State& state)
{
    // Declared before the scope that holds its address, so it outlives it.
    SilentPrompt quiet;
    ScopedPrompt scoped(&quiet);
    for (auto _ : state) {
        auto db = FreshDatabase(state);
        if (!db)
            break;
        TSettings settings;
        settings.StorePath = db->Path(QStringLiteral("settings.ini"));
        settings.LoginMode = 1;
        auto module = std::make_unique<TDataProt>(settings);
        db->Connect(*module);
        // Needs the module connected, as it writes through the module's own connection, and must
        // come before OpenTransfers so that the transfer is there to be opened.
        SeedTransfer(module->Connection());
        module->RefreshProtocolList(QString(), false, false, true);
        auto transfers = std::make_unique<TDataTransfers>(*module);
        transfers->OpenTransfers();
        int protocolId = 0;
        {
            bench::ManualTimer timer(state, db->ServerClock());
            // Built inside the timed block, so its construction and destruction count along with
            // Process.
            TransferIntoProtocol step(*module, settings, *transfers);
            protocolId = step.Process({}).protocolId;
        }
        // Checked after the timer has stopped: each reading must have become one m_values row of
        // the new protocol, which also catches a run that made no protocol.
        const auto count = SelectValue(module->Connection(),
            QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id = :p"),
            { { QStringLiteral("p"), protocolId } });
        if (protocolId <= 0 || !count || count->toInt() != Readings)
            state.SkipWithError("not every reading was written");
        // Taken down in reverse order of building: the transfers were made on the module, and the
        // module is connected to the database.
        transfers.reset();
        module.reset();
        db.reset();
    }
}
BENCHMARK(IntoNewProtocol)->Apply(bench::OnBothDialects)->Iterations(10);
// Both parts enter the floor whole, without the 1.0 / 3 weight that counts a part only once: an
// insert of 40 ms and a read of 10 ms would allow 150 ms. The names carry the argument and
// iteration count, so a change to Iterations(10) above must be made here too.
VORLIX_BUDGET("IntoNewProtocol/server:0/iterations:10/manual_time",
    bench::Floor("BareInsert/server:0/iterations:10/manual_time")
        .Plus("BareReadTransfer/server:0/iterations:10/manual_time"),
    3, bench::Clock::Manual);
// The server run is held against the server's own insert and read, not against those on the file.
VORLIX_BUDGET("IntoNewProtocol/server:1/iterations:10/manual_time",
    bench::Floor("BareInsert/server:1/iterations:10/manual_time")
        .Plus("BareReadTransfer/server:1/iterations:10/manual_time"),
    3, bench::Clock::Manual);

} // namespace

int main(int argc, char** argv)
{
    KeepLargeBlocksInHeap(); // as the program does at start
    QGuiApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
