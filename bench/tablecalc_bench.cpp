// "Przelicz tabelę pomiarową" on a table of 10,000 result rows (SWZ,
// devices read from the catalogue): every row's verdict computed again
// with the grid's controls off. The floor, as for the verdicts of rows in
// memory: the walk over the same rows with their sixteen values read as the
// calculation reads them (through the dataset row, in place), nothing
// calculated or written. Budget: within 4 times the floor, on the
// processor clock: the rules read a row's values several times each, and
// every row is visited by its bookmark and posted; the floor reads each
// value once.

#include "benchfixture.h"
#include "budget.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/tablecalc.h"
#include "shell/settings.h"
#include "verdicts/datasetaccess.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;

// One protocol opened for all runs, as the editor holds it.
struct Opened : bench::SwzProtocolFixture {
    std::unique_ptr<TPData> data;

    Opened()
    {
        if (!module)
            return;
        data = std::make_unique<TPData>(*module, settings);
        data->ProtId = protId;
        data->OpenProtocol(true);
    }
};

// The opened protocol, or null with the run marked when its rows are not all there.
TPData* opened(benchmark::State& state)
{
    Opened* f = bench::SoleFixture<Opened>(state);
    if (!f)
        return nullptr;
    if (f->data->m_values_client->RecordCount() != Rows) {
        state.SkipWithError("protocol not opened whole");
        return nullptr;
    }
    return f->data.get();
}

void FloorReadRowValues(benchmark::State& state)
{
    TPData* data = opened(state);
    if (!data)
        return;
    SqlDataSet& rows = *data->m_values_client;
    const verdicts::DataSetMeasRow row(rows);
    for (auto _ : state) {
        rows.DisableControls();
        double sum = 0;
        for (rows.First(); !rows.Eof(); rows.Next())
            for (int i = 1; i <= 16; ++i)
                if (const auto n = row.number(verdicts::valueField(i)))
                    sum += *n;
        rows.EnableControls();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(FloorReadRowValues)->Unit(benchmark::kMillisecond)->MinTime(2);

void RecalculateTable10000(benchmark::State& state)
{
    TPData* data = opened(state);
    if (!data)
        return;
    SqlDataSet& rows = *data->m_values_client;
    for (auto _ : state)
        RecalculateTable(*data);
    // The seeded verdicts ("Tak") were computed anew.
    int judged = 0;
    for (int r = 0; r < rows.RecordCount(); ++r)
        judged += rows.ValueAt(r, rows.FieldByName(QStringLiteral("result")).Index()).toString()
            != QLatin1String("Tak");
    if (judged == 0)
        state.SkipWithError("no row judged");
}
BENCHMARK(RecalculateTable10000)->Unit(benchmark::kMillisecond)->MinTime(2);
VORLIX_BUDGET("RecalculateTable10000/min_time:2.000", "FloorReadRowValues/min_time:2.000", 4);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int failed = bench::RunWithBudgets(argc, argv, { .interleaved = true });
    bench::Fixtures<Opened>().clear(); // the connections go before the application
    return failed;
}
