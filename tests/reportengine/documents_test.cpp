// Subreports, records kept together, embedded PDF documents, the
// end-of-document event and rich texts typed by users.

#include "reportengine/documentpages.h"
#include "reportengine/engine.h"
#include "reportengine/layoutdump.h"
#include "reportengine/reportdataset.h"
#include "reportengine/rtfexport.h"

#include "golden.h"
#include "printers.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vorlix;
using namespace vorlix::report;

namespace
{

// Adds a text that takes the band's width, so that only a height is needed. The report keeps the
// memo; the returned pointer is for further settings and must not be deleted.
MemoView* memo(Report& r, Band* b, const QString& name, const QString& text, double heightMm)
{
    MemoView* m = r.addMemo(b, name);
    m->align = Align::Width;
    m->height = mm(heightMm);
    m->text = text;
    return m;
}

// Adds a band of a fixed height. The order of the calls counts: the footer test below relies on
// the first footer after a detail band belonging to that band.
Band* band(Report& r, ReportPage* p, BandType t, const QString& name, double heightMm)
{
    Band* b = r.addBand(p, t, name);
    b->height = mm(heightMm);
    return b;
}

// One list of texts for each prepared page, so a test can check the page breaks and the printing
// order in a single comparison.
std::vector<QStringList> pageTexts(const PreparedReport& rep)
{
    std::vector<QStringList> out;
    for (const PreparedPage& p : rep.pages)
        out.push_back(p.texts());
    return out;
}

} // namespace

TEST(Subreport, PrintsTheKindPageUnderEachNodeThatHasRows)
{
    MemoryDataset nodes(QStringLiteral("nodes"), { "id", "name" });
    MemoryDataset rows(QStringLiteral("rows"), { "node", "value" });
    // Node 2 gets no rows below, which makes it the case of a node that must print neither the
    // table's caption nor an empty table.
    for (int n = 1; n <= 3; ++n)
        nodes.appendRow({ n, QStringLiteral("Węzeł %1").arg(n) });
    const QList<QVariantList> all = { { 1, "1-1" }, { 1, "1-2" }, { 3, "3-1" }, { 3, "3-2" }, { 3, "3-3" } };

    Report r;
    ReportPage* main = r.addPage(QStringLiteral("Page1"));
    Band* master = band(r, main, BandType::MasterData, QStringLiteral("StructDetailData"), 6);
    master->dataSetName = QStringLiteral("nodes");
    memo(r, master, QStringLiteral("StructLabelMemo"), QStringLiteral("[nodes.\"name\"]"), 6);
    // The kind view follows the node, as the report datasets are filtered to it.
    master->onBeforePrint = [&](Engine& e, ReportObject&) {
        // Runs before each node prints, so the subdetail band that follows finds just this node's
        // rows. For node 1 these are 1-1 and 1-2, for node 2 none. Without the clear, rows of
        // earlier nodes would print again.
        rows.clear();
        const int node = e.evaluate(QStringLiteral("<nodes.\"id\">")).toInt();
        for (const QVariantList& row : all)
            if (row[0].toInt() == node)
                rows.appendRow(row);
    };
    // A height of 0, since the band only carries the subreport and takes no room itself.
    Band* sub = band(r, main, BandType::SubdetailData, QStringLiteral("SubdetailDataKind"), 0);
    sub->dataSetName = QStringLiteral("rows");
    // The page is given by name and is added only on the next line, so the link cannot be resolved
    // before the report is prepared.
    r.addSubreport(sub, QStringLiteral("RepKind"), QStringLiteral("PageKind"));
    ReportPage* kind = r.addPage(QStringLiteral("PageKind"));
    Band* header = band(r, kind, BandType::Header, QStringLiteral("KindHeader"), 5);
    memo(r, header, QStringLiteral("KindCaption"), QStringLiteral("Tabela"), 5);
    Band* data = band(r, kind, BandType::MasterData, QStringLiteral("KindData"), 5);
    data->dataSetName = QStringLiteral("rows");
    memo(r, data, QStringLiteral("KindValue"), QStringLiteral("[rows.\"value\"]"), 5);
    // The report gets pointers, so the datasets are declared before it and outlive both report and
    // engine.
    r.addDataset(&nodes);
    r.addDataset(&rows);

    Engine engine(r);
    ASSERT_TRUE(engine.prepare()) << engine.errors().join(QLatin1Char('\n')).toStdString();
    const auto texts = pageTexts(engine.prepared());
    ASSERT_EQ(texts.size(), 1u); // the kind page never prints on its own
    EXPECT_EQ(texts[0],
        QStringList(
            { "Węzeł 1", "Tabela", "1-1", "1-2", "Węzeł 2", "Węzeł 3", "Tabela", "3-1", "3-2", "3-3" }));
    test::expectGolden(test::golden("subreport_nodes.txt"), dumpPages(engine.prepared()));
}

