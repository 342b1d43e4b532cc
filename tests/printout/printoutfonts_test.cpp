// The printout in each kind of face the font dialog offers: TrueType and
// CFF faces are embedded as subset fonts with their Unicode map; a face Qt
// serves from a Type 1 file is drawn as outlines under its text, which is
// there to be found. Every reader opens each file without a word.

#include "pdfreaders.h"
#include "printouttestsupport.h"
#include "programoutput.h"

#include <QFileInfo>
#include <QRawFont>
#include <QRegularExpression>

using namespace vorlix;
using namespace vorlix::report;

namespace
{

enum class Served { TrueType, Cff, Type1 };

// The first family that Qt serves from a file of the kind: the kind told by
// the tables Qt reads from the face (a Type 1 file has none).
QString familyServedAs(Served kind, const QStringList& families)
{
    for (const QString& family : families) {
        QFont font(family);
        font.setPixelSize(12);
        const QRawFont raw = QRawFont::fromFont(font);
        if (raw.familyName() != family)
            continue;
        const bool cff = !raw.fontTable("CFF ").isEmpty(), glyf = !raw.fontTable("glyf").isEmpty();
        const bool type1 = raw.fontTable("head").isEmpty();
        if ((kind == Served::Cff && cff) || (kind == Served::TrueType && glyf)
            || (kind == Served::Type1 && type1))
            return family;
    }
    return {};
}

class PrintoutFonts : public test::PrintoutTest
{
protected:
    QString printed(const QString& family)
    {
        for (int i = 0; i < 7; ++i)
            settings.font(i).Name = family;
        auto form = makeForm();
        EXPECT_TRUE(form->OpenReportData(m_prot));
        auto engine = form->PrepareReport();
        EXPECT_TRUE(engine->errors().isEmpty()) << engine->errors().join(QLatin1Char('\n')).toStdString();
        const QString out = qEnvironmentVariable("VORLIX_PRINTOUT_OUT");
        const QString pdf
            = (out.isEmpty() ? m_dir.path() : out) + QStringLiteral("/fonts_%1.pdf").arg(family);
        QString error;
        EXPECT_TRUE(engine->exportPdf(pdf, &error)) << error.toStdString();
        return pdf;
    }
    int m_prot = 0;
};

TEST_P(PrintoutFonts, EveryKindOfFaceKeepsItsTextForEveryReader)
{
    m_prot = addAllKindsProtocol();
    // The URW faces of Debian's fonts-urw-base35: Qt serves some from their
    // OpenType CFF files, others from their Type 1 files.
    const QStringList urw { QStringLiteral("C059"), QStringLiteral("Nimbus Sans"), QStringLiteral("P052"),
        QStringLiteral("URW Gothic"), QStringLiteral("Nimbus Roman"), QStringLiteral("URW Bookman") };
    const QString cff = familyServedAs(Served::Cff, urw), type1 = familyServedAs(Served::Type1, urw);
    const struct {
        Served kind;
        QString family;
        QString fontName; // in pdffonts, after the subset's tag
    } faces[] = {
        { Served::TrueType, QStringLiteral("Arial"), QStringLiteral("LiberationSans") },
        { Served::Cff, cff, QString(cff).remove(QLatin1Char(' ')) },
        { Served::Type1, type1, QString(type1).remove(QLatin1Char(' ')) },
    };
    qint64 defaultSize = 0;
    for (const auto& face : faces) {
        SCOPED_TRACE(face.family.toStdString());
        ASSERT_FALSE(face.family.isEmpty()) << "no face of this kind: fonts-urw-base35 installed?";
        const QString pdf = printed(face.family);
        const QString text = test::PdfText(pdf);
        for (const char* t : { "Protokół nr 38/2024", "Zleceniodawca", "Tabela rodzaju 4", "Nazwa obwodu",
                 "Gniazda I<10A łazienki", "Oznaczenia: lp - liczba porządkowa",
                 "Szlifierka 9558" }) // "fi" a ligature in some faces
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
        EXPECT_EQ(test::PdfReaderComplaints(pdf), QString());

        // Each font embedded, as a subset, with its Unicode map; the face's own among them.
        const QString fonts = test::ProgramText(QStringLiteral("pdffonts"), { pdf });
        int ownFonts = 0;
        for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2)) {
            if (line.trimmed().isEmpty())
                continue;
            EXPECT_TRUE(
                line.contains(QRegularExpression(QStringLiteral("\\syes\\s+yes\\s+yes\\s+\\d+\\s+0$"))))
                << line.toStdString();
            ownFonts += line.section(QLatin1Char('+'), 1).startsWith(face.fontName);
        }
        EXPECT_GE(ownFonts, 2) << "the regular and the bold face\n" << fonts.toStdString();
        if (face.kind == Served::TrueType)
            defaultSize = QFileInfo(pdf).size();
        if (face.kind == Served::Cff) {
            EXPECT_TRUE(fonts.contains(QStringLiteral("CID Type 0C"))) << fonts.toStdString();
            EXPECT_LT(QFileInfo(pdf).size(), 2 * defaultSize) << "the text is not drawn as outlines";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(File, PrintoutFonts, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
