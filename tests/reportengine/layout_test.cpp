/*
 * Builds small reports in memory, lays them out with Engine::prepare() and checks where the items
 * land, how rows split and how many pages come out. memo and numberedRows set up cells and rows;
 * the tests then read the rectangles and texts of the prepared pages. A band's height must be set
 * before memo is called, since the cell copies it at that moment. The expected positions count on
 * a printable area from 10 to 200 mm across and 10 to 287 mm down.
 */
#include "reportengine/engine.h"
#include "reportengine/reportdataset.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace vorlix::report;

namespace
{

// Cells get a full frame, so even one without text shows something; a test that needs an invisible
// cell has to clear the frame. The returned pointer lets the caller change the cell before the
// engine runs.
MemoView* memo(Report& r, Band* band, const char* name, Align align, double widthCm, const QString& text = {})
{
    MemoView* m = r.addMemo(band, QString::fromLatin1(name));
    m->align = align;
    m->width = cm(widthCm);
    m->height = band->height;
    // Just a starting position for the fill cell, right of a 1 cm column at the left edge; docking
    // decides where it ends up.
    m->left = align == Align::Width ? cm(2.5) : 0;
    m->text = text;
    m->frame = Frame::all();
    return m;
}

// The master band "Data" over rows, filled with the numbers 1 to count ("lp").
Band* numberedRows(Report& r, ReportPage* page, MemoryDataset& rows, int count, double heightCm)
{
    // Each row holds a single value, so the dataset passed in should have one column.
    for (int i = 1; i <= count; ++i)
        rows.appendRow({ i });
    // The report is given the address of rows, so the caller has to keep the dataset alive until
    // prepare() is done.
    r.addDataset(&rows);
    Band* data = r.addBand(page, BandType::MasterData, QStringLiteral("Data"));
    data->dataSetName = rows.name();
    data->height = cm(heightCm);
    return data;
}

} // namespace

// Left cells stack from the left edge, right cells from the right edge in the order they were
// added, and the fill cell takes what remains. Of the 19 cm, 4.5 go to the left cells and 6 to the
// right ones, so W ends up 8.5 cm wide whatever its own width says.
TEST(Layout, DockingStacksLeftRightAndFill)
{
    Report r;
    ReportPage* page = r.addPage(QStringLiteral("Page"));
    Band* band = r.addBand(page, BandType::ReportTitle, QStringLiteral("Row"));
    band->height = cm(0.5);
    memo(r, band, "L1", Align::Left, 1)->left = 0;
    memo(r, band, "L2", Align::Left, 1.5)->left = cm(1);
    memo(r, band, "W", Align::Width, 1);
    memo(r, band, "R1", Align::Right, 3);
    memo(r, band, "R2", Align::Right, 2);
    memo(r, band, "R3", Align::Right, 1);
    MemoView* hidden = memo(r, band, "H", Align::Left, 2);
    // Places it after L2, which starts at 1 cm, so its 2 cm are taken between L2 and the fill.
    hidden->left = cm(1.2);
    hidden->visible = false;
    MemoView* zero = memo(r, band, "Z", Align::Right, 0);
    Q_UNUSED(zero);

    Engine e(r);
    ASSERT_TRUE(e.prepare()) << e.errors().join(QLatin1Char(',')).toStdString();
    const PreparedPage& p = e.prepared().pages.at(0);
    const double x0 = mm(10), right = mm(200);
    // A missing item gives an empty rectangle with its edges at 0, so the position checks fail
    // instead of dereferencing null.
    auto rect = [&](const char* n) {
        const DisplayItem* d = p.find(QString::fromLatin1(n));
        return d ? d->rect : QRectF();
    };
    EXPECT_NEAR(rect("L1").left(), x0, 0.01);
    EXPECT_NEAR(rect("L2").left(), x0 + cm(1), 0.01);
    // The hidden memo keeps its room between L2 and the fill; width 0 gives none.
    EXPECT_EQ(p.find(QStringLiteral("H")), nullptr);
    EXPECT_NEAR(rect("W").left(), x0 + cm(1 + 1.5 + 2), 0.01);
    EXPECT_NEAR(rect("R1").right(), right, 0.01);
    // R1 is 3 cm wide, so R2 ends 3 cm from the edge; with the 2 cm of R2 added, R3 ends 5 cm from
    // it.
    EXPECT_NEAR(rect("R2").right(), right - cm(3), 0.01);
    EXPECT_NEAR(rect("R3").right(), right - cm(5), 0.01);
    EXPECT_NEAR(rect("W").right(), rect("R3").left(), 0.01);
}

