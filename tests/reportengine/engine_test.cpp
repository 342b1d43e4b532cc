/*
 * Builds report templates in memory, runs them through Engine and compares the texts, rectangles
 * and counts that come out, along with the datasets, printing and preview around that run.
 * Typically a test adds pages, bands and views to a Report, registers datasets by address, hangs
 * lambdas on its events, calls prepare() and reads prepared(). The engine works on a copy of the
 * template: handlers reach that copy through e.report() or the ReportObject they are handed, so
 * their changes end with the run. The datasets are locals and are not copied with the template, so
 * they have to outlive their use by the engine. The expected positions rest on a 210 x 297 mm page
 * with a 10 mm top margin.
 */
#include "reportengine/engine.h"
#include "reportengine/previewmodel.h"
#include "reportengine/reportdataset.h"
#include "richtext/rtf.h"
#include "scriptedprompt.h"

#include "printers.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace vorlix::report;

namespace
{

// Only the template is built here. The caller has to register a dataset named "items" with a
// "name" field, or the band has no rows to run over.
std::unique_ptr<Report> listReport()
{
    auto r = std::make_unique<Report>();
    ReportPage* page = r->addPage(QStringLiteral("Page"));
    Band* data = r->addBand(page, BandType::MasterData, QStringLiteral("Data"));
    data->dataSetName = QStringLiteral("items");
    data->height = cm(1);
    MemoView* m = r->addMemo(data, QStringLiteral("Name"));
    m->width = cm(8);
    m->height = cm(1);
    m->text = QStringLiteral("[items.\"name\"]");
    MemoView* mark = r->addMemo(data, QStringLiteral("Mark"));
    mark->left = cm(9);
    mark->width = cm(3);
    mark->height = cm(1);
    mark->text = QStringLiteral("pilne");
    return r;
}

// Walks the pages in order and the items in their order on each page, so the list shows print
// order. A memo that was hidden for a row leaves no entry, rather than an empty one.
QStringList textsOf(const PreparedReport& prepared, const QString& name)
{
    QStringList out;
    for (const auto& p : prepared.pages)
        for (const auto& d : p.items)
            if (d.name == name)
                out << d.text;
    return out;
}

} // namespace

// Runs two engines from one template, with handlers that add a memo, hide a memo and count in a
// variable. If any of that reached the template, the second run would show it.
TEST(Engine, TwoPreparationsOfOneTemplateShareNothing)
{
    auto tmpl = listReport();
    MemoryDataset items(QStringLiteral("items"), { "name", "urgent" });
    items.appendRow({ QStringLiteral("Rozdzielnica"), 1 });
    items.appendRow({ QStringLiteral("Oprawa"), 0 });
    tmpl->addDataset(&items);
    tmpl->doublePass = false;
    // Each run adds a column on its working copy and hides a memo from its data.
    tmpl->events.beginDoc = [](Engine& e) {
        // This is the run's working copy, so adding "Added" in both runs does not clash with the
        // rule that names are unique.
        Report& r = e.report();
        MemoView* added = r.addMemo(r.find<Band>(QStringLiteral("Data")), QStringLiteral("Added"));
        // ASSERT_NE returns from the lambda only: the test would go on, with the failure recorded.
        ASSERT_NE(added, nullptr);
        added->left = cm(13);
        added->width = cm(2);
        added->height = cm(1);
        added->text = QStringLiteral("[Line#]");
        // A variable not yet set counts as 0, so each run should end with 1. A value of 2 after
        // the second run would mean that the first had written to the template.
        e.report().setVariable(QStringLiteral("Run"), e.report().variable(QStringLiteral("Run")).toInt() + 1);
    };
    // The handler only ever hides and never shows again. With urgent 1 and then 0, Mark prints for
    // the first row and stays hidden from the second on, in that run's copy.
    tmpl->find<MemoView>(QStringLiteral("Mark"))->onBeforePrint = [](Engine& e, ReportObject& o) {
        if (e.evaluate(QStringLiteral("<items.\"urgent\"> == 0")).toBool())
            o.visible = false;
    };

    Engine first(*tmpl);
    ASSERT_TRUE(first.prepare());
    EXPECT_EQ(textsOf(first.prepared(), QStringLiteral("Name")),
        QStringList({ QStringLiteral("Rozdzielnica"), QStringLiteral("Oprawa") }));
    EXPECT_EQ(textsOf(first.prepared(), QStringLiteral("Added")), QStringList({ "1", "2" }));
    EXPECT_EQ(textsOf(first.prepared(), QStringLiteral("Mark")), QStringList({ "pilne" }));

    // The same dataset object stays registered and is merely refilled, so the second run reads the
    // new row without another addDataset.
    items.clear();
    items.appendRow({ QStringLiteral("Gniazdo"), 1 });
    Engine second(*tmpl);
    ASSERT_TRUE(second.prepare());
    EXPECT_EQ(textsOf(second.prepared(), QStringLiteral("Name")), QStringList({ QStringLiteral("Gniazdo") }));
    EXPECT_EQ(textsOf(second.prepared(), QStringLiteral("Added")), QStringList({ "1" }));
    // The memo the first run hid prints again; the run counter starts afresh.
    EXPECT_EQ(textsOf(second.prepared(), QStringLiteral("Mark")), QStringList({ "pilne" }));
    EXPECT_EQ(second.report().variable(QStringLiteral("Run")).toInt(), 1);
    EXPECT_EQ(tmpl->findObject(QStringLiteral("Added")), nullptr);
    EXPECT_TRUE(tmpl->findObject(QStringLiteral("Mark"))->visible);
    // The first run's pages are its own.
    EXPECT_EQ(textsOf(first.prepared(), QStringLiteral("Name")).size(), 2);
}

