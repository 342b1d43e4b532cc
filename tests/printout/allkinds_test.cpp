// The builder's printout of a protocol with a table of every kind, read
// back from its PDF, RTF and XLSX files: what a reader finds and copies.

#include "printouttestsupport.h"

#include "programoutput.h"
#include "reportengine/engine.h"
#include "reportengine/layoutdump.h"
#include "reportengine/reportexport.h"
#include "richtext/rtf.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

using namespace vorlix;
using namespace vorlix::report;

namespace
{

ExportOptions Replacing()
{
    ExportOptions o;
    o.replace = true;
    return o;
}

class AllKinds : public test::PrintoutTest
{
protected:
    // Kept in VORLIX_PRINTOUT_OUT when that is set, for a person to look at.
    QString kept(const QString& name) const
    {
        const QString keep = qEnvironmentVariable("VORLIX_PRINTOUT_OUT");
        return (keep.isEmpty() ? m_dir.path() : keep) + QLatin1Char('/') + name;
    }
    // The words of the printout as PDF, RTF and XLSX, by the file's kind.
    std::vector<std::pair<QString, QString>> filesText(const PreparedReport& rep)
    {
        std::vector<std::pair<QString, QString>> out;
        const QString pdf = kept(QStringLiteral("wydruk.pdf"));
        const QString rtf = kept(QStringLiteral("wydruk.rtf"));
        const QString xlsx = kept(QStringLiteral("wydruk.xlsx"));
        for (const QString& file : { pdf, rtf, xlsx }) {
            QString error;
            EXPECT_EQ(exportReport(rep, file, Replacing(), &error), ExportResult::Done)
                << error.toStdString();
        }
        out.emplace_back(QStringLiteral("pdf"), test::PdfText(pdf));
        QFile f(rtf);
        QTextDocument doc;
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && Rtf::read(f.readAll(), &doc).ok);
        out.emplace_back(QStringLiteral("rtf"), doc.toPlainText());
        // The cells' texts; unzip, as libxlsxwriter and QuaZip cannot share a process.
        out.emplace_back(QStringLiteral("xlsx"),
            test::ProgramText(QStringLiteral("unzip"),
                { QStringLiteral("-p"), xlsx, QStringLiteral("xl/sharedStrings.xml") }));
        return out;
    }
};

TEST_P(AllKinds, UnitsAndCaptionsInTheSymbolFaceAreWrittenAsTheyRead)
{
    const int prot = addAllKindsProtocol();
    auto form = makeForm();
    form->CollectErrors = true;
    ASSERT_TRUE(form->OpenReportData(prot));
    const auto engine = form->PrepareReport();
    ASSERT_TRUE(engine->errors().isEmpty()) << engine->errors().join('\n').toStdString();
    // Greek letters drawn like Latin ones: capital alpha, beta, epsilon, eta,
    // iota, kappa, mu, nu, omicron, tau, zeta and small omicron.
    const QString lookAlikes = QString::fromUtf8("ΑΒΕΗΙΚΜΝΟΤΖο");
    for (const auto& [kind, text] : filesText(engine->prepared())) {
        SCOPED_TRACE(kind.toStdString());
        ASSERT_FALSE(text.isEmpty());
        for (QChar c : lookAlikes)
            EXPECT_FALSE(text.contains(c))
                << "U+" << QString::number(c.unicode(), 16).toUpper().toStdString() << " at "
                << text.mid(std::max<qsizetype>(0, text.indexOf(c) - 40), 80).toStdString();
        for (const char* unit : { "[MΩ]", "[μA]", "[Ω]" })
            EXPECT_TRUE(text.contains(QString::fromUtf8(unit))) << unit;
    }
}

