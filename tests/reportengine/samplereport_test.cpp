// A sample protocol-like report defined in code: title with a contents line
// and a rotated memo, two groups whose header and data bands are chosen per
// group, units with subscripts and a Symbol-face unit, performers in two
// columns and notes that run over a page end.

#include "reportengine/engine.h"
#include "reportengine/reportdataset.h"

#include "printers.h"
#include "samplereport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace vorlix::report;
using namespace vorlix::report::sample;

namespace
{

// Needed where a name occurs more than once on a page, as a row's cells do, since find() gives a
// single item. The pointers lead into the page's own list and hold only as long as the prepared
// report does; the order is that of the list.
QList<const DisplayItem*> named(const PreparedPage& p, const QString& name)
{
    QList<const DisplayItem*> out;
    for (const DisplayItem& d : p.items)
        if (d.name == name)
            out << &d;
    return out;
}

// Takes millimetres from the corner of the paper, margins included. A missing item ends this
// helper with a failure, but the calling test goes on.
void expectRect(const DisplayItem* d, double xMm, double yMm, double wMm, double hMm)
{
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->rect.left(), mm(xMm), 0.05) << d->name.toStdString();
    EXPECT_NEAR(d->rect.top(), mm(yMm), 0.05) << d->name.toStdString();
    EXPECT_NEAR(d->rect.width(), mm(wMm), 0.05) << d->name.toStdString();
    EXPECT_NEAR(d->rect.height(), mm(hMm), 0.05) << d->name.toStdString();
}

// Prepares the whole sample anew for each test. The report is bound to the datasets by address and
// the engine works on the report, so the members are declared in that order and destroyed in the
// opposite one.
class SampleReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmpl = sampleTemplate();
        data.bind(*tmpl);
        engine = std::make_unique<Engine>(*tmpl);
        // The engine's own messages go into the failure, since a report that could not be prepared
        // leaves nothing else to look at.
        ASSERT_TRUE(engine->prepare()) << engine->errors().join(QLatin1Char('\n')).toStdString();
    }
    const std::vector<PreparedPage>& pages() const { return engine->prepared().pages; }

    SampleData data;
    std::unique_ptr<Report> tmpl;
    std::unique_ptr<Engine> engine;
};

} // namespace