// Object names share one space across pages, bands and views, compared without case. A clash or a
// missing parent makes the add call return null and leaves the band as it was.
TEST(Engine, NamesAreUniqueAndFoundWithoutRegardToCase)
{
    Report r;
    ReportPage* page = r.addPage(QStringLiteral("Page"));
    Band* band = r.addBand(page, BandType::ReportTitle, QStringLiteral("Title"));
    ASSERT_NE(r.addMemo(band, QStringLiteral("INSP_Lp_Data_MemoView")), nullptr);
    EXPECT_EQ(r.addMemo(band, QStringLiteral("insp_lp_data_memoview")), nullptr);
    EXPECT_EQ(r.addBand(page, BandType::Child, QStringLiteral("TITLE")), nullptr);
    EXPECT_EQ(r.addMemo(nullptr, QStringLiteral("Free")), nullptr);
    EXPECT_EQ(band->views.size(), 1u);
    EXPECT_NE(r.find<MemoView>(QStringLiteral("Insp_LP_Data_MemoView")), nullptr);
    // The name exists but belongs to a memo, so a lookup for a Band gives null instead of an
    // object of the wrong type.
    EXPECT_EQ(r.find<Band>(QStringLiteral("INSP_Lp_Data_MemoView")), nullptr);
}

// Covers the order in which a name is resolved, and what unknown names do: they print as empty
// text, make prepare() return false and are listed in errors(), while the pages are still
// produced.
TEST(Engine, ValuesComeFromTheHostThenTheDeclaredVariablesAndMissingNamesAreCollected)
{
    Report r;
    ReportPage* page = r.addPage(QStringLiteral("Page"));
    Band* band = r.addBand(page, BandType::ReportTitle, QStringLiteral("Title"));
    band->height = cm(1);
    MemoView* m = r.addMemo(band, QStringLiteral("Text"));
    m->width = cm(15);
    m->height = cm(1);
    // Six values with five separators. The three unknown ones come last, which is why the expected
    // text ends in three bars with nothing between them.
    m->text = QStringLiteral(
        "[ResultNo]|[PrintTOC]|[FormatValueUnit(0.0015, \"Ω\")]|[Nic]|[items.\"brak\"]|[Nic]");
    MemoryDataset items(QStringLiteral("items"), { "name" });
    r.addDataset(&items);
    r.setVariable(QStringLiteral("PrintTOC"), 1);
    // Declared as well as answered by getValue below, to show that the host's answer wins over the
    // template's value.
    r.setVariable(QStringLiteral("ResultNo"), QStringLiteral("z szablonu"));
    r.events.getValue = [](const QString& name) -> std::optional<QVariant> {
        if (name == QLatin1String("ResultNo"))
            return QStringLiteral("negatywna");
        // An empty optional means the host does not know the name, and the search goes on to the
        // declared variables. That is how PrintTOC comes out as 1.
        return std::nullopt;
    };
    r.registerFunction(QStringLiteral("FormatValueUnit"), [](Engine&, const QVariantList& a) {
        // For 0.0015 and "Ω" this gives 0.0015 * 1000 = 1.5, hence "1.5 mΩ".
        return QVariant(QStringLiteral("%1 m%2").arg(a[0].toDouble() * 1000).arg(a[1].toString()));
    });

    vorlix::test::ScriptedPrompt prompt; // no box while the report prepares
    Engine e(r);
    EXPECT_FALSE(e.prepare());
    EXPECT_EQ(
        e.prepared().pages.at(0).find(QStringLiteral("Text"))->text, QStringLiteral("negatywna|1|1.5 mΩ|||"));
    // "Nic" stands twice in the memo but is reported once, and the errors keep the order in which
    // the names were first met.
    EXPECT_EQ(e.errors(),
        QStringList(
            { QStringLiteral("Nieznana zmienna: Nic"), QStringLiteral("Nieznane pole: items.\"brak\"") }));
    // The notice has to be announced before reportErrors() runs, since the prompt answers from
    // what was scripted beforehand.
    prompt.expectNotice(QStringLiteral("Raport zawiera błędy"));
    e.reportErrors();
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_TRUE(
        prompt.log().join(QLatin1Char('\n')).contains(QStringLiteral("Nieznane pole: items.\"brak\"")));
}