namespace
{

// Records of 10 mm with a 10 mm child and lines of 6 mm each, on sheets of 80 mm printable height.
struct KeepReport {
    MemoryDataset records { QStringLiteral("records"), { "id" } };
    MemoryDataset lines { QStringLiteral("lines"), { "text" } };
    Report r;
    // Read each time a record prints, so a test can change it after construction. A record is 10 +
    // 10 + 5 x 6 = 50 mm high with this default, and two of them do not fit in 80 mm.
    int linesPerRecord = 5;

    KeepReport()
    {
        for (int i = 1; i <= 3; ++i)
            records.appendRow({ i });
        ReportPage* p = r.addPage(QStringLiteral("Page"));
        // In millimetres; the 80 mm that can be printed on leave a margin of 10 mm at the top and
        // at the bottom.
        p->paperHeight = 100;
        Band* rec = band(r, p, BandType::MasterData, QStringLiteral("Record"), 10);
        rec->dataSetName = QStringLiteral("records");
        rec->keepTogether = true;
        memo(r, rec, QStringLiteral("RecordTitle"), QStringLiteral("Rekord [records.\"id\"]"), 10);
        // The handler holds this object's address, so a KeepReport has to stay where it was built
        // and must not be copied or moved before the engine runs.
        rec->onBeforePrint = [this](Engine& e, ReportObject&) {
            const int id = e.evaluate(QStringLiteral("<records.\"id\">")).toInt();
            // The lines are made for the record about to print. With keepTogether a record can be
            // tried on one page and printed on the next, so the handler may run twice for it;
            // clearing first keeps the lines from doubling.
            lines.clear();
            for (int l = 1; l <= linesPerRecord; ++l)
                lines.appendRow({ QStringLiteral("%1.%2").arg(id).arg(l) });
            e.addOutline(QStringLiteral("Rekord %1").arg(id));
            // Steps back up after each entry, so the records stand side by side in the outline and
            // not one inside the other.
            e.outlineUp();
        };
        Band* child = band(r, p, BandType::Child, QStringLiteral("RecordChild"), 10);
        memo(r, child, QStringLiteral("ChildMemo"), QStringLiteral("Opis [records.\"id\"]"), 10);
        // Ties the description to the record: it prints right below the title and before the
        // lines, and counts towards the height kept together.
        rec->child = child;
        Band* detail = band(r, p, BandType::DetailData, QStringLiteral("Lines"), 6);
        detail->dataSetName = QStringLiteral("lines");
        memo(r, detail, QStringLiteral("LineMemo"), QStringLiteral("[lines.\"text\"]"), 6);
        r.addDataset(&records);
        r.addDataset(&lines);
    }
};

} // namespace

TEST(KeepTogether, ARecordThatWouldCrossThePageEndMovesWhole)
{
    KeepReport k;
    Engine engine(k.r);
    ASSERT_TRUE(engine.prepare());
    const PreparedReport& out = engine.prepared();
    const auto texts = pageTexts(out);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], QStringList({ "Rekord 1", "Opis 1", "1.1", "1.2", "1.3", "1.4", "1.5" }));
    EXPECT_EQ(texts[1].first(), QStringLiteral("Rekord 2"));
    EXPECT_EQ(texts[1].last(), QStringLiteral("2.5"));
    // Record 1 takes 50 of the 80 mm, and the 50 mm of record 2 do not fit in the 30 mm left. It
    // starts at the top of the next page, which is the 10 mm margin.
    EXPECT_NEAR(out.pages[1].find(QStringLiteral("RecordTitle"))->rect.top(), mm(10), 0.05);
    // The outline has each record once, on the page where it printed.
    ASSERT_EQ(out.outline.children.size(), 3u);
    // The outline counts pages from 0, so 1 is the second page. pageNo() and the anchors in the
    // next test count from 1.
    EXPECT_EQ(out.outline.children[1].page, 1);
    EXPECT_NEAR(out.outline.children[1].y, mm(10), 0.05);
    test::expectGolden(test::golden("keep_together.txt"), dumpPages(out));
}

