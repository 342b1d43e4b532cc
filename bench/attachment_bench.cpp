// A protocol whose end document is a 20-page PDF file, printed to PDF
// through the printout builder: the attachment's pages turned into
// pictures, laid out one a page and written again. Budget: under 4 s.
// Beside it, in the same run, the same protocol without the attachment
// (the floor) and the pages turned into pictures alone.

#include "benchdatabase.h"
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

// Argument 1: the protocol with the attachment; 0: the floor without it;
// 2: with the attachment, prepared only (no PDF written).
void BM_AttachmentPrintoutToPdf(benchmark::State& state)
{
    Fixture& f = fixture();
    const int prot = state.range(0) ? f.withAttachment : f.without;
    int pages = 0;
    for (auto _ : state) {
        printout::TFastForm form(*f.module, f.settings);
        form.OpenReportData(prot);
        auto engine = form.PrepareReport();
        if (state.range(0) != 2)
            engine->exportPdf(f.where.Path(QStringLiteral("printout.pdf")));
        pages = int(engine->prepared().pages.size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_AttachmentPrintoutToPdf)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// The attachment's pages turned into JPEG files, nothing else.
void BM_AttachmentPagesToJpeg(benchmark::State& state)
{
    Fixture& f = fixture();
    int n = 0;
    for (auto _ : state) {
        QTemporaryDir out;
        QStringList files;
        printout::TPdfDocForm(out.path(), QStringLiteral("tmp%1").arg(++n)).RenderPagesToJpeg(f.pdf, files);
        benchmark::DoNotOptimize(files);
    }
}
BENCHMARK(BM_AttachmentPagesToJpeg)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