// Counts the progress callbacks over a full run and over one that is cancelled. The report keeps
// its default of two passes here.
TEST(Engine, ProgressStepsPerPageAndStopsWhenAsked)
{
    auto tmpl = listReport();
    // At 10 cm a row, two rows fill 20 cm and a third no longer fits on a page 29.7 cm high, so 20
    // rows make 10 pages.
    tmpl->find<Band>(QStringLiteral("Data"))->height = cm(10);
    MemoryDataset items(QStringLiteral("items"), { "name", "urgent" });
    for (int i = 0; i < 20; ++i)
        items.appendRow({ QStringLiteral("Pozycja %1").arg(i), 1 });
    tmpl->addDataset(&items);
    int starts = 0, steps = 0, stops = 0, stopAfter = 1000;
    tmpl->events.progressStart = [&](const QString&, int) { ++starts; };
    // Returning false asks the engine to stop. With stopAfter at 3 the calls return true, true and
    // false; with 1000 the limit is never met.
    tmpl->events.progressStep = [&] { return ++steps < stopAfter; };
    tmpl->events.progressStop = [&] { ++stops; };

    Engine full(*tmpl);
    EXPECT_TRUE(full.prepare());
    EXPECT_EQ(full.prepared().pages.size(), 10u);
    // Start and stop frame the whole preparation, not each pass.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(steps, 20); // a step per page in each pass
    EXPECT_EQ(stops, 1);

    // The lambdas hold these counters by reference, so resetting them here is enough for the
    // second engine, which uses the same events.
    starts = steps = stops = 0;
    stopAfter = 3; // Esc on the third page
    Engine stopped(*tmpl);
    EXPECT_FALSE(stopped.prepare());
    EXPECT_TRUE(stopped.stopped());
    EXPECT_EQ(steps, 3);
    // The stop callback comes after a cancelled run too, so a host can close its progress display
    // there in both cases.
    EXPECT_EQ(stops, 1);
}