// Anchors placed while a record was tried at the end of a page go with the
// attempt: those only it placed are gone, those it moved are back.
TEST(KeepTogether, ARecordThatMovesTakesItsAnchorsAlong)
{
    KeepReport k;
    Band* rec = k.r.find<Band>(QStringLiteral("Record"));
    // The handler already set is copied into the new one and called first. Replacing it outright
    // would lose the lines it makes, and with them the height that pushes record 2 to the next
    // page.
    rec->onBeforePrint = [outline = rec->onBeforePrint](Engine& e, ReportObject& o) {
        outline(e, o);
        const int id = e.evaluate(QStringLiteral("<records.\"id\">")).toInt();
        e.addAnchor(QStringLiteral("Rekord %1").arg(id));
        e.addAnchor(QStringLiteral("Ostatni"));
        // True only while record 2 is being tried at the end of page 1. When the record moves, its
        // handler runs again on page 2, where this anchor is not placed.
        if (e.pageNo() == 1 && id == 2)
            e.addAnchor(QStringLiteral("Próba"));
    };
    Engine engine(k.r);
    ASSERT_TRUE(engine.prepare());
    const QHash<QString, int>& anchors = engine.prepared().anchors;
    EXPECT_EQ(anchors.value(QStringLiteral("Rekord 1")), 1);
    EXPECT_EQ(anchors.value(QStringLiteral("Rekord 2")), 2);
    EXPECT_EQ(anchors.value(QStringLiteral("Rekord 3")), 3);
    // Each record places this anchor anew, so the last one wins: page 3. The failed try of record
    // 2 must not leave it on page 1 in between.
    EXPECT_EQ(anchors.value(QStringLiteral("Ostatni")), 3);
    EXPECT_FALSE(anchors.contains(QStringLiteral("Próba")));
    // Three record anchors and the shared one; the anchor of the failed try is not counted.
    EXPECT_EQ(anchors.size(), 4);
}

TEST(KeepTogether, ARecordTallerThanAPageRunsOnWhereItStarts)
{
    KeepReport k;
    // At 92 mm the record is higher than the 80 mm of any page, so moving it would gain nothing.
    // Below its 20 mm of titles ten lines of 6 mm fill page 1, and the other two go to page 2,
    // where record 2 follows.
    k.linesPerRecord = 12; // 20 + 72 mm
    Engine engine(k.r);
    ASSERT_TRUE(engine.prepare());
    const auto texts = pageTexts(engine.prepared());
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].mid(0, 3), QStringList({ "Rekord 1", "Opis 1", "1.1" }));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Rekord 2"))); // starts below the end of record 1
    EXPECT_FALSE(texts[1].startsWith(QStringLiteral("Rekord 2")));
}

TEST(KeepTogether, TheLastRecordTakesTheFooterWithItWhenKeepFooterIsSet)
{
    for (bool keepFooter : { true, false }) {
        SCOPED_TRACE(keepFooter);
        KeepReport k;
        k.linesPerRecord = 2; // 32 mm a record: two fit, the 20 mm footer does not
        // Takes out the three records of the constructor. Two of 32 mm use 64 mm, and the 20 mm
        // footer would end at 84, past the 80 that fit.
        k.records.clear();
        k.records.appendRow({ 1 });
        k.records.appendRow({ 2 });
        // The first footer after the lines is theirs; the next one is the records'.
        band(k.r, k.r.pages().front().get(), BandType::Footer, QStringLiteral("LinesFooter"), 0);
        Band* footer = band(k.r, k.r.pages().front().get(), BandType::Footer, QStringLiteral("Summary"), 20);
        memo(k.r, footer, QStringLiteral("SummaryMemo"), QStringLiteral("Razem"), 20);
        // The flag sits on the record band and not on the footer: it is the last record that moves
        // to keep the footer company. Without it the footer goes to page 2 alone.
        k.r.find<Band>(QStringLiteral("Record"))->keepFooter = keepFooter;
        Engine engine(k.r);
        ASSERT_TRUE(engine.prepare());
        const auto texts = pageTexts(engine.prepared());
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].first(), keepFooter ? QStringLiteral("Rekord 2") : QStringLiteral("Razem"));
        EXPECT_EQ(texts[1].last(), QStringLiteral("Razem"));
    }
}