// One short and one very long row go through the same band. The short one must keep the band's
// height, the long one must be cut at the page foot without losing text, and the number cell must
// end level with the text cell in every strip that is checked.
TEST(Layout, StretchedRowEndsLevelAndSplitsAcrossPages)
{
    Report r;
    ReportPage* page = r.addPage(QStringLiteral("Page"));
    MemoryDataset rows(QStringLiteral("rows"), { "lp", "text" });
    QString longText;
    // The running number makes each word unique, so a lost, repeated or swapped word shows up in
    // the comparison at the end.
    for (int i = 0; i < 1500; ++i)
        longText += QStringLiteral("słowo%1 ").arg(i);
    rows.appendRow({ 1, QStringLiteral("krótki") });
    rows.appendRow({ 2, longText });
    r.addDataset(&rows);
    Band* data = r.addBand(page, BandType::MasterData, QStringLiteral("Data"));
    data->dataSetName = QStringLiteral("rows");
    data->height = cm(0.5);
    data->stretched = true;
    data->allowSplit = true;
    MemoView* lp = memo(r, data, "Lp", Align::Left, 1, QStringLiteral("[rows.\"lp\"]"));
    // Makes the number cell grow with the row; its own text needs a single line and would not
    // reach the bottom of the long row.
    lp->stretchMode = StretchMode::MaxHeight;
    MemoView* text = memo(r, data, "Text", Align::Width, 1, QStringLiteral("[rows.\"text\"]"));
    text->stretchMode = StretchMode::MaxHeight;

    Engine e(r);
    ASSERT_TRUE(e.prepare()) << e.errors().join(QLatin1Char(',')).toStdString();
    const auto& pages = e.prepared().pages;
    // The exact page count depends on font metrics, so just the split itself is required.
    ASSERT_GE(pages.size(), 2u);
    // First row: both cells as high as the row.
    const DisplayItem& lp1 = pages[0].items.at(0);
    // Items follow print order, two per row: indexes 0 and 1 belong to the short row, 2 and 3 to
    // the first strip of the long one.
    const DisplayItem& text1 = pages[0].items.at(1);
    EXPECT_EQ(lp1.text, QStringLiteral("1"));
    EXPECT_NEAR(lp1.rect.height(), cm(0.5), 0.01);
    EXPECT_NEAR(text1.rect.height(), lp1.rect.height(), 0.01);
    // The long row fills the first page to its bottom and goes on at the top of the next.
    const DisplayItem& lp2 = pages[0].items.at(2);
    const DisplayItem& text2 = pages[0].items.at(3);
    EXPECT_EQ(lp2.text, QStringLiteral("2"));
    EXPECT_NEAR(text2.rect.bottom(), mm(287), 0.01);
    EXPECT_NEAR(lp2.rect.bottom(), text2.rect.bottom(), 0.01);
    EXPECT_TRUE(text2.text.startsWith(QStringLiteral("słowo0 słowo1")));
    const DisplayItem* rest = pages[1].find(QStringLiteral("Text"));
    ASSERT_NE(rest, nullptr);
    EXPECT_NEAR(rest->rect.top(), mm(10), 0.01);
    // Every word printed once, in order, across the pages.
    QString all;
    // Joins the strips of the long row with spaces; simplified() then evens out the whitespace, so
    // where lines or pages break does not matter, just the words and their order.
    for (const auto& pg : pages)
        for (const auto& d : pg.items)
            if (d.name == QLatin1String("Text") && d.text != QStringLiteral("krótki"))
                all += d.text + QLatin1Char(' ');
    QStringList expected;
    for (int i = 0; i < 1500; ++i)
        expected << QStringLiteral("słowo%1").arg(i);
    EXPECT_EQ(all.simplified(), expected.join(QLatin1Char(' ')));
    const DisplayItem* lastLp = pages.back().find(QStringLiteral("Lp"));
    const DisplayItem* lastText = pages.back().find(QStringLiteral("Text"));
    ASSERT_TRUE(lastLp && lastText);
    EXPECT_NEAR(lastLp->rect.bottom(), lastText->rect.bottom(), 0.01);
}