// Loads one picture per format, checks how each is scaled into a square box, then follows one of
// them into the preview image and its hint.
TEST(Engine, PicturesOfEachFormatFitTheirBox)
{
    QTemporaryDir dir;
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::blue);
    Report r;
    ReportPage* page = r.addPage(QStringLiteral("Page"));
    Band* band = r.addBand(page, BandType::ReportTitle, QStringLiteral("Title"));
    band->height = cm(4);
    int i = 0;
    for (const char* format : { "jpg", "png", "bmp", "gif" }) {
        SCOPED_TRACE(format);
        const QString file = dir.filePath(QStringLiteral("obraz.") + QLatin1String(format));
        if (QLatin1String(format) == QLatin1String("gif")) {
            // Qt reads GIF but does not write it: a 2 x 1 blue picture by hand.
            const char gif[] = "GIF89a\x02\x00\x01\x00\x80\x00\x00\x00\x00\xff\xff\xff\xff"
                               "\x2c\x00\x00\x00\x00\x02\x00\x01\x00\x00\x02\x02\x04\x0a\x00\x3b";
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The length is passed explicitly because the data holds zero bytes, and the one
            // subtracted is the terminator the compiler adds to the literal.
            f.write(gif, sizeof(gif) - 1);
        } else {
            ASSERT_TRUE(img.save(file));
        }
        PictureView* pic = r.addPicture(band, QStringLiteral("Pic%1").arg(i));
        // The name above uses i before this line raises it, so the boxes Pic0 to Pic3 stand side
        // by side at 0, 4, 8 and 12 cm.
        pic->left = cm(4 * i++);
        pic->width = cm(4);
        pic->height = cm(4);
        pic->center = true;
        ASSERT_TRUE(pic->loadFromFile(file));
        pic->hint = QStringLiteral("Rysunek w załączniku");
    }
    EXPECT_FALSE(PictureView().loadFromFile(dir.filePath(QStringLiteral("brak.png"))));
    Engine e(r);
    ASSERT_TRUE(e.prepare());
    const PreparedPage& p = e.prepared().pages.at(0);
    const DisplayItem* gif = p.find(QStringLiteral("Pic3"));
    ASSERT_NE(gif, nullptr);
    // The image keeps its own 2 x 1 pixels and only the target rectangle grows: 4 cm wide gives 2
    // cm high, so small pictures are scaled up as well as large ones down.
    EXPECT_EQ(gif->image.size(), QSize(2, 1));
    EXPECT_NEAR(gif->imageRect.height(), cm(2), 0.01);
    const DisplayItem* pic = p.find(QStringLiteral("Pic1"));
    ASSERT_NE(pic, nullptr);
    // Twice as wide as high: the full width, centred vertically.
    EXPECT_NEAR(pic->imageRect.width(), cm(4), 0.01);
    EXPECT_NEAR(pic->imageRect.height(), cm(2), 0.01);
    // Measured from the top of the picture's box, not of the page: (4 - 2) / 2 = 1 cm.
    EXPECT_NEAR(pic->imageRect.top(), cm(1), 0.01);

    // The preview gets its own copy of the prepared report, so the pointers into e.prepared()
    // above stay usable.
    PreviewModel preview(std::make_shared<PreparedReport>(e.prepared()));
    ASSERT_EQ(preview.pageCount(), 1);
    const QImage shown = preview.renderPage(0, 0.5);
    EXPECT_EQ(shown.size(), QSize(qRound(mm(210) / 2), qRound(mm(297) / 2)));
    // Page coordinates have to be multiplied by the zoom, since both the rendered image and
    // hintAt() work in zoomed units.
    const QPointF centre = pic->rect.center() * 0.5;
    EXPECT_EQ(QColor(shown.pixel(centre.toPoint())), QColor(Qt::blue));
    EXPECT_EQ(preview.hintAt(0, centre, 0.5), QStringLiteral("Rysunek w załączniku"));
    // This point lies in the page margin, outside every view, so there is no hint.
    EXPECT_EQ(preview.hintAt(0, QPointF(5, 5), 0.5), QString());
}

