// The office program in both directions: it turns a Word certificate into
// the pages the template printout prints, and it is the oracle of the RTF and
// XLSX exports of both printouts: converted by it to PDF, read back word by
// word with their boxes (pdftotext -bbox).

#include "preparedprintout.h"
#include "printouttestsupport.h"

#include "fakeoffice.h"
#include "programoutput.h"
#include "reportengine/layoutdump.h"
#include "reportengine/reportexport.h"
#include "reports/reportsform.h"
#include "shell/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

using namespace vorlix;
using namespace vorlix::report;

namespace
{

struct Word {
    QRectF box; // points
    QString text;
};
struct WordPage {
    std::vector<Word> words;
};

// The words of a PDF with their boxes, page by page.
std::vector<WordPage> PdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    if (!p.waitForFinished(120000))
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<WordPage> pages;
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const auto& m : tag.globalMatch(html)) {
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            continue;
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        pages.back().words.push_back({ QRectF(a, b), text });
    }
    return pages;
}

// "page n: a over b" for words that cover each other by more than a sliver.
QStringList Overlaps(const std::vector<WordPage>& pages)
{
    QStringList out;
    for (size_t n = 0; n < pages.size(); ++n) {
        const auto& w = pages[n].words;
        for (size_t i = 0; i < w.size(); ++i)
            for (size_t j = i + 1; j < w.size(); ++j) {
                const QRectF common = w[i].box.intersected(w[j].box);
                const double smaller
                    = std::min(w[i].box.width() * w[i].box.height(), w[j].box.width() * w[j].box.height());
                if (!common.isEmpty() && common.width() * common.height() > 0.25 * smaller)
                    out << QStringLiteral("page %1: %2 over %3").arg(n + 1).arg(w[i].text, w[j].text);
            }
    }
    return out;
}

// The pages of a PDF, each as its words in reading order.
QList<QStringList> PageWords(const QString& pdf)
{
    QList<QStringList> pages;
    for (const QString& page : test::PdfText(pdf).split(QLatin1Char('\f')))
        pages << page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    while (!pages.isEmpty() && pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

QString AllText(const std::vector<WordPage>& pages)
{
    QStringList words;
    for (const WordPage& p : pages)
        for (const Word& w : p.words)
            words << w.text;
    return words.join(QLatin1Char(' '));
}

class Office : public test::PrintoutTest
{
protected:
    // The files are kept in VORLIX_PRINTOUT_OUT when that is set, for a person to look at.
    QDir out() const
    {
        const QString keep = qEnvironmentVariable("VORLIX_PRINTOUT_OUT");
        return QDir(keep.isEmpty() ? m_dir.path() : keep);
    }
    // One office run converts all the files: its start is most of the time.
    void convert(const QStringList& files, const QString& folder)
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        ASSERT_FALSE(soffice.isEmpty()) << "soffice is missing: scripts/install-deps.sh installs it";
        QProcess office;
        office.start(soffice,
            QStringList { QStringLiteral("--headless"),
                QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("profile")),
                QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), folder }
                + files);
        // Some 40 s on two quiet cores; five times that and more on a loaded machine.
        ASSERT_TRUE(office.waitForFinished(600000));
    }
};

