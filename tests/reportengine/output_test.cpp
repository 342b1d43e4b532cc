// Output of prepared pages: XLSX and RTF exports read back, the safe
// writing of export files, printing with a range and copies, the dotted
// right tab of rich texts in the PDF and the layout dump of the sample.

#include "reportengine/engine.h"
#include "reportengine/layoutdump.h"
#include "reportengine/printoptions.h"
#include "reportengine/reportexport.h"
#include "reportengine/rtfexport.h"
#include "reportengine/xlsxexport.h"
#include "richtext/rtf.h"

#include "golden.h"
#include "printers.h"
#include "programoutput.h"
#include "samplereport.h"
#include "scriptedprompt.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

using namespace vorlix;
using namespace vorlix::report;
using namespace vorlix::report::sample;

namespace
{

// Exports and prints prepared report pages, then checks the result by reading the files back. The
// fixture binds sample data to the sample template and prepares it afresh for each of its tests,
// which write into a temporary folder and share a counter of the after-print event. Tests that
// need exact sizes build one page by hand instead, and two of them shift or widen its third item
// before writing it. XLSX parts are unpacked with unzip and PDF text is taken with pdfinfo and
// pdftotext, so those programs have to be on the machine.
class Output : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmpl = sampleTemplate();
        data.bind(*tmpl);
        // The handler captures the fixture, so the counter rises each time the report fires the
        // event. Preparing must leave it at 0, which the printing test relies on.
        tmpl->events.afterPrintReport = [this] { ++afterPrint; };
        engine = std::make_unique<Engine>(*tmpl);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reads pages
        // that were not prepared. The count of three is fixed here because the tests look for
        // "Strona 1/3" to "Strona 3/3".
        ASSERT_TRUE(engine->prepare());
        ASSERT_EQ(engine->prepared().pages.size(), 3u);
    }

    QString file(const QString& name) const { return dir.filePath(name); }

    // Members are destroyed in reverse order: the engine goes first, then the report it was built
    // on, then the data bound to that report. Keep this declaration order when adding members.
    SampleData data;
    std::unique_ptr<Report> tmpl;
    std::unique_ptr<Engine> engine;
    QTemporaryDir dir;
    int afterPrint = 0;
};

// Read with the unzip tool: QuaZip carries its own copy of the zip functions
// under the names libxlsxwriter calls, so the two cannot share a process.
QByteArray zipEntry(const QString& zip, const QString& entry)
{
    // With -p unzip writes the entry's bytes to standard output, so nothing is unpacked into a
    // folder.
    return test::ProgramOutput(QStringLiteral("unzip"), { QStringLiteral("-p"), zip, entry });
}