TEST_F(SampleReport, DisplayListHasTheExpectedPlacesAndTexts)
{
    // The loop and the blocks below index the pages directly, so a wrong count has to end the test
    // here.
    ASSERT_EQ(pages().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PreparedPage& p = pages()[i];
        EXPECT_EQ(p.find(QStringLiteral("PageNumberMemo"))->text, QStringLiteral("Strona %1/3").arg(i + 1));
        // The paper is 210 by 297 mm with margins of 10 mm. The memo is 45 mm wide and set to the
        // right, so it starts at 200 - 45 = 155, and the 10 mm footer starts at 287 - 10 = 277.
        expectRect(p.find(QStringLiteral("PageNumberMemo")), 155, 277, 45, 10);
        expectRect(p.find(QStringLiteral("UserLogoMemo")), 10, 10, 190, 10);
    }
    const PreparedPage& p1 = pages()[0];
    EXPECT_EQ(p1.find(QStringLiteral("TitleMemo"))->text, QStringLiteral("Protokół nr 7/2024"));
    // 180 mm wide and not 190, because the turned memo takes 10 mm at the right.
    expectRect(p1.find(QStringLiteral("TitleMemo")), 10, 20, 180, 10);
    const DisplayItem* rotated = p1.find(QStringLiteral("RotatedMemo"));
    expectRect(rotated, 190, 20, 10, 30);
    EXPECT_EQ(rotated->rotation, 90);
    EXPECT_EQ(rotated->text, QStringLiteral("Pionowo"));
    // The contents line shows the page of the anchor placed by the notes.
    EXPECT_EQ(p1.find(QStringLiteral("TOCRich"))->text, QStringLiteral("Spis treści\nUwagi\t2"));

    // Group A: title, then its own header, units and rows, 0.5 cm each.
    EXPECT_EQ(p1.find(QStringLiteral("GroupTitle"))->text, QStringLiteral("Grupa A"));
    // 10 mm margin, 10 mm page header and 30 mm title put the first group at 50 mm.
    expectRect(p1.find(QStringLiteral("GroupTitle")), 10, 50, 190, 6);
    expectRect(p1.find(QStringLiteral("A_Lp_Header")), 10, 56, 10, 5);
    // Of two cells set to the right, the one added first lies outermost: the result takes 180 to
    // 200 mm, the value 160 to 180 mm.
    expectRect(p1.find(QStringLiteral("A_Value_Units")), 160, 61, 20, 5);
    // The template holds a W in the Symbol face; the prepared text must carry the real ohm sign.
    EXPECT_EQ(p1.find(QStringLiteral("A_Value_Units"))->text, QStringLiteral("[MΩ]"));
    const auto lp = named(p1, QStringLiteral("A_Lp_Data"));
    ASSERT_EQ(lp.size(), 30);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        // The title of 6 mm and two header rows of 5 mm bring the first row to 66 mm; the
        // thirtieth starts at 66 + 5 * 29 = 211.
        expectRect(lp[i], 10, 66 + 5 * i, 10, 5);
        EXPECT_EQ(lp[i]->text, QString::number(i + 1));
    }
    expectRect(named(p1, QStringLiteral("A_Circuit_Data")).last(), 20, 211, 140, 5);
    expectRect(named(p1, QStringLiteral("A_Result_Data")).last(), 180, 211, 20, 5);
    EXPECT_TRUE(named(p1, QStringLiteral("A_Result_Data")).last()->font.bold());
    // Value 0.5 in Polish form; B values print with the row's own data band.
    EXPECT_EQ(named(p1, QStringLiteral("A_Value_Data")).first()->text, QStringLiteral("0,5"));
    // The rows end at 216 mm and the group footer itself is 1 mm high, so the band hung under it
    // starts at 217.
    expectRect(p1.find(QStringLiteral("AFooterMemo")), 10, 217, 50, 5);

    // Group B starts on page 1 with its bands and is repeated on page 2.
    const auto titles = named(p1, QStringLiteral("GroupTitle"));
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[1]->text, QStringLiteral("Grupa B"));
    // Follows the footer of group A directly, at 217 + 5 mm.
    expectRect(titles[1], 10, 222, 190, 6);
    // The tags shape the text but are not part of it.
    EXPECT_EQ(p1.find(QStringLiteral("B_Value_Header"))->text, QStringLiteral("Riso m2"));
    const auto bRows1 = named(p1, QStringLiteral("B_Lp_Data"));
    // Rows can start at 222 + 6 + 10 = 238 mm and must end by 277 mm, where the page footer
    // begins. 39 mm hold seven rows of 5 mm.
    ASSERT_EQ(bRows1.size(), 7);
    EXPECT_EQ(named(p1, QStringLiteral("B_Result_Data")).first()->color, QColor(Qt::red));
    EXPECT_TRUE(named(p1, QStringLiteral("A_Lp_Data")).size() == 30
        && p1.find(QStringLiteral("BFooterMemo")) == nullptr);

    const PreparedPage& p2 = pages()[1];
    EXPECT_EQ(p2.find(QStringLiteral("GroupTitle"))->text, QStringLiteral("Grupa B"));
    // Page 2 has no report title, so the repeated group header comes right below the page header.
    expectRect(p2.find(QStringLiteral("GroupTitle")), 10, 20, 190, 6);
    expectRect(p2.find(QStringLiteral("B_Lp_Header")), 10, 26, 10, 5);
    const auto bRows2 = named(p2, QStringLiteral("B_Lp_Data"));
    // The other 15 - 7 = 8 rows; numbering goes on at 8 and the repeated header does not restart
    // it.
    ASSERT_EQ(bRows2.size(), 8);
    EXPECT_EQ(bRows2.first()->text, QStringLiteral("8"));
    expectRect(bRows2.first(), 10, 36, 10, 5);
    EXPECT_EQ(named(p2, QStringLiteral("A_Lp_Data")).size(), 0);
    // Eight rows from 36 mm end at 76 mm, and the group footer adds its 1 mm.
    expectRect(p2.find(QStringLiteral("BFooterMemo")), 10, 77, 50, 5);

    // Performers in two columns, 7 cm wide with a 1 cm gap.
    const auto usersOn2 = named(p2, QStringLiteral("UserMemo"));
    ASSERT_EQ(usersOn2.size(), 4);
    expectRect(usersOn2[0], 10, 82, 70, 20);
    expectRect(usersOn2[1], 90, 82, 70, 20);
    // The columns are filled across before down: the third performer starts the second row, 20 mm
    // lower.
    expectRect(usersOn2[2], 10, 102, 70, 20);
    EXPECT_EQ(usersOn2[3]->text, QStringLiteral("Ewa Zielińska\n.......\npodpis"));

    // The notes run from page 2 to the top of page 3.
    const DisplayItem* notes2 = p2.find(QStringLiteral("NotesRich"));
    const DisplayItem* notes3 = pages()[2].find(QStringLiteral("NotesRich"));
    ASSERT_TRUE(notes2 && notes3);
    // Two rows of performers from 82 mm end at 122 mm.
    EXPECT_NEAR(notes2->rect.top(), mm(122), 0.05);
    EXPECT_LE(notes2->rect.bottom(), mm(277) + 0.05);
    EXPECT_NEAR(notes3->rect.top(), mm(20), 0.05);
    // The two parts together are as high as the whole text, so no line is lost or printed twice at
    // the page break.
    EXPECT_NEAR(notes2->docHeight + notes3->docHeight, notes2->doc->size().height(), 0.5);

    // Outline: the groups, then the notes.
    const auto& outline = engine->prepared().outline.children;
    // Two groups and the notes, although the header of group B is printed on two pages.
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_EQ(outline[1].text, QStringLiteral("Grupa B"));
    // Pages are counted from 0 here, so 1 is the page the contents line calls 2.
    EXPECT_EQ(outline[2].page, 1);
}