TEST_P(Office, AWordCertificateAndAttachmentPrintTheirText)
{
    // certificate.doc: "Świadectwo wzorcowania" and "Miernik MPI-530, numer
    // fabryczny DOC-4711.", saved by a word processor in the Word 97 format.
    const QString doc = QStringLiteral(VORLIX_DOCUMENT_FIXTURES "/certificate.doc");
    // The real office program on a machine shared with other work: the limit must not be what is tested.
    wordConverter->timeLimit = std::chrono::minutes(10);
    const int prot = addProtocolA();
    exec(QStringLiteral("UPDATE meters SET leg_doc = '%1'").arg(doc));
    exec(QStringLiteral("UPDATE p_meters SET p_leg_print = 0"));
    insert(QStringLiteral("documents"),
        { { "prot_id", prot }, { "type_id", 1 }, { "sort", 1 }, { "description", "Świadectwo" },
            { "link", doc }, { "noprint", 0 } });
    reports::TReportsForm form(*module, settings);
    form.CollectErrors = true;
    ASSERT_TRUE(form.OpenReportData(prot, test::TemplateKinds()));
    const auto engine = form.PrepareReport();
    EXPECT_TRUE(form.RunErrors.isEmpty()) << form.RunErrors.join(QLatin1Char('\n')).toStdString();
    const QString pdf = out().filePath(QStringLiteral("template_doc.pdf"));
    ASSERT_TRUE(engine->exportPdf(pdf));
    const QString text = test::PdfText(pdf);
    // On the pictures page and on each meter's certificate page: the document's own words.
    EXPECT_EQ(text.count(QStringLiteral("DOC-4711")), 3) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Świadectwo wzorcowania")));
    EXPECT_FALSE(text.contains(QStringLiteral("nie wydrukowano")));
    // Nothing left beside the user's document.
    EXPECT_EQ(QDir(QFileInfo(doc).absolutePath()).entryList(QDir::Files), QStringList { "certificate.doc" });
}

// The all-kinds protocol from both printouts as RTF and XLSX, read by the
// office program: every table's title, no text over another (a legend over
// the next title, a heading's second line under the units), SNTRRI's heading
// whole, and the spreadsheet's text readable on the paper.
TEST_P(Office, RtfAndXlsxOfEveryKindReadRightInAnOfficeSuite)
{
    const int prot = addAllKindsProtocol();
    const QDir files = out();
    const QString folder = files.filePath(QStringLiteral("office"));
    ASSERT_TRUE(QDir().mkpath(folder));

    struct Printout {
        QString name;
        std::unique_ptr<Engine> engine;
        QList<int> kinds; // whose titles it prints
    };
    std::vector<Printout> printouts;
    {
        printout::TFastForm builder(*module, settings);
        builder.CollectErrors = true;
        ASSERT_TRUE(builder.OpenReportData(prot));
        printouts.push_back({ QStringLiteral("builder"), builder.PrepareReport(), AllKindsTables() });
        EXPECT_TRUE(builder.SectionErrors.isEmpty()) << builder.SectionErrors.join('\n').toStdString();
    }
    {
        reports::TReportsForm tmpl(*module, settings);
        tmpl.CollectErrors = true;
        ASSERT_TRUE(tmpl.OpenReportData(prot, test::TemplateKinds()));
        QList<int> kinds = AllKindsTables();
        kinds.removeAll(38); // neither text documents nor capacitor banks have a page here
        kinds.removeAll(39);
        printouts.push_back({ QStringLiteral("template"), tmpl.PrepareReport(), kinds });
    }
    // Two small protocols of the builder, one classic and one spacious with
    // contents: their RTF and XLSX hold each page's words in the same order.
    settings.PrintTOC = true;
    for (const int small : { addProtocolA(), addProtocolB() }) {
        printout::TFastForm form(*module, settings);
        form.CollectErrors = true;
        ASSERT_TRUE(form.OpenReportData(small));
        printouts.push_back({ QStringLiteral("protocol_%1").arg(small), form.PrepareReport(), {} });
    }
    settings.PrintTOC = false;
    QStringList converted;
    for (const Printout& p : printouts) {
        ASSERT_TRUE(p.engine->errors().isEmpty()) << p.engine->errors().join('\n').toStdString();
        ASSERT_TRUE(p.engine->exportPdf(files.filePath(p.name + QStringLiteral(".pdf"))));
        if (!qEnvironmentVariable("VORLIX_PRINTOUT_OUT").isEmpty()) {
            QFile dump(files.filePath(p.name + QStringLiteral(".txt")));
            if (dump.open(QIODevice::WriteOnly))
                dump.write(dumpPages(p.engine->prepared()).toUtf8());
        }
        for (const char* kind : { "rtf", "xlsx" }) {
            const QString target
                = files.filePath(QStringLiteral("%1_%2.%2").arg(p.name, QLatin1String(kind)));
            QFile::remove(target);
            QString error;
            ASSERT_EQ(exportReport(p.engine->prepared(), target, {}, &error), ExportResult::Done)
                << error.toStdString();
            converted << target;
        }
    }
    convert(converted, folder);

    for (const Printout& p : printouts) {
        if (p.kinds.isEmpty()) {
            const QList<QStringList> expected = PageWords(files.filePath(p.name + QStringLiteral(".pdf")));
            ASSERT_FALSE(expected.isEmpty());
            for (const char* kind : { "rtf", "xlsx" }) {
                SCOPED_TRACE((p.name + QLatin1Char(' ') + QLatin1String(kind)).toStdString());
                const QList<QStringList> pages = PageWords(
                    QDir(folder).filePath(QStringLiteral("%1_%2.pdf").arg(p.name, QLatin1String(kind))));
                ASSERT_EQ(pages.size(), expected.size());
                for (int n = 0; n < pages.size(); ++n)
                    EXPECT_EQ(pages[n], expected[n]) << "page " << n + 1;
            }
            continue;
        }
        // The printout's own PDF first: a clipped line still has its box there.
        for (const char* kind : { "", "rtf", "xlsx" }) {
            SCOPED_TRACE((p.name + QLatin1Char(' ') + QLatin1String(kind)).toStdString());
            const QString pdf = *kind
                ? QDir(folder).filePath(QStringLiteral("%1_%2.pdf").arg(p.name, QLatin1String(kind)))
                : files.filePath(p.name + QStringLiteral(".pdf"));
            ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
            const std::vector<WordPage> pages = PdfWords(pdf);
            ASSERT_FALSE(pages.empty());
            // Page for page: no page of the printout split over two sheets.
            if (*kind) {
                EXPECT_EQ(pages.size(), PdfWords(files.filePath(p.name + QStringLiteral(".pdf"))).size());
            }
            const QString text = AllText(pages);
            for (int kindId : p.kinds) {
                const QString title = QStringLiteral("Tabela rodzaju %1").arg(kindId);
                EXPECT_TRUE(text.contains(title)) << title.toStdString();
            }
            EXPECT_TRUE(text.contains(QStringLiteral("Temperatura oleju"))) << "SNTRRI's heading whole";
            const QStringList overlaps = Overlaps(pages);
            EXPECT_TRUE(overlaps.isEmpty()) << overlaps.size() << " overlaps:\n"
                                            << overlaps.mid(0, 20).join('\n').toStdString();
            if (QLatin1String(kind) == QLatin1String("xlsx")) {
                // The face sizes as printed, from the word heights (Arial's ascent
                // and descent are 1.117 of its size): the table text at 6 pt or more.
                std::vector<double> sizes;
                for (const WordPage& page : pages)
                    for (const Word& w : page.words)
                        sizes.push_back(w.box.height() / 1.117);
                std::sort(sizes.begin(), sizes.end());
                const double low = sizes[sizes.size() / 20];
                EXPECT_GE(low, 6.0) << "the smallest text is set in " << low << " pt";
            }
        }
    }
}

