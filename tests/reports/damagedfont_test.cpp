// A font file damaged on the user's system (its glyph table cut short, the
// file cut in half), chosen for the printout's fonts: both printouts print
// in the standard face instead, in the preview and in the PDF, and say once
// which face they replaced.

#include "pdfreaders.h"
#include "preparedprintout.h"
#include "printouttestsupport.h"
#include "programoutput.h"

#include "reportengine/fontface.h"
#include "reportengine/previewmodel.h"
#include "reports/reportsform.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

using namespace vorlix;
using namespace vorlix::report;

namespace
{

class DamagedFont : public test::PrintoutTest
{
protected:
    QTemporaryDir m_dir;
};

// The system's Liberation Sans under a family name of its own, damaged as a
// file gets damaged: its glyph table cut short, or the whole file cut in half.
QByteArray DamagedFace(const QString& family, bool halfFile)
{
    QFile f(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray font = f.readAll();
    auto u16 = [&font](int at) { return (uchar(font[at]) << 8) | uchar(font[at + 1]); };
    auto u32 = [&](int at) { return quint32(u16(at)) << 16 | quint32(u16(at + 2)); };
    std::vector<std::pair<QByteArray, QByteArray>> tables;
    for (int i = 0, n = u16(4); i < n; ++i) {
        const int record = 12 + 16 * i;
        tables.emplace_back(
            font.mid(record, 4), font.mid(qsizetype(u32(record + 8)), qsizetype(u32(record + 12))));
    }
    // A name table of the family alone (format 0, Windows Unicode, US English).
    auto be16 = [](QByteArray& b, int v) {
        b.append(char(v >> 8));
        b.append(char(v & 0xff));
    };
    const std::pair<int, QString> names[] = { { 1, family }, { 2, QStringLiteral("Regular") }, { 4, family },
        { 6, QString(family).remove(QLatin1Char(' ')) } };
    QByteArray records, strings;
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (QChar c : text)
            be16(utf16, c.unicode());
        for (int v : { 3, 1, 0x409, id, int(utf16.size()), int(strings.size()) })
            be16(records, v);
        strings += utf16;
    }
    QByteArray name;
    for (int v : { 0, int(std::size(names)), 6 + 12 * int(std::size(names)) })
        be16(name, v);
    name += records + strings;
    for (auto& [tag, data] : tables) {
        if (tag == "name")
            data = name;
        else if (tag == "glyf" && !halfFile)
            data.truncate(data.size() / 100);
    }
    QByteArray made = FontFace::fileOf(tables);
    if (halfFile)
        made.truncate(made.size() / 2);
    return made;
}

TEST_P(DamagedFont, PrintsInTheStandardFaceAndIsToldOnce)
{
    const int prot = addProtocolA();
    for (const bool half : { false, true }) {
        const QString family = half ? QStringLiteral("Polowa Sans") : QStringLiteral("Zepsuta Sans");
        SCOPED_TRACE(family.toStdString());
        const int id = QFontDatabase::addApplicationFontFromData(DamagedFace(family, half));
        ASSERT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList { family });
        for (int i = 0; i < 7; ++i)
            settings.font(i).Name = family;
        for (const bool fromTemplate : { false, true }) {
            SCOPED_TRACE(fromTemplate ? "template" : "builder");
            const std::unique_ptr<Engine> engine
                = test::PreparedPrintout(*module, settings, prot, fromTemplate);
            EXPECT_EQ(engine->errors(),
                QStringList {
                    QStringLiteral("Czcionka „%1” nie rysuje liter wydruku (jej plik jest uszkodzony); "
                                   "wydruk użył w jej miejsce czcionki „Liberation Sans”.")
                        .arg(family) });
            // The preview draws the first page's texts: ink inside the box of each.
            const PreparedPage& first = engine->prepared().pages.front();
            const QImage page
                = PreviewModel(std::make_shared<PreparedReport>(engine->prepared())).renderPage(0, 1);
            int texts = 0;
            for (const DisplayItem& d : first.items) {
                if (d.kind != DisplayItem::Kind::Text || d.text.trimmed().size() < 3 || d.frame.any())
                    continue;
                ++texts;
                int ink = 0;
                const QRect box = d.rect.toAlignedRect() & page.rect();
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        ink += qGray(page.pixel(x, y)) < 160;
                EXPECT_GT(ink, 10) << d.text.toStdString();
            }
            EXPECT_GT(texts, 5);
            const QString pdf
                = m_dir.filePath(QStringLiteral("uszkodzona%1%2.pdf").arg(half).arg(fromTemplate));
            ASSERT_TRUE(engine->exportPdf(pdf));
            EXPECT_EQ(test::PdfReaderComplaints(pdf), QString());
            const QString text = test::PdfText(pdf);
            for (const char* t : { "Protokół nr 12/2024", "Zleceniodawca",
                     "Oględziny instalacji elektrycznej", "Stan osprzętu", "Jan Kowalski" })
                EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
            // Every text drawn in the standard face: the damaged one is not in the file.
            const QString fonts = test::ProgramText(QStringLiteral("pdffonts"), { pdf });
            EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
            EXPECT_FALSE(fonts.contains(QString(family).remove(QLatin1Char(' ')))) << fonts.toStdString();
        }
        QFontDatabase::removeApplicationFont(id);
    }
}

INSTANTIATE_TEST_SUITE_P(File, DamagedFont, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