// The row is 1 cm high with 0.9 cm left. Splitting it would carry 1 mm of empty cell to a second
// page, so the row has to end at the page foot instead.
TEST(Layout, ARowWhoseTextFitsAtThePageFootLeavesNoStripOfEmptyCellsOnTheNextPage)
{
    Report r;
    ReportPage* page = r.addPage(QStringLiteral("Page"));
    // The title leaves 0.9 cm above the foot of the page for a row of 1 cm.
    Band* title = r.addBand(page, BandType::ReportTitle, QStringLiteral("Title"));
    title->height = page->printHeight() - cm(0.9);
    MemoryDataset rows(QStringLiteral("rows"), { "lp", "text" });
    rows.appendRow({ 1, QStringLiteral("krótki") });
    r.addDataset(&rows);
    Band* data = r.addBand(page, BandType::MasterData, QStringLiteral("Data"));
    data->dataSetName = QStringLiteral("rows");
    data->height = cm(1);
    data->stretched = true;
    data->allowSplit = true;
    // Both cells stretch to the row's height, so neither holds text that would justify a second
    // strip.
    for (const auto& [name, align, text] : { std::tuple { "Lp", Align::Left, "[rows.\"lp\"]" },
             std::tuple { "Text", Align::Width, "[rows.\"text\"]" } })
        memo(r, data, name, align, 1, QString::fromUtf8(text))->stretchMode = StretchMode::MaxHeight;

    Engine e(r);
    ASSERT_TRUE(e.prepare()) << e.errors().join(QLatin1Char(',')).toStdString();
    const auto& pages = e.prepared().pages;
    ASSERT_EQ(pages.size(), 1u) << "only the cells' last millimetre would go on";
    const DisplayItem* text = pages[0].find(QStringLiteral("Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, QStringLiteral("krótki"));
    // The cell is cut to the 0.9 cm available and ends exactly at the foot of the printable area.
    EXPECT_NEAR(text->rect.bottom(), mm(287), 0.01);
}

// Bands that do not fit at the foot: one that shows nothing is left out
// rather than start a page that would hold nothing else; a row of empty
// cells shows its frames and goes on to the next page.
TEST(Layout, ABandThatShowsNothingStartsNoPage)
{
    // Both runs use rows of 0.7 cm with 0.5 cm left on the page; the frame alone decides whether a
    // second page appears.
    for (const bool framed : { false, true }) {
        SCOPED_TRACE(framed ? "empty cells" : "nothing");
        Report r;
        ReportPage* page = r.addPage(QStringLiteral("Page"));
        Band* title = r.addBand(page, BandType::ReportTitle, QStringLiteral("Title"));
        title->height = page->printHeight() - cm(0.5);
        memo(r, title, "Text", Align::Left, 3, QStringLiteral("Tabela"))->frame = Frame();
        MemoryDataset rows(QStringLiteral("rows"), { "lp" });
        // No text is passed, so the frame is all this cell could show.
        MemoView* cell = memo(r, numberedRows(r, page, rows, 3, 0.7), "Cell", Align::Left, 3);
        if (!framed)
            cell->frame = Frame();

        Engine e(r);
        ASSERT_TRUE(e.prepare()) << e.errors().join(QLatin1Char(',')).toStdString();
        const auto& pages = e.prepared().pages;
        // With frames, the three rows need 2.1 cm and fit together on the second page.
        ASSERT_EQ(pages.size(), framed ? 2u : 1u);
        if (framed) {
            EXPECT_NE(pages[1].find(QStringLiteral("Cell")), nullptr);
        }
    }
}

// Three rows take 30 of the 35 mm, leaving 5 mm for a footer of 10 mm. The footer must move, and
// keepFooter makes the third row move with it, so the footer does not stand alone on the new page.
TEST(Layout, KeptFooterTakesTheLastRowAlong)
{
    Report r;
    r.doublePass = false;
    ReportPage* page = r.addPage(QStringLiteral("Page"));
    // Plain millimetres, unlike the band heights, which go through cm(); 20 of them are the top
    // and bottom margins.
    page->paperHeight = 20 + 35; // room for three rows of 1 cm and half a footer
    MemoryDataset rows(QStringLiteral("rows"), { "lp" });
    Band* data = numberedRows(r, page, rows, 3, 1);
    data->keepFooter = true;
    memo(r, data, "Lp", Align::Left, 1, QStringLiteral("[rows.\"lp\"]"))->height = cm(1);
    Band* footer = r.addBand(page, BandType::Footer, QStringLiteral("Footer"));
    footer->height = cm(1);
    memo(r, footer, "Sum", Align::Left, 3, QStringLiteral("Razem"))->height = cm(1);

    Engine e(r);
    ASSERT_TRUE(e.prepare());
    const auto& pages = e.prepared().pages;
    ASSERT_EQ(pages.size(), 2u);
    // texts() is compared as a whole list, so a row printed on both pages would fail as well as
    // one left behind.
    EXPECT_EQ(pages[0].texts(), QStringList({ "1", "2" }));
    EXPECT_EQ(pages[1].texts(), QStringList({ "3", "Razem" }));
}
