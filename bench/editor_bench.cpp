// The protocol editor on a protocol of 10,000 result rows of one table:
// from construction (with the record lock) to the results panel shown with
// a filled, painted grid. The floor is the protocol data module opening the
// same protocol alone, measured in the same run. Budget: within 2 times the
// floor, on the processor clock.

#include "benchfixture.h"
#include "budget.h"
#include "database/database.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/resultgrid.h"
#include "protocol/pdata.h"
#include "shell/settings.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vorlix;

namespace
{

constexpr int Rows = 10000;

using Fixture = bench::SwzProtocolFixture;

Fixture* fixture(benchmark::State& state)
{
    return bench::SoleFixture<Fixture>(state);
}

void DataModuleOpen(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    for (auto _ : state) {
        auto data = std::make_unique<TPData>(*f->module, f->settings);
        data->ProtId = f->protId;
        if (!data->OpenProtocol(true) || data->m_values_client->RecordCount() != Rows)
            state.SkipWithError("protocol not opened whole");
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DataModuleOpen)->Unit(benchmark::kMillisecond)->MinTime(2);

void EditorShown(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    for (auto _ : state) {
        auto form = std::make_unique<TProtEditForm>(nullptr, f->protId, *f->module, f->settings);
        form->resize(1280, 800);
        form->show();
        form->CategoryPanelExpand(1);
        QApplication::processEvents();
        form->UniDBGrid->viewport()->repaint();
        state.PauseTiming();
        if (form->UniDBGrid->model()->rowCount() != Rows)
            state.SkipWithError("the grid does not show every row");
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(EditorShown)->Unit(benchmark::kMillisecond)->MinTime(2);
VORLIX_BUDGET("EditorShown/min_time:2.000", "DataModuleOpen/min_time:2.000", 2);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int failed = bench::RunWithBudgets(argc, argv, { .interleaved = true });
    bench::Fixtures<Fixture>().clear(); // the connections go before the application
    return failed;
}
