// "Przelicz tabelę pomiarową" on a table of 10,000 result rows (SWZ,
// devices read from the catalogue): every row's verdict computed again
// with the grid's controls off. The floor, as for the verdicts of rows in
// memory: the walk over the same rows with their sixteen values read as the
// calculation reads them (through the dataset row, in place), nothing
// calculated or written. Budget: within 1.5 times the floor, on the
// processor clock.

#include "benchdatabase.h"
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

struct Fixture {
    bench::BenchDatabase db { Dialect::File };
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    int protId = -1;

    Fixture()
    {
        protId = bench::SeedSwzProtocol(db.Open(QStringLiteral("seed")), Rows);
        settings.StorePath = db.Path(QStringLiteral("settings.ini"));
        module = std::make_unique<TDataProt>(settings);
        db.Connect(*module);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// One protocol opened for all runs, as the editor holds it.
TPData& opened()
{
    Fixture& f = fixture();
    static TPData data(*f.module, f.settings);
    static bool open = [] {
        data.ProtId = fixture().protId;
        return data.OpenProtocol(true);
    }();
    (void)open;
    return data;
}

void FloorReadRowValues(benchmark::State& state)
{
    TPData& data = opened();
    SqlDataSet& rows = *data.m_values_client;
    if (rows.RecordCount() != Rows) {
        state.SkipWithError("protocol not opened whole");
        return;
    }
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
BENCHMARK(FloorReadRowValues)->Unit(benchmark::kMillisecond);

void RecalculateTable10000(benchmark::State& state)
{
    TPData& data = opened();
    SqlDataSet& rows = *data.m_values_client;
    if (rows.RecordCount() != Rows) {
        state.SkipWithError("protocol not opened whole");
        return;
    }
    for (auto _ : state)
        RecalculateTable(data);
    // The seeded verdicts ("Tak") were computed anew.
    int judged = 0;
    for (int r = 0; r < rows.RecordCount(); ++r)
        judged += rows.ValueAt(r, rows.FieldByName(QStringLiteral("result")).Index()).toString()
            != QLatin1String("Tak");
    if (judged == 0)
        state.SkipWithError("no row judged");
}
BENCHMARK(RecalculateTable10000)->Unit(benchmark::kMillisecond);
VORLIX_BUDGET("RecalculateTable10000", "FloorReadRowValues", 1.5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
