// The protocol list page on a file of 20,000 protocols: from the page's first
// show to a filled, painted grid, each run reopening the list query (List),
// against the same query read bare through Qt, every value copied out
// (ListFloor). Budget: List within 1.2 times ListFloor. Prints the process's
// peak memory at the end.

#include "base/appservices.h"
#include "benchfixture.h"
#include "budget.h"
#include "listpage.h"
#include "database/database.h"
#include "registers/ui/protlistform.h"
#include "shell/settings.h"

#include <QApplication>
#include <QTableView>

#include <sys/resource.h>

#include <cstdio>

using namespace vorlix;

namespace
{

constexpr int Protocols = 20000;

struct Fixture {
    bench::BenchDatabase db { Dialect::File };
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    QString failure;

    Fixture()
    {
        if (!db.Failure().isEmpty() || !bench::SeedProtocolList(db.Open(QStringLiteral("seed")), Protocols)) {
            failure = db.Failure().isEmpty() ? QStringLiteral("seed failed") : db.Failure();
            return;
        }
        settings.StorePath = db.Path(QStringLiteral("settings.ini"));
        settings.ProtNoFormat = QStringLiteral("#/rrrr");
        settings.ProtListSortFilter = QStringLiteral("number_sort DESC");
        settings.LoginMode = 1;
        module = std::make_unique<TDataProt>(settings);
        // The list's query as the page builds it.
        if (!db.Connect(*module)) {
            module.reset();
            failure = QStringLiteral("not connected");
            return;
        }
        module->RefreshProtocolList({}, false, false, true);
        if (module->protlist_sql->RecordCount() != Protocols)
            failure = QStringLiteral("list not opened");
    }
};

Fixture* fixture(benchmark::State& state)
{
    static Fixture f;
    if (!f.failure.isEmpty()) {
        state.SkipWithError(qPrintable(f.failure));
        return nullptr;
    }
    return &f;
}

void List(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    NullAppServices services;
    for (auto _ : state) {
        auto page = bench::ShowProtocolList(*f->module, f->settings, services);
        if (page->ProtGrid->model()->rowCount() != Protocols) {
            state.SkipWithError("list not filled");
            break;
        }
        // The page goes outside the time, as the next page switch takes it.
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(List)->Unit(benchmark::kMillisecond);

void ListFloor(benchmark::State& state)
{
    Fixture* f = fixture(state);
    if (!f)
        return;
    bench::BareSelectRuns(state, f->module->Connection(), f->module->protlist_sql->Sql(), Protocols);
}
BENCHMARK(ListFloor)->Unit(benchmark::kMillisecond);

VORLIX_BUDGET("List", "ListFloor", 1.2);

long peakMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int failed = bench::RunWithBudgets(argc, argv, { 5, true });
    std::printf("peak memory: %ld MB\n", peakMb());
    return failed;
}
