// A downloaded transfer of 10,000 RCD readings in 10 memory nodes written
// into a new protocol, against a bare prepared insert of the same m_values
// rows in one transaction, on either dialect. Budget: within 3 times the
// insert, as every import of readings into protocols; the file judged on the
// processor clock, the server on the wall clock, as its own processes do
// half of the work.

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

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

constexpr int Readings = 10000;
constexpr int Nodes = 10;

using bench::FreshDatabase;

// The rows the processing writes, with plain prepared inserts.
void BareInsert(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto db = FreshDatabase(state);
        if (!db)
            break;
        QSqlDatabase c = db->Open(QStringLiteral("bare"));
        state.ResumeTiming();
        {
            Transaction transaction(c);
            QSqlQuery row(c);
            row.prepare(QStringLiteral(
                "INSERT INTO m_values (p_id, struct_id, type_id, lp, lp_txt, isgroup, circuit, symbol, "
                "value1, "
                "value2, value3, value4, value8, result) VALUES (1, ?, 5, ?, ?, 0, ?, ?, 30, 21, 25, 1.2, 0, "
                "'Tak')"));
            for (int i = 0; i < Readings; ++i) {
                row.addBindValue(1 + i % Nodes);
                row.addBindValue((i + 1) * 10000);
                row.addBindValue(QString::number(i + 1));
                row.addBindValue(QStringLiteral("Obwód %1").arg(i));
                row.addBindValue(QStringLiteral("RCD %1").arg(i));
                row.exec();
            }
            transaction.Commit();
        }
        state.PauseTiming();
        c = QSqlDatabase();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BareInsert)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The transfer as the download stores it: a top node, 10 memory nodes, the readings.
void SeedTransfer(const QSqlDatabase& c)
{
    Transaction transaction(c);
    ExecSql(c, QStringLiteral("INSERT INTO transfers (type_id, description) VALUES (1001, 'Metrel')"));
    const int transfer = SelectValue(c, QStringLiteral("SELECT MAX(id) FROM transfers"))->toInt();
    const auto top = SelectValue(c,
        QStringLiteral("INSERT INTO transfers_struct (transfer_id, parent_node_id, level1_num, level2_num, "
                       "level3_num, level4_num, description) VALUES (:t, -1, 0, 0, 0, 0, 'Wyniki pomiarów') "
                       "RETURNING id"),
        { { QStringLiteral("t"), transfer } });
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
        reading.addBindValue(1 + i % Nodes);
        reading.exec();
    }
    transaction.Commit();
}

void IntoNewProtocol(benchmark::State& state)
{
    SilentPrompt quiet;
    ScopedPrompt scoped(&quiet);
    for (auto _ : state) {
        state.PauseTiming();
        auto db = FreshDatabase(state);
        if (!db)
            break;
        TSettings settings;
        settings.StorePath = db->Path(QStringLiteral("settings.ini"));
        settings.LoginMode = 1;
        auto module = std::make_unique<TDataProt>(settings);
        db->Connect(*module);
        SeedTransfer(module->Connection());
        module->RefreshProtocolList(QString(), false, false, true);
        auto transfers = std::make_unique<TDataTransfers>(*module);
        transfers->OpenTransfers();
        state.ResumeTiming();
        TransferIntoProtocol step(*module, settings, *transfers);
        const auto outcome = step.Process({});
        state.PauseTiming();
        const auto count = SelectValue(module->Connection(),
            QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id = :p"),
            { { QStringLiteral("p"), outcome.protocolId } });
        if (outcome.protocolId <= 0 || !count || count->toInt() != Readings)
            state.SkipWithError("not every reading was written");
        transfers.reset();
        module.reset();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(IntoNewProtocol)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
VORLIX_BUDGET("IntoNewProtocol/server:0/iterations:3", "BareInsert/server:0/iterations:3", 3);
VORLIX_BUDGET(
    "IntoNewProtocol/server:1/iterations:3", "BareInsert/server:1/iterations:3", 3, bench::Clock::Wall);

} // namespace

int main(int argc, char** argv)
{
    KeepLargeBlocksInHeap(); // as the program does at start
    QGuiApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv);
}