namespace
{

// Tables of 10 mm rows, each under a 30 mm heading (title, column titles,
// units), on sheets of 80 mm printable height.
struct TableReport {
    MemoryDataset rows { QStringLiteral("rows"), { "tbl", "n" } };
    Report r;
    Band* heading = nullptr;
    Band* row = nullptr;

    TableReport(int rowsA, int rowsB)
    {
        // The rows of a table stand together. A group starts whenever the condition's value
        // changes, so mixed rows would print a heading at each change.
        for (int n = 1; n <= rowsA; ++n)
            rows.appendRow({ QStringLiteral("A"), n });
        for (int n = 1; n <= rowsB; ++n)
            rows.appendRow({ QStringLiteral("B"), n });
        ReportPage* p = r.addPage(QStringLiteral("Page"));
        p->paperHeight = 100;
        heading = band(r, p, BandType::GroupHeader, QStringLiteral("Table"), 10);
        heading->condition = QStringLiteral("rows.\"tbl\"");
        // keepChild on the heading and again on the titles chains the three bands, so the 30 mm
        // break as one piece. The units are last in the chain and need no flag.
        heading->keepChild = true;
        memo(r, heading, QStringLiteral("TableTitle"), QStringLiteral("Tabela [rows.\"tbl\"]"), 10);
        Band* titles = band(r, p, BandType::Child, QStringLiteral("Titles"), 10);
        titles->keepChild = true;
        memo(r, titles, QStringLiteral("TitlesMemo"), QStringLiteral("lp."), 10);
        Band* units = band(r, p, BandType::Child, QStringLiteral("Units"), 10);
        // With expressions on, [V] would be evaluated as a name instead of printed as the unit it
        // is.
        memo(r, units, QStringLiteral("UnitsMemo"), QStringLiteral("[V]"), 10)->allowExpressions = false;
        heading->child = titles;
        titles->child = units;
        row = band(r, p, BandType::MasterData, QStringLiteral("Row"), 10);
        row->dataSetName = QStringLiteral("rows");
        // The default for the tests; the first one below also switches it off before preparing.
        row->keepHeader = true;
        memo(r, row, QStringLiteral("RowMemo"), QStringLiteral("[rows.\"tbl\"][rows.\"n\"]"), 10);
        r.addDataset(&rows);
    }
};

} // namespace

TEST(KeepHeader, AHeadingThatFitsButLeavesNoRoomForARowMovesWithTheRow)
{
    // Table A fills 50 mm; B's heading fits in the 30 mm left, its first row does not.
    for (bool keepHeader : { true, false }) {
        SCOPED_TRACE(keepHeader);
        TableReport t(2, 3);
        // Set before the engine runs. When table B moves whole, its 30 mm heading and three rows
        // take 60 mm and fit on page 2.
        t.row->keepHeader = keepHeader;
        Engine engine(t.r);
        ASSERT_TRUE(engine.prepare());
        const PreparedReport& out = engine.prepared();
        const auto texts = pageTexts(out);
        ASSERT_EQ(texts.size(), 2u);
        if (keepHeader) {
            EXPECT_EQ(texts[0].last(), QStringLiteral("A2"));
            EXPECT_EQ(texts[1], QStringList({ "Tabela B", "lp.", "[V]", "B1", "B2", "B3" }));
            EXPECT_NEAR(out.pages[1].find(QStringLiteral("TableTitle"))->rect.top(), mm(10), 0.05);
        } else {
            // Without the flag the heading prints in the 30 mm left, down to its units, and the
            // rows start the next page with nothing above them.
            EXPECT_EQ(texts[0].last(), QStringLiteral("[V]"));
            EXPECT_EQ(texts[1].first(), QStringLiteral("B1"));
        }
    }
}