// The all-kinds protocol with the firm's logo and header line and a Word
// document at its end, from both printouts as PDF and, through the office
// program, as RTF and XLSX: the logo at the header's left inside the margins
// on every page, the document's pages printed, and the units as they read.
TEST_P(Office, TheAllKindsProtocolWithALogoAndAWordDocument)
{
    wordConverter->timeLimit = std::chrono::minutes(10);
    const int prot = addAllKindsProtocol();
    const QString doc = QStringLiteral(VORLIX_DOCUMENT_FIXTURES "/certificate.doc");
    insert(QStringLiteral("documents"),
        { { "prot_id", prot }, { "type_id", 1 }, { "sort", 1 }, { "description", "Świadectwo wzorcowania" },
            { "link", doc }, { "noprint", 0 } });
    const QDir files = out();
    const QString folder = files.filePath(QStringLiteral("office_logo"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QRgb green = qRgb(20, 160, 60);
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(green);
    settings.LogoFile = files.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(settings.LogoFile));
    settings.LogoView = true;
    settings.HeaderLineUser = QStringLiteral("Zakład Pomiarów Elektrycznych ELPOM");
    settings.HeaderLine = QStringLiteral("ul. Długa 12, 80-001 Gdańsk");
    settings.PrintLeftMargin = 1.5;
    settings.PrintRightMargin = 1;

    QStringList converted;
    std::vector<std::pair<QString, int>> pdfs; // file and page count
    for (bool fromTemplate : { false, true }) {
        std::unique_ptr<Engine> engine;
        QStringList errors;
        if (fromTemplate) {
            reports::TReportsForm form(*module, settings);
            form.CollectErrors = true;
            ASSERT_TRUE(form.OpenReportData(prot, test::TemplateKinds()));
            engine = form.PrepareReport();
            errors = form.RunErrors.filter(QStringLiteral("nie wydrukowano"));
        } else {
            printout::TFastForm form(*module, settings);
            form.CollectErrors = true;
            ASSERT_TRUE(form.OpenReportData(prot));
            engine = form.PrepareReport();
            errors = form.RunErrors;
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        const QString name = fromTemplate ? QStringLiteral("template_logo") : QStringLiteral("builder_logo");
        const QString pdf = files.filePath(name + QStringLiteral(".pdf"));
        ASSERT_TRUE(engine->exportPdf(pdf));
        pdfs.emplace_back(pdf, int(engine->prepared().pages.size()));
        for (const char* kind : { "rtf", "xlsx" }) {
            const QString target = files.filePath(QStringLiteral("%1_%2.%2").arg(name, QLatin1String(kind)));
            QFile::remove(target);
            QString error;
            ASSERT_EQ(exportReport(engine->prepared(), target, {}, &error), ExportResult::Done)
                << error.toStdString();
            converted << target;
        }
        if (fromTemplate) {
            // The document's own words, where the template embeds its pages.
            EXPECT_TRUE(test::PdfText(pdf).contains(QStringLiteral("DOC-4711")));
        } else {
            // The builder prints them as page pictures: one more page than without it.
            int pages = 0;
            for (const PreparedPage& page : engine->prepared().pages)
                if (const DisplayItem* pic = page.find(QStringLiteral("Picture_PagePictures")))
                    pages
                        += pic->image.width() > pic->image.height() / 2 && pic->image.width() >= 1200 ? 1 : 0;
            EXPECT_GE(pages, 1) << "the Word document's page";
        }
    }
    convert(converted, folder);
    // The RTF as the office program lays it out: pictures where the PDF has them;
    // the sheet has margins of its own, the logo at its left all the same.
    for (const QString& name : { QStringLiteral("builder_logo"), QStringLiteral("template_logo") })
        for (const char* kind : { "rtf", "xlsx" })
            pdfs.emplace_back(
                QDir(folder).filePath(QStringLiteral("%1_%2.pdf").arg(name, QLatin1String(kind))), 0);
    const QString lookAlikes = QString::fromUtf8("ΑΒΕΗΙΚΜΝΟΤΖο");
    for (const auto& [pdf, count] : pdfs) {
        SCOPED_TRACE(pdf.toStdString());
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const bool sheet = pdf.endsWith(QLatin1String("_xlsx.pdf"));
        const int pages = count > 0 ? count : int(PageWords(pdf).size());
        ASSERT_GT(pages, 1);
        for (const int page : { 0, 1, pages - 1 }) {
            const QRectF at = test::ColourOnPage(pdf, page, green);
            ASSERT_FALSE(at.isEmpty()) << "page " << page + 1;
            if (sheet)
                EXPECT_LT(at.left() * 21, 1.5) << "page " << page + 1;
            else
                EXPECT_NEAR(at.left() * 21, 1.5, 0.15) << "page " << page + 1;
            EXPECT_LE(at.right() * 21, 20.0) << "page " << page + 1;
            EXPECT_LT(at.top() * 29.7, 2.5) << "page " << page + 1;
            EXPECT_GT(at.height(), 0.02) << "page " << page + 1 << ": the whole logo, not a sliver";
        }
        const QString text = test::PdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Zakład Pomiarów Elektrycznych ELPOM")));
        for (QChar c : lookAlikes)
            EXPECT_FALSE(text.contains(c))
                << "U+" << QString::number(c.unicode(), 16).toUpper().toStdString();
    }
    for (const char* kind : { "rtf", "xlsx" }) {
        const QString text = test::PdfText(
            QDir(folder).filePath(QStringLiteral("builder_logo_%1.pdf").arg(QLatin1String(kind))));
        EXPECT_TRUE(text.contains(QString::fromUtf8("[MΩ]"))) << kind;
        EXPECT_TRUE(text.contains(QString::fromUtf8("[μA]"))) << kind;
    }
    // The Word document's page (Letter at 150 dpi) on the last page of each, as in the PDF.
    for (const char* file :
        { "builder_logo.pdf", "office_logo/builder_logo_rtf.pdf", "office_logo/builder_logo_xlsx.pdf" }) {
        const QString pdf = files.filePath(QLatin1String(file));
        const QString last = QString::number(PageWords(pdf).size());
        const QString images = test::ProgramText(QStringLiteral("pdfimages"),
            { QStringLiteral("-list"), QStringLiteral("-f"), last, QStringLiteral("-l"), last, pdf });
        EXPECT_TRUE(images.contains(QRegularExpression(QStringLiteral("image\\s+1275\\s+1650"))))
            << file << "\n"
            << images.toStdString();
    }
}

// The spreadsheet of a protocol with pictures as wide as the page (a photo,
// a scanned page, notices) prints in the office program on as many pages
// as the PDF: every picture stays inside the columns and rows of its page,
// none reaching a sliver into a column or page of its own.
TEST_P(Office, TheSpreadsheetsPicturesStayInsideThePrintedArea)
{
    const int prot = addProtocolA();
    const QDir files = out();
    const QString folder = files.filePath(QStringLiteral("office_pictures"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage photo(1600, 900, QImage::Format_RGB32);
    photo.fill(qRgb(30, 90, 200));
    ASSERT_TRUE(photo.save(files.filePath(QStringLiteral("zdjecie.png"))));
    QImage tall(600, 1400, QImage::Format_RGB32);
    tall.fill(qRgb(200, 90, 30));
    ASSERT_TRUE(tall.save(files.filePath(QStringLiteral("schemat.png"))));
    test::WriteTextPdf(files.filePath(QStringLiteral("skan.pdf")), QStringLiteral("Skan protokołu"));
    int sort = 0;
    for (const char* name : { "zdjecie.png", "skan.pdf", "brak.png", "schemat.png", "dane.xyz" })
        insert(QStringLiteral("documents"),
            { { "prot_id", prot }, { "type_id", 1 }, { "sort", ++sort }, { "description", "Załącznik" },
                { "link", files.filePath(QLatin1String(name)) }, { "noprint", 0 } });
    QFile unknown(files.filePath(QStringLiteral("dane.xyz")));
    ASSERT_TRUE(unknown.open(QIODevice::WriteOnly) && unknown.write("?") == 1);
    unknown.close();

    QStringList converted;
    std::vector<std::pair<QString, int>> expected; // the spreadsheet's PDF and the printout's page count
    for (bool fromTemplate : { false, true }) {
        const std::unique_ptr<Engine> engine = test::PreparedPrintout(*module, settings, prot, fromTemplate);
        const QString name
            = fromTemplate ? QStringLiteral("template_pictures") : QStringLiteral("builder_pictures");
        const QString target = files.filePath(name + QStringLiteral(".xlsx"));
        QFile::remove(target);
        QString error;
        ASSERT_EQ(exportReport(engine->prepared(), target, {}, &error), ExportResult::Done)
            << error.toStdString();
        converted << target;
        expected.emplace_back(
            QDir(folder).filePath(name + QStringLiteral(".pdf")), int(engine->prepared().pages.size()));
    }
    convert(converted, folder);
    for (const auto& [pdf, pages] : expected) {
        SCOPED_TRACE(pdf.toStdString());
        const QString info = test::ProgramText(QStringLiteral("pdfinfo"), { pdf });
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))))
            << pages << " pages in the printout\n"
            << info.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(File, Office, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