// A detail band follows its master by having its dataset opened again for each master row. The SQL
// value is bound by name, so a quote inside it is plain data.
TEST(Engine, SqlDetailReopenedPerMasterWithBoundValues)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("report_sql"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE meters (id INTEGER, owner TEXT, name TEXT)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO meters VALUES (1, 'O''Brien', 'MPI-530'), (2, 'O''Brien', "
                                      "'MIC-10'), (3, 'Nowak', 'MRU-200')")));
    MemoryDataset owners(QStringLiteral("owners"), { "owner" });
    owners.appendRow({ QStringLiteral("O'Brien") });
    owners.appendRow({ QStringLiteral("Nowak") });
    // No meter has this text as its owner, so the master row prints with no detail rows under it.
    owners.appendRow({ QStringLiteral("x' OR '1'='1") });
    SqlDataset meters(QStringLiteral("meters"));
    // The calculated field is added once, before the first open, and stays through each reopening.
    // recNo() starts again at 1 every time, hence "1. MRU-200" under the second owner.
    meters.addCalculated(QStringLiteral("label"), [](const ReportDataset& ds) {
        return QVariant(
            QStringLiteral("%1. %2").arg(ds.recNo()).arg(ds.value(QStringLiteral("name"))->toString()));
    });

    Report r;
    r.doublePass = false;
    ReportPage* page = r.addPage(QStringLiteral("Page"));
    Band* master = r.addBand(page, BandType::MasterData, QStringLiteral("Owners"));
    master->dataSetName = QStringLiteral("owners");
    master->height = cm(1);
    MemoView* owner = r.addMemo(master, QStringLiteral("Owner"));
    owner->width = cm(5);
    owner->height = cm(1);
    owner->text = QStringLiteral("[owners.\"owner\"]");
    Band* detail = r.addBand(page, BandType::DetailData, QStringLiteral("Meters"));
    detail->dataSetName = QStringLiteral("meters");
    detail->height = cm(1);
    MemoView* meter = r.addMemo(detail, QStringLiteral("Meter"));
    meter->width = cm(5);
    meter->height = cm(1);
    meter->text = QStringLiteral("[meters.\"label\"]");
    r.addDataset(&owners);
    r.addDataset(&meters);
    // Runs after the master has moved to its row and before the detail band reads its dataset, so
    // the owner evaluated here is the current one.
    master->onBeforePrint = [&](Engine& e, ReportObject&) {
        ASSERT_TRUE(
            meters.open(db, QStringLiteral("SELECT name FROM meters WHERE owner = :owner ORDER BY id"),
                { { QStringLiteral("owner"), e.evaluate(QStringLiteral("<owners.\"owner\">")) } }))
            << meters.lastError().toStdString();
    };

    Engine e(r);
    ASSERT_TRUE(e.prepare()) << e.errors().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(e.prepared().pages.at(0).texts(),
        QStringList({ "O'Brien", "1. MPI-530", "2. MIC-10", "Nowak", "1. MRU-200", "x' OR '1'='1" }));
    // A failed open returns false and leaves the driver's message in lastError().
    EXPECT_FALSE(meters.open(db, QStringLiteral("SELECT nothing FROM nowhere")));
    EXPECT_FALSE(meters.lastError().isEmpty());
}

// Four template pages give two printed ones: Second continues on the sheet of First, Empty has no
// rows and is skipped, and Hidden is not visible.
TEST(Engine, PagesContinueBreakAndSkipAsFlagged)
{
    Report r;
    r.doublePass = false;
    MemoryDataset items(QStringLiteral("items"), { "name" });
    for (const char* n : { "a", "b", "c" })
        items.appendRow({ QString::fromLatin1(n) });
    MemoryDataset none(QStringLiteral("none"), { "name" });
    r.addDataset(&items);
    r.addDataset(&none);
    auto addPage = [&](const QString& name, const QString& ds) {
        ReportPage* p = r.addPage(name);
        Band* b = r.addBand(p, BandType::MasterData, name + QStringLiteral("Data"));
        b->dataSetName = ds;
        b->height = cm(1);
        MemoView* m = r.addMemo(b, name + QStringLiteral("Memo"));
        m->width = cm(4);
        m->height = cm(1);
        m->text = name + QStringLiteral(" [") + ds + QStringLiteral(".\"name\"]");
        return p;
    };
    // Several pages share the "items" dataset, so it has to be rewound for each: Second begins
    // with "a" again after First has read to the end.
    addPage(QStringLiteral("First"), QStringLiteral("items"));
    ReportPage* second = addPage(QStringLiteral("Second"), QStringLiteral("items"));
    second->printOnPreviousPage = true;
    ReportPage* empty = addPage(QStringLiteral("Empty"), QStringLiteral("none"));
    empty->printIfEmpty = false;
    ReportPage* hidden = addPage(QStringLiteral("Hidden"), QStringLiteral("items"));
    hidden->visible = false;
    int pageStarts = 0;
    second->onPageBeforePrint = [&](Engine&, ReportPage&) { ++pageStarts; };
    // A handler breaks the page before the second row of the second page.
    r.find<Band>(QStringLiteral("SecondData"))->onBeforePrint = [](Engine& e, ReportObject&) {
        if (e.evaluate(QStringLiteral("<items.\"name\">")).toString() == QLatin1String("b"))
            e.newPage();
    };
    Engine e(r);
    ASSERT_TRUE(e.prepare());
    const auto& pages = e.prepared().pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].texts(), QStringList({ "First a", "First b", "First c", "Second a" }));
    // Three rows of 1 cm below the 10 mm margin put the fourth item at 4 cm.
    EXPECT_NEAR(pages[0].items[3].rect.top(), mm(10) + cm(3), 0.01);
    EXPECT_EQ(pages[1].texts(), QStringList({ "Second b", "Second c" }));
    EXPECT_NEAR(pages[1].items[0].rect.top(), mm(10), 0.01);
    // The handler runs once for the template page, although its rows spread over two printed
    // sheets.
    EXPECT_EQ(pageStarts, 1);
}