TEST(KeepHeader, AHeadingMarkedForReprintStartsEachFurtherPageOfItsTable)
{
    for (bool reprint : { true, false }) {
        SCOPED_TRACE(reprint);
        TableReport t(2, 8); // B: heading and five rows on page 2, three rows on page 3
        t.heading->reprintOnNewPage = reprint;
        Engine engine(t.r);
        ASSERT_TRUE(engine.prepare());
        const auto texts = pageTexts(engine.prepared());
        ASSERT_EQ(texts.size(), 3u);
        // Table A's heading ended with its table: page 2 starts with B's alone.
        EXPECT_EQ(texts[1].mid(0, 4), QStringList({ "Tabela B", "lp.", "[V]", "B1" }));
        // 30 + 5 x 10 is exactly 80 mm: a row that ends on the page's last millimetre still fits,
        // and B6 is the first to go over.
        EXPECT_EQ(texts[1].last(), QStringLiteral("B5"));
        if (reprint)
            EXPECT_EQ(texts[2], QStringList({ "Tabela B", "lp.", "[V]", "B6", "B7", "B8" }));
        else
            EXPECT_EQ(texts[2], QStringList({ "B6", "B7", "B8" }));
    }
}

namespace
{

// Three pages, the second landscape with a black strip along its top edge.
void writeSamplePdf(const QString& path)
{
    QPdfWriter w(path);
    // At 72 dpi one unit is one point, so the strip's height and the text positions below are in
    // points.
    w.setResolution(72);
    w.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&w);
    for (int i = 1; i <= 3; ++i) {
        if (i > 1) {
            // Has to come before newPage(): a changed orientation applies from the next page on,
            // not to the one already begun.
            w.setPageOrientation(i == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
            w.newPage();
        }
        // Asked anew for each page, because the width changes with the orientation and the strip
        // has to reach across the landscape page.
        const QRect page = p.viewport();
        if (i == 2)
            p.fillRect(QRect(0, 0, page.width(), 60), Qt::black);
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 24));
        p.drawText(QPointF(100, 200), QStringLiteral("Strona dokumentu %1").arg(i));
    }
}

// Title and document as an attachments page has them. The file is only named here and is read
// while the report is prepared, so a damaged one shows up as an error of prepare(). The 20 mm are
// a starting height; the document is stretched over the free space of its sheet.
std::unique_ptr<Report> documentReport(const QString& file)
{
    auto r = std::make_unique<Report>();
    ReportPage* p = r->addPage(QStringLiteral("PagePictures"));
    Band* title = band(*r, p, BandType::ReportTitle, QStringLiteral("Header_PagePictures"), 10);
    memo(*r, title, QStringLiteral("Title"), QStringLiteral("Załączniki"), 10);
    Band* b = band(*r, p, BandType::MasterData, QStringLiteral("DetailData_PagePictures"), 20);
    DocumentView* doc = r->addDocument(b, QStringLiteral("Ole_PagePictures"));
    doc->align = Align::Width;
    doc->height = mm(20);
    doc->fileName = file;
    return r;
}

} // namespace

// Orientation of each page of a PDF file, read back through the renderer.
std::vector<bool> landscapePages(const QString& pdf)
{
    std::vector<bool> out;
    // Only the page's shape is compared, so a very coarse rendering is enough.
    for (const QImage& page : loadDocumentPages(pdf, 10).pages)
        out.push_back(page.width() > page.height());
    return out;
}

