// A protocol whose end document is a 20-page PDF file, printed to PDF
// through the printout builder: the attachment's pages turned into
// pictures, laid out one a page and written again. The floor, in the same
// run: the same protocol printed without the attachment plus the
// attachment's pages turned into pictures alone; what is left is laying the
// pictures out and writing them. Budget: within 1.5 times the floor, as a
// printout against its bare parts, on the processor clock; in instructions
// (bench/instructions.sh --ratio 1.5 <bench> PrintoutWithAttachment
// PrintoutPass FloorPrintoutWithout PrintoutPass FloorPagesToJpeg JpegPass).
// The attachment prepared only (no PDF written) is printed beside it.

#include "base/memorytuning.h"
#include "benchdatabase.h"
#include "budget.h"
#include "database/database.h"
#include "printout/fastform.h"
#include "printout/pdfdocform.h"
#include "shell/settings.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorlix;

namespace
{

constexpr int AttachmentPages = 20;

struct Fixture {
    bench::BenchDatabase where { Dialect::File };
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    QString pdf;
    int withAttachment = 0;
    int without = 0;

    // A text-heavy page like a scanned-in report: a frame, a table and lines.
    void writeAttachment()
    {
        pdf = where.Path(QStringLiteral("załącznik.pdf"));
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&writer);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(9);
        p.setFont(font);
        for (int page = 1; page <= AttachmentPages; ++page) {
            if (page > 1) {
                writer.setPageOrientation(page % 5 == 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
                writer.newPage();
            }
            const QRect area(0, 0, writer.width(), writer.height());
            p.drawRect(area.adjusted(10, 10, -10, -10));
            p.fillRect(QRect(60, 60, area.width() / 3, 200), QColor(40, 90, 160));
            for (int line = 0; line < 60; ++line)
                p.drawText(QPoint(80, 340 + line * 45),
                    QStringLiteral(
                        "Strona %1, wiersz %2: pomiar rezystancji izolacji obwodu %3 — wynik pozytywny")
                        .arg(page)
                        .arg(line + 1)
                        .arg(line * 7 % 31));
        }
        p.end();
    }

    Fixture()
    {
        writeAttachment();
        QSqlQuery q(where.Open(QStringLiteral("seed")));
        auto protocol = [&q](const char* number) {
            q.exec(
                QStringLiteral("INSERT INTO prot (number_text, print_date, customer_firm, object_description,"
                               " printformat, pagebreaks, picture_view) VALUES ('%1', '2024-03-15 00:00:00',"
                               " 'Zakład', 'Biurowiec', 0, 0, 0)")
                    .arg(QLatin1String(number)));
            return q.lastInsertId().toInt();
        };
        withAttachment = protocol("1");
        without = protocol("2");
        q.prepare(QStringLiteral("INSERT INTO documents (prot_id, type_id, description, link, noprint, sort)"
                                 " VALUES (:p, 1, 'Protokół producenta', :l, 0, 1)"));
        q.bindValue(QStringLiteral(":p"), withAttachment);
        q.bindValue(QStringLiteral(":l"), pdf);
        q.exec();
        settings.ProtNoFormat = QStringLiteral("#/rrrr");
        settings.SetDefaultFonts();
        module = std::make_unique<TDataProt>(settings);
        where.Connect(*module);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// One printout of prot to PDF (or prepared only), its pages counted: the
// pass bench/instructions.sh counts.
[[gnu::noinline]] int PrintoutPass(Fixture& f, int prot, bool toPdf)
{
    printout::TFastForm form(*f.module, f.settings);
    form.OpenReportData(prot);
    auto engine = form.PrepareReport();
    if (toPdf)
        engine->exportPdf(f.where.Path(QStringLiteral("printout.pdf")));
    return int(engine->prepared().pages.size());
}

void printout(benchmark::State& state, int prot, bool toPdf)
{
    Fixture& f = fixture();
    int pages = 0;
    for (auto _ : state)
        pages = PrintoutPass(f, prot, toPdf);
    state.counters["pages"] = pages;
}

void PrintoutWithAttachment(benchmark::State& state)
{
    printout(state, fixture().withAttachment, true);
}
BENCHMARK(PrintoutWithAttachment)->Unit(benchmark::kMillisecond)->MinTime(3);

void PreparedWithAttachment(benchmark::State& state)
{
    printout(state, fixture().withAttachment, false);
}
BENCHMARK(PreparedWithAttachment)->Unit(benchmark::kMillisecond)->MinTime(3);

void FloorPrintoutWithout(benchmark::State& state)
{
    printout(state, fixture().without, true);
}
BENCHMARK(FloorPrintoutWithout)->Unit(benchmark::kMillisecond)->MinTime(3);

// The attachment's pages turned into JPEG files, nothing else.
[[gnu::noinline]] qsizetype JpegPass(Fixture& f, int n)
{
    QTemporaryDir out;
    QStringList files;
    printout::TPdfDocForm(out.path(), QStringLiteral("tmp%1").arg(n)).RenderPagesToJpeg(f.pdf, files);
    return files.size();
}

void FloorPagesToJpeg(benchmark::State& state)
{
    Fixture& f = fixture();
    int n = 0;
    for (auto _ : state)
        if (JpegPass(f, ++n) != AttachmentPages)
            state.SkipWithError("not every page was turned into a picture");
}
BENCHMARK(FloorPagesToJpeg)->Unit(benchmark::kMillisecond)->MinTime(3);
VORLIX_BUDGET("PrintoutWithAttachment/min_time:3.000",
    bench::Floor("FloorPrintoutWithout/min_time:3.000").Plus("FloorPagesToJpeg/min_time:3.000"), 1.5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    KeepLargeBlocksInHeap(); // as the program does at start
    return bench::RunWithBudgets(argc, argv, { .interleaved = true });
}