// afterPrintReport belongs to print() and not to prepare(), which the count of 0 before printing
// shows. Output goes to a PDF in a temporary folder, so no real printer is needed.
TEST(Engine, PrintingGoesThroughThePrinterAndTellsAfterwards)
{
    auto tmpl = listReport();
    MemoryDataset items(QStringLiteral("items"), { "name", "urgent" });
    items.appendRow({ QStringLiteral("Licznik"), 1 });
    tmpl->addDataset(&items);
    int printed = 0;
    tmpl->events.afterPrintReport = [&] { ++printed; };
    Engine e(*tmpl);
    ASSERT_TRUE(e.prepare());
    EXPECT_EQ(printed, 0);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("wydruk.pdf")));
    ASSERT_TRUE(e.print(printer));
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(QFileInfo(printer.outputFileName()).size() > 0);
}

// Takes the text from a dataset field instead of the view's own document: the RTF is parsed at
// print time, and the line break and Polish letters have to survive.
TEST(Engine, RichViewBoundToAFieldReadsItsRtf)
{
    MemoryDataset prot(QStringLiteral("prot"), { "notes" });
    prot.appendRow(
        { QString::fromLatin1(vorlix::Rtf::fromPlainText(QStringLiteral("Uwagi końcowe\nDruga linia"))) });
    Report r;
    r.addDataset(&prot);
    ReportPage* page = r.addPage(QStringLiteral("Page"));
    Band* data = r.addBand(page, BandType::MasterData, QStringLiteral("Data"));
    data->dataSetName = QStringLiteral("prot");
    // Neither the band nor the view is given a height. The two stretch settings let both grow to
    // the text, which is checked below as more than 0.5 cm for two lines.
    data->stretched = true;
    RichView* notes = r.addRich(data, QStringLiteral("Notes"));
    notes->align = Align::Width;
    notes->stretchMode = StretchMode::ActualHeight;
    notes->dataSet = QStringLiteral("prot");
    notes->dataField = QStringLiteral("notes");
    Engine e(r);
    ASSERT_TRUE(e.prepare()) << e.errors().join(QLatin1Char(',')).toStdString();
    const DisplayItem* d = e.prepared().pages.at(0).find(QStringLiteral("Notes"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text, QStringLiteral("Uwagi końcowe\nDruga linia"));
    EXPECT_GT(d->rect.height(), cm(0.5));
    // Reads the font of the first run of text in the first paragraph.
    EXPECT_EQ(d->doc->begin().begin().fragment().charFormat().fontFamilies().toStringList().value(0),
        QStringLiteral("DejaVu Sans"));
}

// The handler changes one document while the rows print, so each printed item has to keep the text
// as it stood at its own row.
TEST(Engine, ARichViewPrintsItsDocumentAsItStandsAtEachPrint)
{
    auto r = std::make_unique<Report>();
    ReportPage* page = r->addPage(QStringLiteral("Page"));
    Band* data = r->addBand(page, BandType::MasterData, QStringLiteral("Data"));
    data->dataSetName = QStringLiteral("items");
    data->height = cm(1);
    data->stretched = true;
    RichView* rich = r->addRich(data, QStringLiteral("Foot"));
    rich->width = cm(10);
    rich->height = cm(1);
    // Keeps the text literal, so brackets in it would not be evaluated.
    rich->allowExpressions = false;
    rich->document()->setPlainText(QStringLiteral("Stopka stała"));
    MemoryDataset items(QStringLiteral("items"), { "name" });
    // "Oprawa" comes second and fourth on purpose: the same record text has to give different
    // output before and after the third line.
    for (const char* name : { "Rozdzielnica", "Oprawa", "Gniazdo", "Oprawa" })
        items.appendRow({ QString::fromUtf8(name) });
    r->addDataset(&items);
    r->doublePass = false;
    // From the third record on the document names the record; before it stays as it is.
    rich->onBeforePrint = [](Engine& e, ReportObject& o) {
        if (e.evaluate(QStringLiteral("<Line#> >= 3")).toBool())
            static_cast<RichView&>(o).document()->setPlainText(
                QStringLiteral("Stopka: ") + e.evaluate(QStringLiteral("items.\"name\"")).toString());
    };
    Engine engine(*r);
    ASSERT_TRUE(engine.prepare());
    EXPECT_EQ(textsOf(engine.prepared(), QStringLiteral("Foot")),
        QStringList({ QStringLiteral("Stopka stała"), QStringLiteral("Stopka stała"),
            QStringLiteral("Stopka: Gniazdo"), QStringLiteral("Stopka: Oprawa") }));
}

// Reads the same statement through SqlDataset and through a bare QSqlQuery, then compares every
// cell. The rows cover ordinary values, NULL in each column but the key, and extremes such as
// 1e300 and empty text.
TEST(Engine, SqlDatasetOfAFileDatabaseHoldsTheValuesAsTheDriverGivesThem)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("report_values"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(
        q.exec(QStringLiteral("CREATE TABLE cells (id INTEGER PRIMARY KEY, whole INTEGER, real DOUBLE, "
                              "text VARCHAR(20), picture BLOB, kept DOUBLE)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO cells VALUES (1, 7, 2.5, 'Ω żółć', x'00ff', 16), "
                                      "(2, NULL, NULL, NULL, NULL, NULL), (3, -3, 1e300, '', x'', 0.1)")));
    // :tag stands before :from in the statement while the map sorts them the other way, so values
    // must be matched by name and not by position.
    const QString sql
        = QStringLiteral("SELECT id, whole, real, text, picture, kept, :tag AS \"tag\" FROM cells "
                         "WHERE id >= :from ORDER BY id");
    const QVariantMap params { { QStringLiteral("from"), 1 },
        { QStringLiteral("tag"), QStringLiteral("T") } };
    SqlDataset cells(QStringLiteral("cells"));
    ASSERT_TRUE(cells.open(db, sql, params)) << cells.lastError().toStdString();

    // The same statement through the driver, value by value: type, null flag and value.
    QSqlQuery driver(db);
    ASSERT_TRUE(driver.prepare(sql));
    // The driver wants the colon in the name, whereas the map given to SqlDataset leaves it out.
    driver.bindValue(QStringLiteral(":from"), 1);
    driver.bindValue(QStringLiteral(":tag"), QStringLiteral("T"));
    ASSERT_TRUE(driver.exec());
    const QSqlRecord record = driver.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i).toLower();
    // The dataset reports its field names in lower case, so the driver's are lowered for the
    // comparison.
    EXPECT_EQ(cells.fieldNames(), names);
    int rows = 0;
    // The query starts before its first record and the dataset on it, so next() serves as the loop
    // condition for one and as the step for the other.
    for (cells.first(); driver.next(); cells.next(), ++rows) {
        ASSERT_FALSE(cells.eof());
        for (int i = 0; i < record.count(); ++i) {
            const QVariant expected = driver.value(i);
            const QVariant held = *cells.value(record.fieldName(i));
            SCOPED_TRACE(testing::Message() << "row " << rows << " " << record.fieldName(i).toStdString());
            // Type and null flag are checked apart from the value, because QVariant can find
            // values of different numeric types equal, and a null string equal to an empty one.
            EXPECT_EQ(held.metaType(), expected.metaType());
            EXPECT_EQ(held.isNull(), expected.isNull());
            EXPECT_EQ(held, expected);
        }
    }
    EXPECT_EQ(rows, 3);
    // Checked after the loop, so that extra rows in the dataset would also fail the test.
    EXPECT_TRUE(cells.eof());
}

