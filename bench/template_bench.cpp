// A protocol of 2,000 result rows under 200 nodes (50 rooms, three tables
// each, the tables going round all 36 kinds of the template): opening its
// data, and the whole printout to PDF, through the template beside the
// printout builder, in the same run.
// Budgets (processor time, same run): the template's opening within 3
// times the builder's, the template's PDF within 1.2 times the builder's;
// their instructions are counted by bench/instructions.sh --ratio on the
// pass functions below.

#include "base/memorytuning.h"
#include "benchdatabase.h"
#include "budget.h"
#include "database/database.h"
#include "printout/fastform.h"
#include "reports/datareport.h"
#include "reports/kindpages.h"
#include "reports/reportsform.h"
#include "shell/settings.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

constexpr int Rooms = 50;
constexpr int RowsPerRoom = 40;

struct Fixture {
    bench::BenchDatabase db { Dialect::File };
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    int prot = 0;
    QStringList kinds;

    Fixture()
    {
        for (int k = 0; k <= 37; ++k)
            kinds << QString::number(k);
        {
            QSqlDatabase db = this->db.Open(QStringLiteral("seed"));
            Transaction transaction(db);
            QSqlQuery q(db);
            q.exec(QStringLiteral("INSERT INTO prot (number_text, print_date, printformat) VALUES ('1', "
                                  "'2024-03-15 00:00:00', 0)"));
            prot = q.lastInsertId().toInt();
            QSqlQuery node(db);
            node.prepare(QStringLiteral("INSERT INTO prot_struct (prot_id, node_id, type, parent_node_id, "
                                        "parent_node_type, sort, description) VALUES (?, ?, ?, ?, ?, ?, ?)"));
            auto addNode = [&](int id, int type, int parent, int parentType, int sort) {
                for (const QVariant& v : { QVariant(prot), QVariant(id), QVariant(type), QVariant(parent),
                         QVariant(parentType), QVariant(sort), QVariant(QStringLiteral("Węzeł %1").arg(id)) })
                    node.addBindValue(v);
                node.exec();
            };
            addNode(1, 1000, 0, 0, 0);
            QSqlQuery row(db);
            row.prepare(QStringLiteral("INSERT INTO m_values (p_id, type_id, struct_id, lp, lp_txt, circuit, "
                                       "result, isgroup, value1, value2, value3, value4, string1) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?)"));
            const std::vector<reports::KindPage>& pages = reports::KindPages();
            for (int room = 0; room < Rooms; ++room) {
                const int roomNode = 10 + 4 * room;
                addNode(roomNode, 1004, 1, 1000, 1 + 4 * room);
                int roomKinds[3];
                for (int k = 0; k < 3; ++k) {
                    roomKinds[k] = pages[size_t(3 * room + k) % pages.size()].kind;
                    addNode(roomNode + 1 + k, roomKinds[k], roomNode, 1004, 2 + 4 * room + k);
                }
                for (int i = 1; i <= RowsPerRoom; ++i) {
                    for (const QVariant& v :
                        { QVariant(prot), QVariant(roomKinds[i % 3]), QVariant(roomNode), QVariant(i),
                            QVariant(QString::number(i)), QVariant(QStringLiteral("Obwód %1").arg(i)),
                            QVariant(QStringLiteral("pozytywna")), QVariant(16.0 + i), QVariant(0.4),
                            QVariant(1.5), QVariant(0.8), QVariant(QStringLiteral("B16")) })
                        row.addBindValue(v);
                    row.exec();
                }
            }
            transaction.Commit();
        }
        settings.ProtNoFormat = QStringLiteral("#/rrrr");
        module = std::make_unique<TDataProt>(settings);
        db.Connect(*module);
    }
};

// Where the PDFs go: VORLIX_BENCH_PDF_DIR keeps them to compare runs of two builds.
QString PdfPath(const QTemporaryDir& dir, const QString& name)
{
    const QString keep = qEnvironmentVariable("VORLIX_BENCH_PDF_DIR");
    return keep.isEmpty() ? dir.filePath(name) : keep + QLatin1Char('/') + name;
}

Fixture& TheFixture()
{
    static Fixture fixture;
    return fixture;
}

// The passes, one call a timed iteration, each its own function so that
// bench/instructions.sh can count it (BuilderPdfPass against TemplatePdfPass,
// BuilderOpenPass against TemplateOpenPass).
[[gnu::noinline]] void BuilderOpenPass(printout::TFastForm& form, int prot)
{
    benchmark::DoNotOptimize(form.OpenReportData(prot));
}