TEST_P(AllKinds, TheLogoPrintsAtTheHeadersLeftInsideTheMargins)
{
    const int prot = addAllKindsProtocol();
    settings.PrintLeftMargin = 1.5;
    settings.PrintRightMargin = 1;
    settings.LogoView = true;
    const QRgb green = qRgb(20, 160, 60);
    const struct {
        const char* name;
        QSize pixels;
        bool scale;
        QSizeF size; // cm on the paper
    } cases[] = {
        { "logo.png", { 300, 100 }, false, { 300 / 96.0 * 2.54, 100 / 96.0 * 2.54 } }, // its own size
        { "scaled.png", { 300, 100 }, true, { 120 / 37.7953, 40 / 37.7953 } }, // into 120 x 60, aspect kept
        { "wide.png", { 3000, 150 }, false, { 9.25, 0.4625 } }, // no wider than half the header
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage logo(c.pixels, QImage::Format_RGB32);
        logo.fill(green);
        settings.LogoFile = m_dir.filePath(QLatin1String(c.name));
        ASSERT_TRUE(logo.save(settings.LogoFile));
        settings.LogoScale = c.scale;
        auto form = makeForm();
        form->CollectErrors = true;
        ASSERT_TRUE(form->OpenReportData(prot));

        // The template after the report start: the picture docks left, the header lines after it.
        Engine layout(form->frxNewReport());
        const QString dump = test::DumpOfBands(dumpLayout(layout),
            [](const QString& band) { return band.startsWith(QLatin1String("PageHeader")); });
        static const QRegularExpression logoLine(
            QStringLiteral("UserLogoPicture\\S* picture ([\\d.]+) [\\d.]+ ([\\d.]+)"));
        int logos = 0;
        for (const auto& m : logoLine.globalMatch(dump)) {
            ++logos;
            EXPECT_EQ(m.captured(1), QStringLiteral("0.00")) << dump.toStdString();
            EXPECT_NEAR(m.captured(2).toDouble(), c.size.width(), 0.01);
        }
        EXPECT_EQ(logos, 5) << dump.toStdString();

        const auto engine = form->PrepareReport();
        ASSERT_TRUE(engine->errors().isEmpty()) << engine->errors().join('\n').toStdString();
        const auto& pages = engine->prepared().pages;
        const double left = cm(1.5), right = cm(21 - 1);
        for (size_t n = 0; n < pages.size(); ++n) {
            const DisplayItem* pic = nullptr;
            for (const DisplayItem& item : pages[n].items)
                if (item.name.startsWith(QLatin1String("UserLogoPicture")))
                    pic = &item;
            ASSERT_TRUE(pic) << "page " << n + 1;
            const QRectF drawn = pic->imageRect.translated(pic->rect.topLeft());
            EXPECT_NEAR(drawn.left(), left, 0.5) << "page " << n + 1;
            EXPECT_LE(drawn.right(), right) << "page " << n + 1;
            EXPECT_NEAR(drawn.width(), cm(c.size.width()), 0.5) << "page " << n + 1;
            EXPECT_NEAR(drawn.height(), cm(c.size.height()), 0.5) << "page " << n + 1;
        }
        // On the paper: the first and the last page, as a reader draws them.
        const QString pdf = kept(QLatin1String(c.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(engine->exportPdf(pdf));
        for (const int page : { 0, int(pages.size()) - 1 }) {
            const QRectF at = test::ColourOnPage(pdf, page, green);
            ASSERT_FALSE(at.isEmpty()) << "page " << page + 1;
            EXPECT_NEAR(at.left() * 21, 1.5, 0.1) << "page " << page + 1;
            EXPECT_NEAR(at.width() * 21, c.size.width(), 0.1) << "page " << page + 1;
            EXPECT_LT(at.top() * 29.7, 2.0) << "page " << page + 1;
        }
        // The RTF's picture frames stand where the PDF's pictures do.
        const QString rtf = kept(QLatin1String(c.name) + QStringLiteral(".rtf"));
        QString error;
        ASSERT_EQ(exportReport(engine->prepared(), rtf, Replacing(), &error), ExportResult::Done)
            << error.toStdString();
        QFile f(rtf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(f.readAll());
        static const QRegularExpression frame(
            QStringLiteral("\\\\posx(\\d+)[^{]*?\\\\absw(\\d+)[^{]*\\{\\\\pict"));
        int framed = 0;
        for (const auto& m : frame.globalMatch(text)) {
            ++framed;
            const double x = m.captured(1).toDouble() / 1440 * 2.54,
                         w = m.captured(2).toDouble() / 1440 * 2.54;
            EXPECT_NEAR(x, 1.5, 0.05);
            EXPECT_LE(x + w, 20.01);
        }
        EXPECT_GE(framed, int(pages.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(File, AllKinds, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