// A dataset keeps where it last found a name; the same string asked for
// again must still read what it names now.
TEST(Engine, ADatasetFieldIsFoundByWhatItsNameSaysNow)
{
    SqlDataset ds(QStringLiteral("rows"));
    ds.openRows({ QStringLiteral("a"), QStringLiteral("b") }, { { 1, 2 } });
    const QString a = QString::fromLatin1("A");
    // The name is "A" and the field "a", so the lookup ignores case. The second call repeats it
    // with the very same string, where a remembered position can be used.
    EXPECT_EQ(*ds.value(a), 1);
    EXPECT_EQ(*ds.value(a), 1);
    // The values stay 1 and 2 but the fields swap, so "a" now has to give 2. A position kept from
    // before would still give 1.
    ds.openRows({ QStringLiteral("b"), QStringLiteral("a") }, { { 1, 2 } });
    EXPECT_EQ(*ds.value(a), 2) << "the fields changed places";
    ds.addCalculated(QStringLiteral("a"), [](const ReportDataset&) { return QVariant(3); });
    EXPECT_EQ(*ds.value(a), 3) << "a calculated field comes before a plain one";
    const QString x = QStringLiteral("x");
    // Asked before the alias exists, so that a remembered miss would show once it is set.
    EXPECT_FALSE(ds.value(x).has_value());
    ds.setAlias(QStringLiteral("b"), QStringLiteral("X"));
    // The alias leads to field "b", which is the first column since the rows were opened again,
    // and so gives 1.
    EXPECT_EQ(*ds.value(x), 1);

    // A string over text that is not its own: the same address, another name.
    QChar text[] = { QLatin1Char('b') };
    // fromRawData does not copy, so writing to text changes what this string says while its
    // address and length stay the same. Recognising a name by its address alone would give the
    // previous answer.
    const QString raw = QString::fromRawData(text, 1);
    EXPECT_EQ(*ds.value(raw), 1);
    text[0] = QLatin1Char('a');
    // Now reads "a", where the calculated field wins with 3 over the plain column's 2.
    EXPECT_EQ(*ds.value(raw), 3);
    text[0] = QLatin1Char('y');
    EXPECT_FALSE(ds.value(raw).has_value());
}