TEST(EmbeddedDocument, EachPdfPagePrintsOnASheetAndALandscapePageOnALandscapeSheet)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("zalacznik.pdf"));
    writeSamplePdf(pdf);
    auto r = documentReport(pdf);
    ReportPage* page = r->pages().front().get();
    Band* footer = band(*r, page, BandType::PageFooter, QStringLiteral("PageFooter"), 5);
    memo(*r, footer, QStringLiteral("PageNumberMemo"), QStringLiteral("Strona nr: [Page#]/[TotalPages]"), 5);
    Engine engine(*r);
    ASSERT_TRUE(engine.prepare()) << engine.errors().join(QLatin1Char('\n')).toStdString();
    const PreparedReport& out = engine.prepared();
    ASSERT_EQ(out.pages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const bool landscape = i == 1;
        const PreparedPage& pg = out.pages[i];
        // The sheet is turned with the page: 297 by 210 mm for the second, 210 by 297 for the
        // others.
        EXPECT_EQ(pg.size, landscape ? QSizeF(mm(297), mm(210)) : QSizeF(mm(210), mm(297)));
        const DisplayItem* d = pg.find(QStringLiteral("Ole_PagePictures"));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->image.width() > d->image.height(), landscape); // the page as it is, never turned
        // 297 mm / 25.4 x 150 gives 1754 pixels and 210 mm gives 1240. The sheet's width is the
        // same in millimetres, since the PDF pages are A4 too.
        EXPECT_NEAR(d->image.width(), landscape ? 1754 : 1240, 2); // A4 at 150 dpi
        // Across the sheet's printable width, down to the free space's end above the footer.
        EXPECT_NEAR(d->rect.width(), mm(landscape ? 277 : 190), 0.5);
        // The sheet's height less the 10 mm margin and the 5 mm footer: 210 - 15 = 195 on the
        // landscape sheet and 297 - 15 = 282 on the upright ones.
        EXPECT_NEAR(d->rect.bottom(), mm(landscape ? 195 : 282) - 1, 0.5);
        EXPECT_LE(d->imageRect.height(), d->rect.height() + 0.01);
        const DisplayItem* number = pg.find(QStringLiteral("PageNumberMemo"));
        ASSERT_NE(number, nullptr);
        EXPECT_NEAR(number->rect.bottom(), mm(landscape ? 200 : 287), 0.5);
        EXPECT_NEAR(number->rect.width(), mm(landscape ? 277 : 190), 0.5);
        // The total reads 3 on the first page already, though the document's other pages are laid
        // out after it, so the number is filled in with the final count.
        EXPECT_EQ(number->text, QStringLiteral("Strona nr: %1/3").arg(i + 1));
    }
    // Upright: the strip along the landscape page's top is still at the top.
    const QImage wide = out.pages[1].find(QStringLiteral("Ole_PagePictures"))->image;
    // The strip is 60 points deep, which at 150 dpi is 60 / 72 x 150 = 125 pixels, so row 80 lies
    // in it. Had the page been turned upside down, the lower sample would be the dark one.
    EXPECT_LT(qGray(wide.pixel(wide.width() / 2, 80)), 60);
    EXPECT_GT(qGray(wide.pixel(wide.width() / 2, wide.height() - 80)), 200);
    test::expectGolden(test::golden("document_pages.txt"), dumpPages(out));
    // One picture for each document page in the RTF as well.
    EXPECT_EQ(rtfOfReport(out).count("\\pngblip"), 3);

    // The PDF and a printer take each page's orientation.
    const std::vector<bool> expected { false, true, false };
    const QString written = dir.filePath(QStringLiteral("raport.pdf"));
    ASSERT_TRUE(engine.exportPdf(written));
    EXPECT_EQ(landscapePages(written), expected);
    const QString printed = dir.filePath(QStringLiteral("drukarka.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a PDF needs no device, and the orientation can be read back from the file as for
    // the export.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    ASSERT_TRUE(engine.print(printer));
    EXPECT_EQ(landscapePages(printed), expected);
}

TEST(EmbeddedDocument, AHandlerTurnsTheSheetInPlaceOrStartsATurnedOne)
{
    // A landscape request on a sheet that holds only its header turns that
    // sheet; after printed content it starts a new one; the next page break
    // goes back to portrait.
    MemoryDataset rows(QStringLiteral("rows"), { "wide" });
    for (int wide : { 1, 0, 1 })
        rows.appendRow({ wide });
    Report r;
    r.addDataset(&rows);
    ReportPage* p = r.addPage(QStringLiteral("Page"));
    Band* header = band(r, p, BandType::PageHeader, QStringLiteral("Header"), 10);
    memo(r, header, QStringLiteral("HeaderMemo"), QStringLiteral("Nagłówek"), 10);
    Band* data = band(r, p, BandType::MasterData, QStringLiteral("Data"), 20);
    data->dataSetName = QStringLiteral("rows");
    // Each row asks for a sheet of its own, so the break comes from the band and the handler only
    // has to choose the orientation.
    data->startNewPage = true;
    memo(r, data, QStringLiteral("Row"), QStringLiteral("[rows.\"wide\"]"), 20);
    data->onBeforePrint = [&rows](Engine& e, ReportObject&) {
        if (rows.value(QStringLiteral("wide")).value_or(0).toInt() == 1)
            e.newSheet(true);
    };
    Engine engine(r);
    ASSERT_TRUE(engine.prepare()) << engine.errors().join(QLatin1Char('\n')).toStdString();
    const PreparedReport& out = engine.prepared();
    // Three rows and three sheets: turning a sheet leaves no spare one behind that holds just the
    // header.
    ASSERT_EQ(out.pages.size(), 3u);
    const std::vector<bool> expected { true, false, true };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out.pages[i].size.width() > out.pages[i].size.height(), expected[i]);
        EXPECT_EQ(out.pages[i].texts(), QStringList({ "Nagłówek", expected[i] ? "1" : "0" }));
        // The header is laid out for the sheet as it ends up, 297 - 20 = 277 mm wide when turned,
        // even where it was already there before the turn.
        EXPECT_NEAR(out.pages[i].find(QStringLiteral("HeaderMemo"))->rect.width(), mm(expected[i] ? 277 : 190), 0.5);
    }
}