// Cell texts of the first sheet by (row, column), both 0-based.
std::map<std::pair<int, int>, QString> sheetCells(const QString& xlsx)
{
    // A string cell in XLSX holds an index into this table, so the table has to be read in full
    // and in file order before the sheet.
    QStringList shared;
    QXmlStreamReader s(zipEntry(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    while (!s.atEnd()) {
        s.readNext();
        // One entry may be split into several text runs. The text is cleared at the start of "si",
        // gathered from each "t" and stored at its end, so the list position equals the index the
        // cells use.
        if (s.isStartElement() && s.name() == QLatin1String("si"))
            current.clear();
        else if (s.isStartElement() && s.name() == QLatin1String("t"))
            current += s.readElementText();
        else if (s.isEndElement() && s.name() == QLatin1String("si"))
            shared << current;
    }
    std::map<std::pair<int, int>, QString> cells;
    QXmlStreamReader x(zipEntry(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    // Both values outlive the loop step: they are set at the cell's start tag and used when its
    // value element comes a few tokens later.
    QString ref, type;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            type = x.attributes().value(QLatin1String("t")).toString();
        } else if (x.isStartElement() && x.name() == QLatin1String("v") && type == QLatin1String("s")) {
            // The reference splits into column letters and a row number, both counted from 1. "B3"
            // gives column 2 and row 3, stored as {2, 1}.
            const auto m = QRegularExpression(QStringLiteral("^([A-Z]+)(\\d+)$")).match(ref);
            // Column letters are a base-26 number whose digits run from 1 to 26, without a zero.
            // "AB" gives 1 * 26 + 2 = 28, which is index 27 once the count starts at 0.
            int col = 0;
            for (QChar c : m.captured(1))
                col = col * 26 + (c.unicode() - 'A' + 1);
            // Just the cells of type "s" get here, so numbers and blank cells have no key in the
            // map. An index past the table yields an empty text, not a crash.
            cells[{ m.captured(2).toInt() - 1, col - 1 }] = shared.value(x.readElementText().toInt());
        }
    }
    return cells;
}

} // namespace

TEST_F(Output, XlsxHoldsThePageTextsInCellsInReadingOrder)
{
    const QString xlsx = file(QStringLiteral("protokol.xlsx"));
    QString error;
    // The options are left at their defaults and no format is passed, so the file name's ending is
    // what tells the export which format to write.
    ASSERT_EQ(exportReport(engine->prepared(), xlsx, {}, &error), ExportResult::Done) << error.toStdString();
    const auto cells = sheetCells(xlsx);
    QStringList order;
    std::map<QString, std::pair<int, int>> where;
    // The map is sorted by row and then by column, so walking it gives the reading order directly.
    // For a text that occurs more than once, emplace keeps the first place.
    for (const auto& [rc, text] : cells) {
        order << text;
        where.emplace(text, rc);
    }
    // Compares first occurrences. A text that is absent has index -1 and fails the check too, so a
    // lost cell cannot pass as a well-ordered one.
    auto before = [&](const char* a, const char* b) {
        const qsizetype ia = order.indexOf(QString::fromUtf8(a)), ib = order.indexOf(QString::fromUtf8(b));
        EXPECT_TRUE(ia >= 0 && ib >= 0 && ia < ib) << a << " before " << b;
    };
    for (const auto& [a, b] : std::vector<std::pair<const char*, const char*>> {
             { "Zakład Testowy Sp. z o.o.", "Protokół nr 7/2024" }, { "Protokół nr 7/2024", "Grupa A" },
             { "Grupa A", "Obwód 1" }, { "Obwód 1", "Obwód 2" }, { "Obwód 30", "Koniec grupy A" },
             { "Gniazdo 7", "Strona 1/3" }, { "Strona 1/3", "Gniazdo 8" },
             { "Gniazdo 15", "Ewa Zielińska\n.......\npodpis" }, { "Strona 2/3", "Strona 3/3" } })
        before(a, b);
    // A row's cells share a row, left to right.
    const auto lp = where.at(QStringLiteral("Obwód 2"));
    // The two texts come from different groups, so equal columns show that the groups share one
    // column grid.
    EXPECT_EQ(where.at(QStringLiteral("Gniazdo 2")).second, lp.second);
    EXPECT_LT(where.at(QStringLiteral("[MΩ]")).second, where.at(QStringLiteral("Ocena")).second + 2);
    EXPECT_GT(where.at(QStringLiteral("pozytywna")).second, lp.second);
    // Page breaks before pages 2 and 3; frames as borders; bold results.
    const QString sheet = QString::fromUtf8(zipEntry(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    // Three pages need two breaks; a break after the last page would make the count 3.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<rowBreaks count=\"2\""))) << sheet.left(300).toStdString();
    const QString styles = QString::fromUtf8(zipEntry(xlsx, QStringLiteral("xl/styles.xml")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<left style=\"thin\">")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<b/>")));
}

TEST_F(Output, RtfReadBackHoldsEachPagesTextsBetweenPageBreaks)
{
    const QString path = file(QStringLiteral("protokol.rtf"));
    QString error;
    ASSERT_EQ(exportReport(engine->prepared(), path, {}, &error), ExportResult::Done) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    // Frames are placed from the edges of the page, horizontally and vertically, not from the
    // paragraph they are anchored to.
    EXPECT_TRUE(rtf.contains("\\phpg\\pvpg\\posx"));
    // Frames grow with their text: their height is a least height, never an exact one.
    EXPECT_FALSE(rtf.contains("\\absh-"));
    // Reading the file back with the program's own RTF reader lets the test look at blocks and
    // page breaks instead of raw control words.
    QTextDocument doc;
    ASSERT_TRUE(Rtf::read(rtf, &doc).ok);
    // A page's frames come before the empty paragraph they are anchored to;
    // every anchor after the first starts a new page.
    QStringList pages { QString() };
    // The loop gathers non-empty blocks into the last entry of the list; an empty block closes
    // that page and opens the next entry.
    int breaks = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.text().isEmpty()) {
            pages.last() += b.text() + QLatin1Char('\n');
            continue;
        }
        const bool newPage = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        // At the first anchor the list has one entry, so no break is expected; at the second it
        // has two and the break must be there.
        EXPECT_EQ(newPage, pages.size() > 1) << "anchor of page " << pages.size();
        breaks += newPage;
        pages << QString();
    }
    // The third anchor opens a fourth entry with nothing after it. It must be empty and is dropped
    // before the pages are counted.
    EXPECT_TRUE(pages.last().isEmpty());
    pages.removeLast();
    EXPECT_EQ(breaks, 2);
    ASSERT_EQ(pages.size(), 3);
    const QList<QStringList> expected = {
        { "Protokół nr 7/2024", "Grupa A", "Obwód 30", "[MΩ]", "Gniazdo 7", "Strona 1/3" },
        { "Gniazdo 8", "Koniec grupy B", "Ewa Zielińska", "Uwaga nr 1:", "Strona 2/3" },
        { "Uwaga nr 100: sprawdzić połączenia.", "Strona 3/3" },
    };
    for (int p = 0; p < 3; ++p)
        for (const QString& text : expected[p])
            EXPECT_TRUE(pages[p].contains(text)) << "page " << p + 1 << ": " << text.toStdString();
    // The footer of page 2 must not slip into page 1, which the containment checks above would not
    // notice.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Strona 2/3")));
}

// A page as a word processor and a spreadsheet must take it: a ruled cell
// beside an empty one with rules of its own, and a 7 pt legend whose size
// comes only from its document's default font.
PreparedReport ruledCellsAndLegend()
{
    PreparedReport rep;
    PreparedPage page;
    page.size = QSizeF(mm(210), mm(297));
    DisplayItem cell;
    cell.kind = DisplayItem::Kind::Text;
    cell.name = QStringLiteral("Komorka");
    // The cell spans 10 to 30 mm across and 20 to 30 mm down. Its neighbour starts at 30 mm and
    // the legend at 30 mm down, so the three touch without gaps.
    cell.rect = QRectF(mm(10), mm(20), mm(20), mm(10));
    cell.frame = Frame::all();
    cell.text = QStringLiteral("Temperatura");
    cell.font = QFont(QStringLiteral("Arial"));
    cell.font.setPointSizeF(6.75);
    // The text starts a little inside the cell, so an export that places frames by the text
    // instead of the cell gives a different position.
    cell.textOrigin = QPointF(2, 3);
    cell.fragments.push_back({});
    cell.fragments.back().text = cell.text;
    cell.fragments.back().font = cell.font;
    cell.fragments.back().baseline = 7;
    page.items.push_back(cell);
    // The copy takes over font, size and text of the first cell. Text and fragments both have to
    // be cleared below, or the "empty" cell would still carry words.
    DisplayItem empty = cell;
    empty.name = QStringLiteral("Pusta");
    empty.rect.moveLeft(mm(30));
    // The second side, the top, has no rule; the RTF test expects the left, bottom and right ones.
    empty.frame = Frame { true, false, true, true };
    empty.text.clear();
    empty.fragments.clear();
    page.items.push_back(empty);
    DisplayItem legend;
    legend.kind = DisplayItem::Kind::Rich;
    legend.name = QStringLiteral("Legenda");
    legend.rect = QRectF(mm(10), mm(30), mm(190), mm(8));
    legend.doc = std::make_shared<QTextDocument>();
    // The HTML below names no size, so 7 pt is known from this default font alone. An export that
    // looks just at the fragments' own formats would miss it.
    legend.doc->setDefaultFont(QFont(QStringLiteral("Arial"), 7));
    legend.doc->setHtml(
        QStringLiteral("<p><b>Oznaczenia</b>: lp - liczba porządkowa, opis bardzo długi</p>"));
    legend.text = legend.doc->toPlainText();
    legend.docHeight = legend.rect.height();
    // The legend is the third item, and the XLSX tests reach it as items[2]. Items added before it
    // would shift that index.
    page.items.push_back(legend);
    rep.pages.push_back(page);
    return rep;
}

TEST(OfficeOutput, RtfKeepsEveryFontSizeAndRulesEveryCell)
{
    const QByteArray rtf = rtfOfReport(ruledCellsAndLegend());
    // The legend's 7 pt print in whole pixels, 9 px or 6.75 pt; RTF states
    // half points, and the one below is never wider than the printout:
    // 6.5 pt (13 half points), never the document's 10 pt. So does the cell.
    for (const char* word : { "Oznaczenia", "Temperatura" }) {
        // Matches a font size followed by the word with no space between except the one that ends
        // the control words, so the size found belongs to that very run.
        const QRegularExpression run(QStringLiteral("\\\\fs(\\d+)[^ ]* %1").arg(QLatin1String(word)));
        const auto m = run.match(QString::fromLatin1(rtf));
        ASSERT_TRUE(m.hasMatch()) << word << "\n" << rtf.toStdString();
        // 6.75 pt are 13.5 half points; RTF takes whole ones, and rounding down gives 13 where
        // rounding up would give 14, a wider text.
        EXPECT_EQ(m.captured(1), QStringLiteral("13")) << word;
    }
    EXPECT_FALSE(rtf.contains("\\fs20")) << "no run falls back to 10 pt";
    // The text's frame is the cell with its four rules; the empty cell keeps its three.
    EXPECT_TRUE(rtf.contains("\\brdrt\\brdrs\\brdrw10\\brdrl\\brdrs\\brdrw10\\brdrb\\brdrs\\brdrw10\\brdrr"));
    EXPECT_TRUE(rtf.contains("\\brdrl\\brdrs\\brdrw10\\brdrb\\brdrs\\brdrw10\\brdrr\\brdrs\\brdrw10\\plain"));
    // RTF measures in twips, 15 to a pixel at 96 dpi. The count of 2 covers the text cell and the
    // empty one, which share a top edge; the legend starts lower.
    const QByteArray cellTop = "\\posy" + QByteArray::number(qRound(mm(20) * 15));
    EXPECT_EQ(rtf.count(cellTop), 2) << "both frames stand at the cell's top, not the text's";
}

TEST(OfficeOutput, XlsxPrintsAtAScaleAndWrapsTheLegend)
{
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("arkusz.xlsx"));
    QString error;
    // A page 250 mm wide from its first edge, laid out by a spreadsheet up to a
    // tenth wider: A4 less 0.2 in on each side holds 72 % of it.
    PreparedReport wide = ruledCellsAndLegend();
    // A4 less 0.4 in is about 199.8 mm. Divided by 250 mm and by 1.1 this is 0.727, stated as 72
    // since rounding up could push the last column off the paper.
    wide.pages[0].items[2].rect.setWidth(mm(250));
    ASSERT_TRUE(writeXlsx(wide, xlsx, &error)) << error.toStdString();
    const QString sheet = QString::fromUtf8(zipEntry(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    // A scale, never "fit to pages": a height of 0 pages reads as one page elsewhere.
    EXPECT_FALSE(sheet.contains(QStringLiteral("fitToPage"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("scale=\"72\""))) << sheet.toStdString();
    const QString styles = QString::fromUtf8(zipEntry(xlsx, QStringLiteral("xl/styles.xml")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<sz val=\"6.75\"/>"))) << "the legend as printed, 9 px";
    EXPECT_TRUE(styles.contains(QStringLiteral("wrapText=\"1\""))) << styles.toStdString();
}

TEST(OfficeOutput, XlsxGapBelowATableIsARowOfItsOwn)
{
    // The legend 15 mm below the 10 mm cells: their row keeps their height
    // (37 px, 27.75 pt) and their rules, the gap is an empty row (56 px), and
    // the legend starts the third.
    PreparedReport report = ruledCellsAndLegend();
    // The cells end at 30 mm and the legend now starts at 45 mm, which leaves the 15 mm gap.
    report.pages[0].items[2].rect.moveTop(mm(45));
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("arkusz.xlsx"));
    QString error;
    ASSERT_TRUE(writeXlsx(report, xlsx, &error)) << error.toStdString();
    const QString sheet = QString::fromUtf8(zipEntry(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    QStringList heights;
    // Picks up the rows that state a height, as "number:height" with the number counted from 1.
    static const QRegularExpression row(QStringLiteral("<row r=\"(\\d+)\"[^>]* ht=\"([\\d.]+)\""));
    for (const auto& m : row.globalMatch(sheet))
        heights << m.captured(1) + QLatin1Char(':') + m.captured(2);
    // The first two rows are compared and the legend's own height is left open. 37 px * 0.75 =
    // 27.75 pt and 56 px * 0.75 = 42 pt.
    EXPECT_EQ(heights.mid(0, 2), (QStringList { "1:27.75", "2:42" })) << sheet.toStdString();
    const auto cells = sheetCells(xlsx);
    // Keys count from 0: {1, 0} is the gap in sheet row 2 and {2, 0} the legend in row 3. The next
    // check is fatal because at() throws on a missing key.
    EXPECT_EQ(cells.count({ 1, 0 }), 0u);
    ASSERT_EQ(cells.count({ 2, 0 }), 1u) << sheet.toStdString();
    EXPECT_TRUE(cells.at({ 2, 0 }).startsWith(QStringLiteral("Oznaczenia")));
}

TEST_F(Output, AnExportNeverLosesTheFileThatWasThere)
{
    const QString path = file(QStringLiteral("istniejacy.rtf"));
    auto writeOld = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("stary");
    };
    auto content = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Compares the whole folder listing, hidden files included, so a temporary file left behind by
    // an export shows up as an extra name.
    auto onlyTheTarget = [&] {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)
            == QStringList { QStringLiteral("istniejacy.rtf") };
    };
    writeOld();
    QString error;
    {
        // Each case has a prompt of its own in its own scope, so an answer meant for one export is
        // not there for the next.
        test::ScriptedPrompt prompt;
        prompt.expectAsk(QStringLiteral("już istnieje"), Prompt::No);
        EXPECT_EQ(exportReport(engine->prepared(), path, {}, &error), ExportResult::Cancelled);
        EXPECT_EQ(content(), QByteArray("stary"));
    }
    {
        test::ScriptedPrompt prompt; // a batch never asks
        // Neither replacing nor asking is possible here, so the existing file turns into an error
        // that the caller gets as text.
        ExportOptions batch;
        batch.batch = true;
        EXPECT_EQ(exportReport(engine->prepared(), path, batch, &error), ExportResult::Failed);
        EXPECT_TRUE(error.contains(QStringLiteral("już istnieje")));
        EXPECT_EQ(content(), QByteArray("stary"));
    }
    {
        // A failing write leaves the old file and no temporary one.
        const QString pdf = file(QStringLiteral("istniejacy.pdf"));
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stary");
        old.close();
        test::ScriptedPrompt prompt;
        prompt.expectAsk(QStringLiteral("już istnieje"), Prompt::Yes);
        // The question is answered with Yes, so the refusal comes from the export itself: a report
        // without pages cannot be written as a PDF.
        EXPECT_EQ(exportReport(PreparedReport {}, pdf, {}, &error), ExportResult::Failed);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("stary"));
        old.close();
        // This second file has to go before the folder is checked, as the check accepts one name
        // only.
        old.remove();
        EXPECT_TRUE(onlyTheTarget());
    }
    {
        test::ScriptedPrompt prompt;
        prompt.expectAsk(QStringLiteral("już istnieje"), Prompt::Yes);
        EXPECT_EQ(exportReport(engine->prepared(), path, {}, &error), ExportResult::Done);
        EXPECT_TRUE(content().startsWith("{\\rtf1"));
        EXPECT_TRUE(onlyTheTarget());
    }
}

TEST_F(Output, AnExportHasTheUsersNormalPermissions)
{
    // A new file: what any new file of the user gets (never the owner-only
    // mode of the temporary file it was written as).
    const mode_t mask = ::umask(0022);
    const QString pdf = file(QStringLiteral("nowy.pdf"));
    QString error;
    ASSERT_EQ(exportReport(engine->prepared(), pdf, {}, &error), ExportResult::Done) << error.toStdString();
    // Qt's hex digits stand for owner, current user, group and others. 0x6644 is therefore read
    // and write for the first two and read for the rest.
    EXPECT_EQ(QFileInfo(pdf).permissions(), QFileDevice::Permissions(0x6644));
    // A replaced file keeps its own.
    ASSERT_TRUE(QFile::setPermissions(pdf, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::ReadUser | QFileDevice::WriteUser));
    ExportOptions replace;
    // Replacing is allowed up front, so the export goes ahead without a question; no prompt is
    // scripted in this test.
    replace.replace = true;
    ASSERT_EQ(exportReport(engine->prepared(), pdf, replace, &error), ExportResult::Done) << error.toStdString();
    // The last digit is 0, where a new file would have 4: the rights were taken from the file that
    // was replaced.
    EXPECT_EQ(QFileInfo(pdf).permissions(), QFileDevice::Permissions(0x6640));
    ::umask(mask);
}

TEST_F(Output, PrintingHonoursRangeCopiesAndCollationAndFiresAfterPrintOnce)
{
    struct Case {
        const char* range;
        int copies;
        bool collate;
        QStringList pages; // the page numbers printed, in order
    };
    // Collated copies repeat the whole range, the others repeat each page in turn. An empty range
    // means all pages, and "3-9" is cut at the last of the three.
    const Case cases[] = {
        { "2-3", 2, true, { "2", "3", "2", "3" } },
        { "2-3", 2, false, { "2", "2", "3", "3" } },
        { "", 1, true, { "1", "2", "3" } },
        { "3-9", 1, true, { "3" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        // Set back for each case, so the check below counts the events of one print and not a
        // running total.
        afterPrint = 0;
        const QString pdf = file(QStringLiteral("druk.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        PrintOptions options;
        options.pageRange = QString::fromLatin1(c.range);
        options.copies = c.copies;
        options.collate = c.collate;
        QString error;
        ASSERT_TRUE(engine->print(printer, options, QStringLiteral("VORLIX+ Protokół nr 7/2024"), &error))
            << error.toStdString();
        EXPECT_EQ(afterPrint, 1);
        const QString info = test::ProgramText(QStringLiteral("pdfinfo"), { pdf });
        // Copies are pages of their own in the PDF: pages 2 and 3 printed twice make 4.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pages.size()))))
            << info.toStdString();
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Title:\\s+VORLIX\\+ Protokół nr 7/2024"))));
        QStringList printed;
        const QString text = test::ProgramText(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
        // The footer carries the number of the prepared page, so the matches show which pages were
        // printed and in what order.
        for (const auto& m : QRegularExpression(QStringLiteral("Strona (\\d)/3")).globalMatch(text))
            printed << m.captured(1);
        EXPECT_EQ(printed, c.pages);
    }
    afterPrint = 0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file(QStringLiteral("zly.pdf")));
    PrintOptions wrong;
    // Unlike "3-9", this range starts past the last page, so nothing is left to print and the call
    // fails with the range named in the error.
    wrong.pageRange = QStringLiteral("4-5");
    QString error;
    EXPECT_FALSE(engine->print(printer, wrong, {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("4-5")));
    EXPECT_EQ(afterPrint, 0); // nor does a preparation or preview alone
}

TEST(PageRange, AcceptsARangeOrOnePage)
{
    // Users count pages from 1 and the result holds indexes from 0: "2 - 4" gives 1, 2, 3. Spaces
    // around the numbers are ignored.
    EXPECT_EQ(pagesOfRange(QStringLiteral(" 2 - 4 "), 5), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(pagesOfRange(QStringLiteral("5"), 5), (std::vector<int> { 4 }));
    EXPECT_EQ(pagesOfRange(QString(), 2), (std::vector<int> { 0, 1 }));
    // Refused in turn: a start below 1, a reversed range, a page past the end, letters, a list and
    // a range without a start.
    for (const char* bad : { "0-2", "3-2", "6", "a-b", "1,3", "-2" }) {
        QString error;
        EXPECT_FALSE(pagesOfRange(QString::fromLatin1(bad), 5, &error)) << bad;
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(RichTabs, ARightTabWithDotsEndsThePageNumberAtTheStop)
{
    Report r;
    ReportPage* p = r.addPage(QStringLiteral("Page"));
    Band* b = r.addBand(p, BandType::ReportTitle, QStringLiteral("Title"));
    b->height = cm(2);
    RichView* toc = r.addRich(b, QStringLiteral("TOCRich"));
    toc->align = Align::Width;
    toc->height = cm(2);
    const RtfResult read
        = toc->loadRtf("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\pard\\tldot\\tqr\\tx9922"
                       "\\f0\\fs20 Wyniki pomiar\\u243?w\\tab 17\\par}");
    ASSERT_TRUE(read.ok);
    Engine engine(r);
    ASSERT_TRUE(engine.prepare());
    QTemporaryDir dir;
    // Setting KEEP_PDF to a path writes the PDF there, where it outlives the temporary folder and
    // can be looked at.
    const QString pdf = qEnvironmentVariableIsSet("KEEP_PDF") ? qEnvironmentVariable("KEEP_PDF")
                                                              : dir.filePath(QStringLiteral("spis.pdf"));
    ASSERT_TRUE(engine.exportPdf(pdf));
    // With -bbox the tool lists each word with its box in points, which is what the positions
    // below are measured in.
    const QString html
        = test::ProgramText(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    struct Word {
        double xMin, xMax;
        QString text;
    };
    std::vector<Word> words;
    for (const auto& m :
        QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" "
                                          "yMax=\"[\\d.]+\">([^<]*)</word>"))
            .globalMatch(html))
        words.push_back({ m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3) });
    auto find = [&](auto pred) { return std::find_if(words.begin(), words.end(), pred); };
    const auto title = find([](const Word& w) { return w.text == QStringLiteral("pomiarów"); });
    const auto number = find([](const Word& w) { return w.text == QStringLiteral("17"); });
    const auto dots = find([](const Word& w) { return w.text.startsWith(QStringLiteral("....")); });
    // Has to be fatal: the checks below dereference all three iterators, and one at the end points
    // to no word.
    ASSERT_TRUE(title != words.end() && number != words.end() && dots != words.end()) << html.toStdString();
    const double pt = 72.0 / 25.4;
    // The stop: left margin, the view's gap of 2 units, 9922 twips.
    const double stop = (10 + 2 / fr1mm + 9922 / 1440.0 * 25.4) * pt;
    // The right edge of the number is compared, because a right tab ends its text at the stop. The
    // tolerance is 1 mm.
    EXPECT_NEAR(number->xMax, stop, 1 * pt);
    EXPECT_GT(dots->xMin, title->xMax);
    EXPECT_LT(dots->xMax, number->xMin);
    EXPECT_GT(dots->xMax - dots->xMin, 100 * pt); // the dots fill the gap
}

TEST(LayoutDump, SampleTemplateAfterDocking)
{
    SampleData data;
    auto tmpl = sampleTemplate();
    data.bind(*tmpl);
    Engine engine(*tmpl);
    // The engine is handed over without a prepare() call, so the dump describes the template's
    // layout and not finished pages. The data is bound beforehand, as in the fixture.
    test::expectGolden(QStringLiteral(VORLIX_GOLDEN_DIR "/sample_layout.txt"), dumpLayout(engine));
}