// Uses the value header of group B because it has both kinds of shift in one line.
TEST_F(SampleReport, SubscriptsAndSuperscriptsAreSmallerAndShifted)
{
    const DisplayItem* h = pages()[0].find(QStringLiteral("B_Value_Header"));
    ASSERT_NE(h, nullptr);
    // "R", "iso", " m" and "2": each change of level starts a new fragment.
    ASSERT_EQ(h->fragments.size(), 4u);
    const TextFragment& base = h->fragments[0];
    EXPECT_EQ(base.text, QStringLiteral("R"));
    EXPECT_EQ(h->fragments[1].text, QStringLiteral("iso"));
    EXPECT_LT(h->fragments[1].font.pointSizeF(), base.font.pointSizeF());
    // Baselines are measured downwards, so a subscript has the larger value and a superscript the
    // smaller.
    EXPECT_GT(h->fragments[1].baseline, base.baseline);
    EXPECT_EQ(h->fragments[3].text, QStringLiteral("2"));
    EXPECT_LT(h->fragments[3].baseline, base.baseline);
    // The style asks for Arial; the fragment names the family the text is really laid out in.
    EXPECT_EQ(h->fragments[0].font.family(), QStringLiteral("Liberation Sans"));
}

TEST_F(SampleReport, PdfCarriesTheTextTitleAndEmbeddedFonts)
{
    QTemporaryDir dir;
    // Setting KEEP_PDF to a path keeps the file there after the test; otherwise it goes with the
    // temporary directory.
    const QString pdf = qEnvironmentVariableIsSet("KEEP_PDF") ? qEnvironmentVariable("KEEP_PDF")
                                                              : dir.filePath(QStringLiteral("protokol.pdf"));
    QString error;
    ASSERT_TRUE(engine->exportPdf(pdf, &error)) << error.toStdString();

    QProcess text;
    text.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    // Also false when the program could not be started, so a missing tool fails here and not in
    // the text checks.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // For looking into a failure by hand: prints the extracted text and each item's place and size
    // in millimetres.
    if (qEnvironmentVariableIsSet("DUMP")) {
        qDebug().noquote() << out;
        for (const auto& p : pages())
            for (const auto& d : p.items)
                qDebug() << d.name << d.rect.topLeft() / fr1mm << d.rect.size() / fr1mm << d.text.left(40);
    }
    // Takes the last row of each group and the last note, which would be the first to go missing
    // if pages were cut short.
    for (const char* s : { "Strona 1/3", "Strona 2/3", "Strona 3/3", "Protokół nr 7/2024", "Ω", "Obwód 30",
             "Gniazdo 15", "Uwaga nr 100: sprawdzić połączenia.", "Riso m2", "Ewa Zielińska" })
        EXPECT_TRUE(out.contains(QString::fromUtf8(s))) << s;
    // The tab of the contents line comes out as a run of spaces whose length depends on the
    // layout, hence the loose gap. The line end makes sure that the number is exactly 2.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Uwagi\\s+2\\n"))))
        << out.left(600).toStdString();
    // The program puts a form feed after each page, the last one included.
    EXPECT_EQ(out.count(QLatin1Char('\f')), 3);

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { pdf });
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString meta = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(meta.contains(QRegularExpression(QStringLiteral("Title:\\s+Protokół testowy"))));
    EXPECT_TRUE(meta.contains(QRegularExpression(QStringLiteral("Creator:\\s+VORLIX\\+"))));

    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), { pdf });
    ASSERT_TRUE(fonts.waitForFinished(30000));
    const QStringList lines
        = QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The listing opens with two heading lines, so more than two lines mean that at least one font
    // is there.
    ASSERT_GT(lines.size(), 2);
    for (const QString& l : lines.mid(2)) {
        // name type encoding emb sub uni object generation
        const QStringList cols = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(cols.size(), 7);
        // Counted from the end, because a font type can be two words, such as "CID TrueType", and
        // would shift the columns counted from the front. The fifth from the end says whether the
        // font is embedded, the third whether it has a map to Unicode.
        EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << l.toStdString();
        EXPECT_EQ(cols[cols.size() - 3], QStringLiteral("yes")) << l.toStdString();
    }
}