TEST(EmbeddedDocument, ADamagedPdfGivesTheNoticePictureAndOneError)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("uszkodzony.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first bytes say PDF but no page can be read from the rest, so the failure comes from
    // loading the content and not from the file's type.
    f.write("%PDF-1.4\n1 0 obj << /Type /Catalog >> garbage\n%%EOF\n");
    f.close();
    auto r = documentReport(pdf);
    Engine engine(*r);
    EXPECT_FALSE(engine.prepare());
    ASSERT_EQ(engine.errors().size(), 1);
    EXPECT_TRUE(engine.errors().first().contains(pdf)) << engine.errors().first().toStdString();
    // prepare() answers false and still leaves a page, so the report can be shown with the notice
    // where the document would be.
    ASSERT_EQ(engine.prepared().pages.size(), 1u);
    const DisplayItem* d = engine.prepared().pages[0].find(QStringLiteral("Ole_PagePictures"));
    ASSERT_NE(d, nullptr);
    // The pale yellow ground near the top edge belongs to the notice picture, which shows that the
    // view was not left empty.
    EXPECT_EQ(d->image.pixel(d->image.width() / 2, 5), qRgb(255, 255, 160));
}

TEST(EndOfDocument, RunsOnceAfterSuccessAStopAndAnError)
{
    enum class Outcome { Success, Stop, Error };
    for (Outcome outcome : { Outcome::Success, Outcome::Stop, Outcome::Error }) {
        SCOPED_TRACE(int(outcome));
        KeepReport k;
        // Record 1 alone runs past page 1, so there is a line on page 2 for the error case to fail
        // at.
        k.linesPerRecord = 12;
        int ends = 0, pagesAtEnd = -1;
        k.r.events.endDoc = [&](Engine& e) {
            ++ends;
            // Asks the engine from inside the event: a number above 0 shows that its page state is
            // still there when the event runs, also after a stop or an error.
            pagesAtEnd = e.pageNo();
        };
        // False asks the engine to stop. In the other two cases the steps go through and the run
        // ends by itself or by the exception.
        k.r.events.progressStep = [&] { return outcome != Outcome::Stop; };
        if (outcome == Outcome::Error) {
            k.r.find<Band>(QStringLiteral("Lines"))->onBeforePrint = [](Engine& e, ReportObject&) {
                if (e.pageNo() == 2)
                    throw std::runtime_error("brak danych");
            };
        }
        Engine engine(k.r);
        const bool ok = engine.prepare();
        EXPECT_EQ(ok, outcome == Outcome::Success);
        EXPECT_EQ(ends, 1);
        EXPECT_GT(pagesAtEnd, 0);
        if (outcome == Outcome::Error) {
            // The exception does not leave prepare(): its text becomes the only error, behind a
            // fixed prefix.
            EXPECT_EQ(engine.errors(), QStringList { QStringLiteral("Błąd raportowania: brak danych") });
        }
    }
}