// The same string is asked for before adding, after adding and after clearing, so neither a miss
// nor a hit may be remembered past a change in the list of datasets.
TEST(Engine, ADatasetNamedBeforeItIsAddedIsFoundOnceAdded)
{
    Report r;
    MemoryDataset rows(QStringLiteral("Rows"), { QStringLiteral("a") });
    const QString name = QString::fromLatin1("rows");
    EXPECT_EQ(r.dataset(name), nullptr);
    r.addDataset(&rows);
    // "rows" finds the dataset named "Rows", and the pointer returned is the one that was
    // registered, not a copy.
    EXPECT_EQ(r.dataset(name), &rows);
    r.clearDatasets();
    EXPECT_EQ(r.dataset(name), nullptr);
}

// The working copy needs a document of its own: were it shared with the template, the text set in
// the first run would print in the second too.
TEST(Engine, APreparationChangesTheDocumentOfItsRichViewNotTheTemplates)
{
    Report r;
    // With a single pass the handler runs once per preparation, so a count of 1 means the first
    // engine and 2 the second.
    r.doublePass = false;
    ReportPage* page = r.addPage(QStringLiteral("Page"));
    Band* title = r.addBand(page, BandType::ReportTitle, QStringLiteral("Title"));
    title->height = cm(1);
    RichView* rich = r.addRich(title, QStringLiteral("Notes"));
    rich->width = cm(10);
    rich->height = cm(1);
    rich->allowExpressions = false;
    rich->document()->setPlainText(QStringLiteral("Uwagi ogólne"));
    int run = 0;
    // The counter is held by reference and therefore goes on across both runs, unlike anything
    // kept in the working copy.
    rich->onBeforePrint = [&run](Engine&, ReportObject& o) {
        if (++run == 1)
            static_cast<RichView&>(o).document()->setPlainText(QStringLiteral("Uwagi pierwszego wydruku"));
    };
    Engine first(r);
    ASSERT_TRUE(first.prepare());
    EXPECT_EQ(
        textsOf(first.prepared(), QStringLiteral("Notes")), QStringList({ "Uwagi pierwszego wydruku" }));
    // The const access only reads the template's document, and avoids the non-const call the
    // handler uses to change one.
    EXPECT_EQ(std::as_const(*rich).document()->toPlainText(), QStringLiteral("Uwagi ogólne"));
    Engine second(r);
    ASSERT_TRUE(second.prepare());
    EXPECT_EQ(textsOf(second.prepared(), QStringLiteral("Notes")), QStringList({ "Uwagi ogólne" }));
}
