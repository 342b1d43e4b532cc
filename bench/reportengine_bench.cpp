// A protocol-sized report to PDF: 2,000 result rows in groups of 100 with
// their header and units rows, page headers and "Strona n/m" footers, two
// passes, about 60 pages. The same prepared pages to XLSX and RTF.
// Budgets (processor time, same run), the layout alone as the floor: the
// PDF within 3.5 times it, XLSX within 2.5 times and RTF within 5 times (RTF
// writes every cell's frame and font as text).

#include "base/memorytuning.h"
#include "benchreport.h"
#include "budget.h"
#include "reportengine/engine.h"
#include "reportengine/reportdataset.h"
#include "reportengine/rtfexport.h"
#include "reportengine/xlsxexport.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorlix::report;
using vorlix::bench::AddTableBands;
using vorlix::bench::cell;

namespace
{

// Built in code, with no template file read. The data is tied in by name alone: the data cells
// hold expressions such as [rows."value1"], so a caller has to add a dataset called "rows" with
// those columns before an engine prepares the report.
std::unique_ptr<Report> protocolTemplate()
{
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("Protokół");
    QFont table(QStringLiteral("Arial"));
    table.setPointSizeF(7);
    r->setStyle({ QStringLiteral("TableData"), table, Qt::black, Frame::all(), {} });
    ReportPage* page = r->addPage(QStringLiteral("MainPage"));
    Band* header = r->addBand(page, BandType::PageHeader, QStringLiteral("PageHeader"));
    header->height = cm(1);
    MemoView* logo
        = cell(*r, header, QStringLiteral("UserLogoMemo"), Align::Width, 1, QStringLiteral("Zakład"));
    logo->frame = Frame {};
    Band* footer = r->addBand(page, BandType::PageFooter, QStringLiteral("PageFooter"));
    footer->height = cm(1);
    // The total is known only after the last page has been laid out, which is what the second pass
    // is for.
    cell(*r, footer, QStringLiteral("PageNumberMemo"), Align::Right, 4.5,
        QStringLiteral("Strona [Page#]/[TotalPages#]"));

    // At about 60 pages for 2,000 rows a page takes some 33 of them, so a group of 100 runs over
    // page ends and its reprinting is part of the measured work.
    const auto [group, head, units, data] = AddTableBands(*r, page, QStringLiteral("SWZ"));
    group->reprintOnNewPage = true;
    data->allowSplit = true;
    struct Col {
        const char* name;
        Align align;
        double width;
        const char* header;
        const char* unit;
        const char* field;
    } cols[] = {
        { "Lp", Align::Left, 1, "lp.", "", "lp_txt" },
        { "Symbol", Align::Left, 1.5, "Symbol", "", "symbol" },
        { "Circuit", Align::Width, 1, "Nazwa obwodu", "", "circuit" },
        { "Result", Align::Right, 1.6, "Ocena", "", "result" },
        { "Value4", Align::Right, 1.3, "Z<sub>S</sub>", "[Ω]", "value4" },
        { "Value3", Align::Right, 1.3, "Z<sub>SZ</sub>", "[Ω]", "value3" },
        { "Value2", Align::Right, 1.3, "I<sub>a</sub>", "[A]", "value2" },
        { "Value1", Align::Right, 1.3, "I<sub>n</sub>", "[A]", "value1" },
        { "String1", Align::Right, 1.5, "Typ", "", "string1" },
    };
    // Header, units and data cells get the same alignment and width in the same order, which keeps
    // the three bands' columns in line. "Lp" gives SWZ_Lp_Header, SWZ_Lp_Units and SWZ_Lp_Data,
    // the last showing [rows."lp_txt"]. Headers and units are read as UTF-8 because of the "Ω".
    for (const Col& c : cols) {
        const QString n = QString::fromLatin1(c.name);
        cell(*r, head, QStringLiteral("SWZ_%1_Header").arg(n), c.align, c.width, QString::fromUtf8(c.header));
        cell(*r, units, QStringLiteral("SWZ_%1_Units").arg(n), c.align, c.width, QString::fromUtf8(c.unit));
        MemoView* m = cell(*r, data, QStringLiteral("SWZ_%1_Data").arg(n), c.align, c.width,
            QStringLiteral("[rows.\"%1\"]").arg(QString::fromLatin1(c.field)));
        if (n == QLatin1String("Result"))
            m->onAfterData = [](Engine&, MemoView& memo) {
                // Compares the cell's text with the literal that fill() writes; if the two drift
                // apart, no cell turns red and nothing reports it. With 2,000 rows it matches 154
                // times (rows 0, 13, ... 1989).
                if (memo.text == QLatin1String("negatywna"))
                    memo.textColor = Qt::red;
            };
    }
    return r;
}

// Values go in by position, so their order must be that of the column list each benchmark gives
// its dataset. Row 257 gets node 2, lp_txt "58", symbol "G5", value2 82 and value3 0.38. The rows
// of one node stand together, and the verdict follows the row number, not the measured values.
void fill(MemoryDataset& rows)
{
    for (int i = 0; i < 2000; ++i) {
        rows.appendRow({ i / 100, QString::number(i % 100 + 1), QStringLiteral("G%1").arg(i % 7),
            QStringLiteral("Obwód gniazd wtykowych nr %1 w pomieszczeniu biurowym, trasa przez korytarz")
                .arg(i),
            i % 13 == 0 ? QStringLiteral("negatywna") : QStringLiteral("pozytywna"), 16, 80 + i % 5,
            0.31 + (i % 50) * 0.01, 2.87, QStringLiteral("B") });
    }
}

void BM_ProtocolToPdf(benchmark::State& state)
{
    auto tmpl = protocolTemplate();
    MemoryDataset rows(QStringLiteral("rows"),
        { "node", "lp_txt", "symbol", "circuit", "result", "value1", "value2", "value3", "value4",
            "string1" });
    fill(rows);
    // The template gets the address of a local dataset, so the rows have to outlive every
    // prepare().
    tmpl->addDataset(&rows);
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        // A new engine for each iteration, so the time holds the whole layout as well as the
        // writing.
        Engine engine(*tmpl);
        engine.prepare();
        engine.exportPdf(dir.filePath(QStringLiteral("protokol.pdf")));
        pages = int(engine.prepared().pages.size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ProtocolToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor of the PDF: the engine's layout alone, the same two passes
// without writing; the rest of BM_ProtocolToPdf is the PDF writer's.
void BM_ProtocolLayout(benchmark::State& state)
{
    // Template and rows must stay the same as in BM_ProtocolToPdf, or the ratio no longer shows
    // the cost of writing.
    auto tmpl = protocolTemplate();
    MemoryDataset rows(QStringLiteral("rows"),
        { "node", "lp_txt", "symbol", "circuit", "result", "value1", "value2", "value3", "value4",
            "string1" });
    fill(rows);
    tmpl->addDataset(&rows);
    int pages = 0;
    for (auto _ : state) {
        Engine engine(*tmpl);
        engine.prepare();
        pages = int(engine.prepared().pages.size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ProtocolLayout)->Unit(benchmark::kMillisecond)->Iterations(3);

// Export of pages prepared once; the preparation is not timed.
template <bool Xlsx> void BM_ProtocolExport(benchmark::State& state)
{
    auto tmpl = protocolTemplate();
    MemoryDataset rows(QStringLiteral("rows"),
        { "node", "lp_txt", "symbol", "circuit", "result", "value1", "value2", "value3", "value4",
            "string1" });
    fill(rows);
    tmpl->addDataset(&rows);
    // The engine stays alive through the loop, as the writers read the pages it holds.
    Engine engine(*tmpl);
    engine.prepare();
    QTemporaryDir dir;
    for (auto _ : state) {
        const bool ok = Xlsx ? writeXlsx(engine.prepared(), dir.filePath(QStringLiteral("protokol.xlsx")))
                             : writeRtf(engine.prepared(), dir.filePath(QStringLiteral("protokol.rtf")));
        if (!ok)
            state.SkipWithError("export failed");
    }
    state.counters["pages"] = int(engine.prepared().pages.size());
}
// The given name replaces the template's spelling, and the fixed count adds "/iterations:3"; the
// budgets below look the runs up by exactly that text.
BENCHMARK(BM_ProtocolExport<true>)->Name("BM_ProtocolToXlsx")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProtocolExport<false>)->Name("BM_ProtocolToRtf")->Unit(benchmark::kMillisecond)->Iterations(3);
// The PDF run includes a layout of its own, so 3.5 leaves about 2.5 layouts for the writer. The
// two exports below are timed without one: with a layout of 100 ms, XLSX may take 250 ms and RTF
// 500 ms.
VORLIX_BUDGET("BM_ProtocolToPdf/iterations:3", "BM_ProtocolLayout/iterations:3", 3.5);
VORLIX_BUDGET("BM_ProtocolToXlsx/iterations:3", "BM_ProtocolLayout/iterations:3", 2.5);
VORLIX_BUDGET("BM_ProtocolToRtf/iterations:3", "BM_ProtocolLayout/iterations:3", 5);

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap(); // as the program does at start
    // Has to come before the application object, which picks its platform plugin when constructed.
    // A value already set is kept; an empty one counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return vorlix::bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
