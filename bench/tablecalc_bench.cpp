// "Przelicz tabelę pomiarową" on a table of 10,000 result rows (SWZ,
// devices read from the catalogue): every row's verdict computed again
// with the grid's controls off. Beside it, the bare walk over the same rows
// as the floor. Budget: under 100 ms.

#include "benchdatabase.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/tablecalc.h"
#include "shell/settings.h"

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

void WalkFloor(benchmark::State& state)
{
    TPData& data = opened();
    SqlDataSet& rows = *data.m_values_client;
    if (rows.RecordCount() != Rows) {
        state.SkipWithError("protocol not opened whole");
        return;
    }
    for (auto _ : state) {
        rows.DisableControls();
        int n = 0;
        for (rows.First(); !rows.Eof(); rows.Next())
            ++n;
        rows.EnableControls();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(WalkFloor)->Unit(benchmark::kMillisecond);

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
        judged += rows.ValueAt(r, rows.FieldByName(QStringLiteral("result")).Index()).toString() != QLatin1String("Tak");
    if (judged == 0)
        state.SkipWithError("no row judged");
}
BENCHMARK(RecalculateTable10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