TEST(UserText, UnknownBracketsPrintLiterallyWithoutAnError)
{
    MemoryDataset prot(QStringLiteral("Protokół"), { "number_calc" });
    prot.appendRow({ QStringLiteral("7/2024") });
    // Lets the text use Numer for the column number_calc, so the first bracket tests a lookup
    // through an alias.
    prot.setAlias(QStringLiteral("number_calc"), QStringLiteral("Numer"));
    // Brackets that can be worked out (a field, the page number, a variable) are mixed with an
    // unknown name, a missing field, a broken expression and an unknown function, so one bad
    // bracket must not spoil the others.
    const QString text = QStringLiteral("Nr [Protokół.\"Numer\"], [Nieznane], [Protokół.\"Brak\"], [1 +], "
                                        "[Foo(1)], strona [Page#], [<Znana>]");
    for (bool user : { true, false }) {
        SCOPED_TRACE(user);
        Report r;
        r.setVariable(QStringLiteral("Znana"), QStringLiteral("tak"));
        ReportPage* p = r.addPage(QStringLiteral("Page"));
        Band* b = band(r, p, BandType::ReportTitle, QStringLiteral("Title"), 10);
        RichView* rich = r.addRich(b, QStringLiteral("DocRich"));
        rich->align = Align::Width;
        rich->height = mm(10);
        // The flag decides what a bad bracket means: in a user's text it prints as typed, while in
        // a template it is an error.
        rich->userText = user;
        rich->document()->setPlainText(text);
        r.addDataset(&prot);
        Engine engine(r);
        const bool ok = engine.prepare();
        // Read before the result is looked at; the page is there in both cases, also when
        // prepare() fails.
        const QString printed = engine.prepared().pages.at(0).find(QStringLiteral("DocRich"))->text;
        if (user) {
            EXPECT_TRUE(ok) << engine.errors().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(printed,
                QStringLiteral("Nr 7/2024, [Nieznane], [Protokół.\"Brak\"], [1 +], [Foo(1)], strona 1, tak"));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_GE(engine.errors().size(), 3);
        }
    }
}

TEST(RichViewLoading, ReadsBytesStreamsAndFilesAndIgnoresObjectsAndLinkedPictures)
{
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0 Przed "
                           "{\\object\\objemb{\\*\\objclass Word.Document.8}{\\*\\objdata 0105}"
                           "{\\result {\\pict\\pngblip 89504e47}}}"
                           "{\\field{\\*\\fldinst INCLUDEPICTURE \"c:\\\\\\\\x.png\" \\\\d}{\\fldrslt "
                           "{\\pict\\pngblip 89504e47}}}"
                           " po \\u321?\\'f3d\\'9f\\par}";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dokument.rtf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf);
    f.close();
    for (int source = 0; source < 3; ++source) {
        SCOPED_TRACE(source);
        RichView view;
        QBuffer buffer;
        // The buffer is passed on without being opened, so the loader has to cope with a closed
        // device.
        buffer.setData(rtf);
        const RtfResult result = source == 0 ? view.loadRtf(rtf)
            : source == 1                    ? view.loadRtf(buffer)
                                             : view.loadFromFile(path);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        // simplified() turns the spaces left on both sides of the dropped parts into one, so the
        // check does not depend on how many remain.
        EXPECT_EQ(view.document()->toPlainText().simplified(), QStringLiteral("Przed po Łódź"));
        // A picture in a text document is a fragment with an image format, so going through all
        // fragments finds one that the plain text would not clearly show.
        for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                EXPECT_FALSE(it.fragment().charFormat().isImageFormat());
    }
    RichView view;
    view.document()->setPlainText(QStringLiteral("bez zmian"));
    const RtfResult missing = view.loadFromFile(dir.filePath(QStringLiteral("brak.rtf")));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());
    // A failed load must leave the earlier text alone, so the view may be cleared only once the
    // file could be read.
    EXPECT_EQ(view.document()->toPlainText(), QStringLiteral("bez zmian"));
}
