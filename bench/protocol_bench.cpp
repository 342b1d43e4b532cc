// A protocol of 10,000 result rows on each dialect: opened into the protocol
// data module (all seven datasets, with the record lock) against a bare
// select of the same rows, and saved with every row changed against a
// prepared UPDATE loop of the same rows in one transaction.
// Budgets: the open within 1.2 times its floor, the save within 2 times its,
// timed on the processor clock of this process and, on the server, of its
// processes that serve the database.
// Sizes by argument: --rows=10000,100000 runs each at both sizes; the open
// and the save per row at a larger size within 1.2 times their per-row
// figure at the smallest (linear), and the process's heap under 400 MB with
// a protocol of 100,000 rows open (an absolute bound: memory has no floor).

#include "base/memorytuning.h"
#include "benchfixture.h"
#include "budget.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocolsave.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

#include <malloc.h>

using namespace vorlix;
using bench::BenchDatabase;

namespace
{

using Fixture = bench::SwzProtocolFixture;

Fixture* fixture(benchmark::State& state)
{
    return bench::SizedFixtureOf<Fixture>(state);
}

void BareSelect(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    const QString sql = QStringLiteral("SELECT * FROM m_values WHERE id > 0 AND p_id = %1").arg(f->protId);
    bench::BareSelectRuns<bench::ManualTimer>(
        state, f->module->Connection(), sql, size_t(f->rows), f->db.ServerClock());
    state.counters["per_row"] = bench::PerRow(f->rows);
}

// The heap the process holds in use, in MB: what it allocated and has not
// freed, without what the heap keeps for reuse after the other benchmarks
// of the pass (the resident size would count that too).
double heapInUseMb()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

void OpenProtocol(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    const auto server = f->db.ServerClock();
    double heapOpen = 0;
    for (auto _ : state) {
        auto data = std::make_unique<TPData>(*f->module, f->settings);
        {
            bench::ManualTimer timer(state, server);
            data->ProtId = f->protId;
            if (!data->OpenProtocol(true) || data->m_values_client->RecordCount() != f->rows)
                state.SkipWithError("protocol not opened whole");
        }
        // Closing (unlock, freeing) is not the opening.
        heapOpen = std::max(heapOpen, heapInUseMb());
        data.reset();
    }
    state.counters["per_row"] = bench::PerRow(f->rows);
    state.counters["heap_mb"] = heapOpen;
}

// The floor of the save: every row's value1 by one prepared UPDATE, in one transaction.
void UpdateLoop(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    std::vector<std::pair<int, double>> rows;
    {
        QSqlQuery q(f->module->Connection());
        q.exec(QStringLiteral("SELECT id, value1 FROM m_values WHERE p_id = %1").arg(f->protId));
        while (q.next())
            rows.emplace_back(q.value(0).toInt(), q.value(1).toDouble());
    }
    const auto server = f->db.ServerClock();
    double step = 0;
    for (auto _ : state) {
        bench::ManualTimer timer(state, server);
        step += 1;
        Transaction transaction(f->module->Connection());
        QSqlQuery q(f->module->Connection());
        q.prepare(QStringLiteral("UPDATE m_values SET value1 = ? WHERE id = ?"));
        for (const auto& [id, value] : rows) {
            q.bindValue(0, value + step);
            q.bindValue(1, id);
            if (!q.exec())
                state.SkipWithError("update failed");
        }
        if (!transaction.Commit())
            state.SkipWithError("commit failed");
    }
}

void SaveAllRowsChanged(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    TPData data(*f->module, f->settings);
    if (!bench::OpenWhole(state, data, f->protId, f->rows))
        return;
    SqlDataSet& rows = *data.m_values_client;
    const auto server = f->db.ServerClock();
    double step = 0;
    for (auto _ : state) {
        step += 1;
        bench::ChangeEveryRow(data, step);
        bench::ManualTimer timer(state, server);
        if (!data.SaveProtocol() || rows.ChangeCount() != 0)
            state.SkipWithError("save failed");
    }
}

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    QCoreApplication app(argc, argv);
    const std::vector<int64_t> sizes = bench::TakeRowSizes(argc, argv);
    for (const auto& [name, run] : { std::pair { "BareSelect", &BareSelect },
             std::pair { "OpenProtocol", &OpenProtocol }, std::pair { "UpdateLoop", &UpdateLoop },
             std::pair { "SaveAllRowsChanged", &SaveAllRowsChanged } })
        benchmark::RegisterBenchmark(name, run)
            ->ArgNames({ "server", "rows" })
            ->ArgsProduct({ { 0, 1 }, sizes })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2)
            ->UseManualTime();
    const int64_t smallest = *std::min_element(sizes.begin(), sizes.end());
    for (const int server : { 0, 1 }) {
        const auto clock = bench::Clock::Manual;
        for (const int64_t rows : sizes) {
            const std::string args
                = "/server:" + std::to_string(server) + "/rows:" + std::to_string(rows) + "/min_time:2.000/manual_time";
            bench::AddBudget("OpenProtocol" + args, "BareSelect" + args, 1.2, clock);
            bench::AddBudget("SaveAllRowsChanged" + args, "UpdateLoop" + args, 2, clock);
            if (rows >= 100000)
                bench::AddCeiling("OpenProtocol" + args, "heap_mb", 400, "MB");
            if (rows == smallest)
                continue;
            const std::string small
                = "/server:" + std::to_string(server) + "/rows:" + std::to_string(smallest) + "/min_time:2.000/manual_time";
            const double scale = double(rows) / double(smallest);
            for (const std::string work : { "OpenProtocol", "SaveAllRowsChanged" })
                bench::AddBudget(work + args, bench::Floor(work + small, scale), 1.2, clock);
        }
    }
    const int failed = bench::RunWithBudgets(argc, argv, { .interleaved = true });
    bench::Fixtures<Fixture>().clear(); // the connections go before the application
    return failed;
}