[[gnu::noinline]] void TemplateOpenPass(reports::TDataReport& data, int prot, const QStringList& kinds)
{
    benchmark::DoNotOptimize(data.OpenReportData(prot, kinds));
}

// Wall milliseconds of the open, prepare and PDF steps, summed over iterations.
struct Phases {
    double ms[3] = {};
    int pages = 0;
};

template <class Form, class... Open>
void PdfPass(Form& form, const QString& pdf, Phases& phases, const Open&... open)
{
    QElapsedTimer clock;
    clock.start();
    form.OpenReportData(open...);
    const qint64 opened = clock.nsecsElapsed();
    auto engine = form.PrepareReport();
    const qint64 prepared = clock.nsecsElapsed();
    engine->exportPdf(pdf);
    phases.ms[0] += double(opened) * 1e-6;
    phases.ms[1] += double(prepared - opened) * 1e-6;
    phases.ms[2] += double(clock.nsecsElapsed() - prepared) * 1e-6;
    phases.pages = int(engine->prepared().pages.size());
}

[[gnu::noinline]] void BuilderPdfPass(printout::TFastForm& form, int prot, const QString& pdf, Phases& phases)
{
    PdfPass(form, pdf, phases, prot);
}

[[gnu::noinline]] void TemplatePdfPass(
    reports::TReportsForm& form, int prot, const QStringList& kinds, const QString& pdf, Phases& phases)
{
    PdfPass(form, pdf, phases, prot, kinds);
}

void CountPhases(benchmark::State& state, const Phases& phases)
{
    state.counters["open ms"] = benchmark::Counter(phases.ms[0], benchmark::Counter::kAvgIterations);
    state.counters["prepare ms"] = benchmark::Counter(phases.ms[1], benchmark::Counter::kAvgIterations);
    state.counters["pdf ms"] = benchmark::Counter(phases.ms[2], benchmark::Counter::kAvgIterations);
    state.counters["pages"] = phases.pages;
}

void BM_BuilderOpenReportData(benchmark::State& state)
{
    Fixture& f = TheFixture();
    printout::TFastForm form(*f.module, f.settings);
    for (auto _ : state)
        BuilderOpenPass(form, f.prot);
    state.counters["rows"] = double(form.values_new_view.recordCount());
}

void BM_TemplateOpenReportData(benchmark::State& state)
{
    Fixture& f = TheFixture();
    reports::TDataReport data(*f.module, f.settings);
    for (auto _ : state)
        TemplateOpenPass(data, f.prot, f.kinds);
    int rows = 0;
    for (int kind : reports::TDataReport::ViewKinds())
        rows += data.KindView(kind)->recordCount();
    state.counters["first node rows"] = rows;
}

void BM_BuilderToPdf(benchmark::State& state)
{
    Fixture& f = TheFixture();
    printout::TFastForm form(*f.module, f.settings);
    QTemporaryDir dir;
    const QString pdf = PdfPath(dir, QStringLiteral("builder.pdf"));
    Phases phases;
    for (auto _ : state)
        BuilderPdfPass(form, f.prot, pdf, phases);
    CountPhases(state, phases);
}

void BM_TemplateToPdf(benchmark::State& state)
{
    Fixture& f = TheFixture();
    reports::TReportsForm form(*f.module, f.settings);
    form.CollectErrors = true;
    QTemporaryDir dir;
    const QString pdf = PdfPath(dir, QStringLiteral("template.pdf"));
    Phases phases;
    for (auto _ : state)
        TemplatePdfPass(form, f.prot, f.kinds, pdf, phases);
    CountPhases(state, phases);
    state.counters["errors"] = double(form.RunErrors.size());
}

BENCHMARK(BM_BuilderOpenReportData)->Unit(benchmark::kMillisecond);
// A fixed count per repetition: the ratio pairs repetitions of like length.
BENCHMARK(BM_BuilderToPdf)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_TemplateToPdf)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_TemplateOpenReportData)->Unit(benchmark::kMillisecond);
VORLIX_BUDGET("BM_TemplateToPdf/iterations:8", "BM_BuilderToPdf/iterations:8", 1.2);
VORLIX_BUDGET("BM_TemplateOpenReportData", "BM_BuilderOpenReportData", 3.0);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    // Nine repetitions a run: a limit this close to the work is judged on a
    // median that one slow stretch of the machine does not move.
    return vorlix::bench::RunWithBudgets(argc, argv, { .repetitions = 9, .interleaved = true });
}
