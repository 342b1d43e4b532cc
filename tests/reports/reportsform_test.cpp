// The template printout's form on real databases of both dialects: the
// report start, margins and contents, the completeness notice, golden
// layouts and a fixture protocol printed to PDF.

#include "printouttestsupport.h"

#include "golden.h"
#include "reportengine/layoutdump.h"
#include "reports/kindpages.h"
#include "reports/reportsform.h"
#include "richtext/rtf.h"
#include "shell/settings.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <functional>

using namespace vorlix;
using namespace vorlix::reports;
using namespace vorlix::report;

namespace
{

// Runs the template printout's form against protocols that fixture helpers write into a test
// database, and checks what comes out at several depths. Settings and SQL updates go in first,
// then open() loads a protocol, and then PrepareTemplate gives the report as its start left it or
// PrepareReport the finished pages. The form shares the fixture's settings object and writes
// corrected margins back into it, so a test that loops over cases sets what it depends on anew in
// each round. Reports and their views are reached through the engine, which has to stay alive
// while they are read.
const QStringList ConditionVariables { "ShowCondNetDsc", "ShowCondVoltageUo", "ShowSSWwspWk", "ShowCondVoltProb",
    "ShowCondVoltProbKable", "ShowCondMeasTemp", "ShowCondWeatherDesc", "ShowCondEarthTypeDesc",
    "ShowCondEarthDesc", "ShowCondEarthState", "ShowCondEarthKR", "ShowCondEmpty", "ShowCondEmptyCR" };

class ReportsFormTest : public test::PrintoutTest
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Gives the caller a new form with the protocol loaded, so nothing kept in a form carries over
    // between cases. A failed load is recorded as a test failure but does not stop the test, and
    // the form is still returned.
    std::unique_ptr<TReportsForm> open(int id)
    {
        auto form = std::make_unique<TReportsForm>(*module, settings);
        EXPECT_TRUE(form->OpenReportData(id, test::TemplateKinds()));
        return form;
    }
    // The condition variables the report start set to 1.
    static QStringList setFlags(const Report& r)
    {
        // The result follows the order of ConditionVariables, not the order in which the report
        // set them. QStringList compares in order, so an expected list has to name its variables
        // in that same order.
        QStringList on;
        for (const QString& v : ConditionVariables)
            if (r.variable(v).toString() == QLatin1String("1"))
                on << v;
        return on;
    }
};

TEST_P(ReportsFormTest, ConditionFlagsFollowTheKindsPresent)
{
    // Kinds, network, factor and extra text decide the flags together. Kind 15 alone gives
    // ShowCondEmpty, and with extra text it gives none; kind 7 gains ShowCondEmptyCR from the same
    // text. Kind 4 loses three flags when the network goes from 4 to 2 and the factor from 0.8 to
    // 1.0.
    const struct {
        QList<int> kinds;
        int net;
        double wspwk;
        const char* addConditions;
        QStringList expected;
    } cases[] = {
        { { 7 }, 2, 1.0, "", { "ShowCondVoltProbKable", "ShowCondMeasTemp" } },
        { { 7 }, 2, 1.0, "Praca w deszczu", { "ShowCondVoltProbKable", "ShowCondMeasTemp", "ShowCondEmptyCR" } },
        { { 15 }, 2, 1.0, "", { "ShowCondEmpty" } },
        { { 15 }, 2, 1.0, "Praca w deszczu", {} },
        // 16 after 2 clears the network again; the kinds come sorted.
        { { 2, 16 }, 2, 1.0, "", { "ShowCondVoltProb" } },
        { { 4 }, 4, 0.8, "",
            { "ShowCondNetDsc", "ShowCondVoltageUo", "ShowSSWwspWk", "ShowCondEarthState", "ShowCondEarthKR" } },
        { { 4 }, 2, 1.0, "", { "ShowCondNetDsc", "ShowCondVoltageUo" } },
        { { 6, 21 }, 2, 1.0, "",
            { "ShowCondVoltProb", "ShowCondMeasTemp", "ShowCondWeatherDesc", "ShowCondEarthTypeDesc",
                "ShowCondEarthDesc", "ShowCondEarthState", "ShowCondEarthKR" } },
    };
    int n = 0;
    for (const auto& c : cases) {
        std::vector<test::KindRow> rows;
        for (int kind : c.kinds)
            rows.push_back({ kind, QStringLiteral("Obwód %1").arg(kind), QStringLiteral("pozytywna"), {} });
        // Each case adds a protocol to the same database, so n gives it a number of its own, 100
        // to 107 for the eight cases. The Polish text is converted from UTF-8 explicitly because
        // the table holds plain char pointers.
        const int id = addKindsProtocol(QString::number(100 + n++), rows,
            { { "net_id", c.net }, { "wspwk", c.wspwk }, { "add_conditions", QString::fromUtf8(c.addConditions) } });
        auto form = open(id);
        auto engine = form->PrepareTemplate();
        // The failure message reads the first kind, so each case needs at least one.
        EXPECT_EQ(setFlags(engine->report()), c.expected) << "kinds " << c.kinds.size() << " first " << c.kinds[0]
                                                          << " net " << c.net << " add " << c.addConditions;
    }
}

TEST_P(ReportsFormTest, ConditionsTextOfBothFrontPages)
{
    const int id = addKindsProtocol(QStringLiteral("7"),
        { { 16, QStringLiteral("Silnik"), QStringLiteral("pozytywna"), {} } },
        { { "voltage_prob", 1000 }, { "add_conditions", "Hala ogrzewana" } });
    auto form = open(id);
    auto engine = form->PrepareTemplate();
    // This reference belongs to the first engine. Once engine is assigned again below, it must not
    // be used, which is why the last check asks the new engine for its report.
    Report& r = engine->report();
    EXPECT_EQ(r.find<MemoView>(QStringLiteral("ConditionsMemo_FrontPage"))->text,
        QStringLiteral("Napięcie probiercze: 1000 [V]\nHala ogrzewana"));
    // The complete front page carries the same text with an empty line before it; the short front
    // page starts straight with the voltage.
    EXPECT_EQ(r.find<MemoView>(QStringLiteral("ConditionsMemo_FrontPageComplete"))->text,
        QStringLiteral("\nNapięcie probiercze: 1000 [V]\nHala ogrzewana"));
    // Kind 15 with no conditions of its own falls back to the standard sentence about normal
    // working conditions.
    const int insp = addKindsProtocol(QStringLiteral("8"), { { 15, QStringLiteral("Stan"), QStringLiteral("pozytywna"), {} } });
    form = open(insp);
    engine = form->PrepareTemplate();
    EXPECT_EQ(engine->report().find<MemoView>(QStringLiteral("ConditionsMemo_FrontPage"))->text,
        QStringLiteral("Zuzozad wykonano w warunkach zbliżonych do istniejących w czasie normalnej pracy"));
}

TEST_P(ReportsFormTest, PrintFormatChoosesPagesAndTheResultsNumber)
{
    // Format 0 shows PageFront and PageLast, format 1 only PageFrontComplete, and format 2 none of
    // the three. The contents setting moves the results number in format 1 alone, from 10 to 11,
    // because there the contents take a numbered section.
    const struct {
        int format;
        bool toc;
        bool complete, front, last;
        const char* number;
    } cases[] = {
        { 0, false, false, true, true, "6. " },
        { 0, true, false, true, true, "6. " },
        { 1, false, true, false, false, "10. " },
        { 1, true, true, false, false, "11. " },
        { 2, false, false, false, false, "6. " },
        { 2, true, false, false, false, "6. " },
    };
    const int a = addProtocolA();
    for (const auto& c : cases) {
        // There is no WHERE, so the format changes for each protocol in the table. It has to be
        // written before open() so that the form loads the new value.
        exec(QStringLiteral("UPDATE prot SET printformat = %1").arg(c.format));
        settings.PrintTOC = c.toc;
        auto form = open(a);
        auto engine = form->PrepareTemplate();
        Report& r = engine->report();
        const QString label = QStringLiteral("format %1 toc %2").arg(c.format).arg(c.toc);
        EXPECT_EQ(r.find<ReportPage>(QStringLiteral("PageFrontComplete"))->visible, c.complete) << label.toStdString();
        EXPECT_EQ(r.find<ReportPage>(QStringLiteral("PageFront"))->visible, c.front) << label.toStdString();
        EXPECT_EQ(r.find<ReportPage>(QStringLiteral("PageLast"))->visible, c.last) << label.toStdString();
        EXPECT_EQ(form->ResultsSectionNumber, QLatin1String(c.number)) << label.toStdString();
        // Both contents views follow the setting, even on a front page the format hides: format 0
        // with contents on leaves the view visible on the invisible PageFrontComplete.
        EXPECT_EQ(r.find<RichView>(QStringLiteral("TOCRich_PageFrontComplete"))->visible, c.toc) << label.toStdString();
        EXPECT_EQ(r.find<RichView>(QStringLiteral("TOCRich_PageFront"))->visible, c.toc) << label.toStdString();
        // The template asks for the number by this name, so the answer has to agree with the field
        // checked above.
        EXPECT_EQ(*form->frxReportGetValue(QStringLiteral("MeasPointNumber")), QLatin1String(c.number));
    }
    // A format outside 0 to 2 keeps the last protocol's number.
    exec(QStringLiteral("UPDATE prot SET printformat = 7"));
    auto form = open(a);
    // A new form has no earlier protocol behind it, so the number is planted by hand. It goes in
    // after open() and before PrepareTemplate, the step that must leave it alone.
    form->ResultsSectionNumber = QStringLiteral("11. ");
    form->PrepareTemplate();
    EXPECT_EQ(form->ResultsSectionNumber, QStringLiteral("11. "));
}

TEST_P(ReportsFormTest, MarginsAndTheContentsTab)
{
    // Margins go in as centimetres and reach the pages as whole millimetres. Less than 5 mm is
    // raised to 5 and stored back: 0.2 cm becomes 5 mm and the setting 0.5. A fraction is cut, not
    // rounded, so 1.27 cm gives 12 mm. The tabs agree with the paper width less both side margins
    // and 10 mm more, in twips rounded up: 210 - 15 - 10 - 10 = 175 mm, and 175 * 1440 / 25.4 =
    // 9921.26 gives 9922.
    const struct {
        double l, t, r, b;
        double ml, mt, mr, mb; // mm on the pages
        double sl, sb; // the settings afterwards
        const char* tab;
    } cases[] = {
        { 1.5, 1.0, 1.0, 1.0, 15, 10, 10, 10, 1.5, 1.0, "\\tqr\\tx9922" },
        { 0.5, 1.0, 0.5, 1.0, 5, 10, 5, 10, 0.5, 1.0, "\\tqr\\tx10772" },
        { 0.2, 1.0, 1.27, 0.3, 5, 10, 12, 5, 0.5, 0.5, "\\tqr\\tx10375" },
        // 2.3 cm is 23 mm: thousandths of a centimetre first, then whole millimetres.
        { 2.3, 1.0, 1.0, 2.3, 23, 10, 10, 23, 2.3, 2.3, "\\tqr\\tx9468" },
    };
    const int a = addProtocolA();
    for (const auto& c : cases) {
        // All four are written in each round, since the third case leaves raised values behind in
        // the shared settings.
        settings.PrintLeftMargin = c.l;
        settings.PrintTopMargin = c.t;
        settings.PrintRightMargin = c.r;
        settings.PrintBottomMargin = c.b;
        auto form = open(a);
        auto engine = form->PrepareTemplate();
        Report& r = engine->report();
        const QString label = QStringLiteral("%1/%2/%3/%4").arg(c.l).arg(c.t).arg(c.r).arg(c.b);
        for (const char* name : { "PageFrontComplete", "Page1", "PageINSP", "PageAKU", "PageUsersCerts" }) {
            const ReportPage* p = r.find<ReportPage>(QLatin1String(name));
            // A page missing from the template must end the test here, before its margins are read
            // through the pointer.
            ASSERT_NE(p, nullptr) << name;
            EXPECT_EQ(QList<double>({ p->leftMargin, p->topMargin, p->rightMargin, p->bottomMargin }),
                QList<double>({ c.ml, c.mt, c.mr, c.mb }))
                << name << " " << label.toStdString();
        }
        // PV, SPR and RIU keep the template's margins.
        EXPECT_EQ(r.find<ReportPage>(QStringLiteral("PagePV"))->leftMargin, 15);
        EXPECT_EQ(r.find<ReportPage>(QStringLiteral("PageRIU"))->leftMargin, 10);
        EXPECT_EQ(settings.PrintLeftMargin, c.sl);
        EXPECT_EQ(settings.PrintBottomMargin, c.sb);
        // The tab is looked for in the RTF text, where \tqr marks a right-aligned stop and \tx
        // gives its position in twips.
        const QByteArray rtf = Rtf::write(*r.find<RichView>(QStringLiteral("TOCRich_PageFrontComplete"))->document());
        EXPECT_TRUE(rtf.contains(c.tab)) << label.toStdString() << "\n" << rtf.toStdString();
    }
    // The same function called directly, with the paper width and the left and right margins in
    // millimetres, must agree with the first two rows above.
    EXPECT_EQ(TReportsForm::ContentsTabTwips(210, 15, 10), 9922);
    EXPECT_EQ(TReportsForm::ContentsTabTwips(210, 5, 5), 10772);
}

TEST_P(ReportsFormTest, CompletenessNoticeAndPreviewZoom)
{
    const int a = addProtocolA();
    const int b = addProtocolB(); // no meters, no performers
    // The first copy of protocol A loses its performers, so only that one line is missing from it;
    // the second copy, added next, stays whole.
    exec(QStringLiteral("DELETE FROM p_users WHERE p_id = %1").arg(a));
    const int complete = addProtocolA();
    const struct {
        int id;
        bool quiet;
        const char* notice; // empty: none
    } cases[] = {
        { b, false, "Protokół jest niekompletny:\n - nie podano przyrządów pomiarowych\n - nie podano wykonawców pomiaru" },
        { a, false, "Protokół jest niekompletny:\n - nie podano wykonawców pomiaru" },
        { complete, false, "" },
        { b, true, "" },
    };
    for (const auto& c : cases) {
        auto form = open(c.id);
        // An empty notice text means none is announced to the prompt. The last case shows that
        // quiet holds back the notice even for protocol b, which lacks both meters and performers.
        if (*c.notice)
            prompt.expectNotice(QString::fromUtf8(c.notice));
        form->CheckCompleteness(c.quiet);
        EXPECT_TRUE(prompt.allConsumed()) << c.notice;
    }
    // Settings 0 and 3 are fixed zooms of 25% and 100%, 6 fits the page width and 7 the whole
    // page. 9 is no known choice and ends as a fixed mode without a factor.
    const struct {
        int setting;
        ZoomMode mode;
        std::optional<double> zoom;
    } zooms[] = { { 0, ZoomMode::Fixed, 0.25 }, { 3, ZoomMode::Fixed, 1.0 }, { 6, ZoomMode::PageWidth, {} },
        { 7, ZoomMode::WholePage, {} }, { 9, ZoomMode::Fixed, std::nullopt } };
    for (const auto& z : zooms) {
        settings.PreviewZoomMode = z.setting;
        auto form = open(complete);
        form->CheckCompleteness(true);
        EXPECT_EQ(form->PreviewZoom.mode, z.mode) << z.setting;
        // The factor counts only in fixed mode; the empty values for settings 6 and 7 are fillers,
        // not expectations.
        if (z.mode == ZoomMode::Fixed) {
            EXPECT_EQ(form->PreviewZoom.zoom, z.zoom) << z.setting;
        }
    }
}

TEST_P(ReportsFormTest, GoldenLayoutAfterTheReportStartPerPrintFormat)
{
    const int a = addProtocolA();
    settings.PrintTOC = true;
    for (int format : { 0, 1, 2 }) {
        exec(QStringLiteral("UPDATE prot SET printformat = %1").arg(format));
        auto form = open(a);
        Engine e(form->frxReport());
        const QString dump = test::DumpOfBands(dumpLayout(e), [](const QString& band) {
            // The list is static because the filter runs once for each band name. Only front page
            // bands and the main results bands are kept, so changes to other bands leave the
            // golden files as they are.
            static const QStringList page1 { "PageHeader", "MasterData", "HeaderResultsTitle", "StructDetailData",
                "PageFooter" };
            return band.endsWith(QLatin1String("_PageFront")) || band.endsWith(QLatin1String("_PageFrontComplete"))
                || band == QLatin1String("Header4") || band == QLatin1String("DetailData1") || page1.contains(band)
                || band.startsWith(QLatin1String("SubdetailData"));
        });
        QString pages;
        for (const auto& p : e.report().pages())
            if (!p->name().startsWith(QLatin1String("Page")) || p->name().size() > 0)
                pages += QStringLiteral("%1 visible=%2 previous=%3\n")
                             .arg(p->name())
                             .arg(p->visible)
                             .arg(p->printOnPreviousPage);
        // Each format has its own file, such as template_layout_0.txt. The page list stands before
        // the bands, so a page that changes its visibility shows up even if no band moves.
        test::expectGolden(test::golden(QStringLiteral("template_layout_%1.txt").arg(format)), pages + dump);
    }
}

TEST_P(ReportsFormTest, EveryKindHasColumnsSoNoneIsLeftOut)
{
    const int a = addProtocolA();
    auto form = open(a);
    // Set before PrepareReport, so that errors of the run can be read from RunErrors afterwards.
    form->CollectErrors = true;
    auto engine = form->PrepareReport();
    EXPECT_TRUE(form->RunErrors.isEmpty()) << form->RunErrors.join('\n').toStdString();
    EXPECT_TRUE(form->KindsWithoutColumns().isEmpty());
    const QString text = dumpPages(engine->prepared());
    EXPECT_TRUE(text.contains(QStringLiteral("INSPMeasLabelMemo")));
}

TEST_P(ReportsFormTest, PreviewOutlineNamesEachKindTableWhole)
{
    const int a = addProtocolA();
    // Each node of type 15 gets this caption. The outline is expected to drop the "INSP - " in
    // front but to keep the 1.2, which belongs to the caption.
    exec(QStringLiteral(
        "UPDATE prot_struct SET description = 'INSP - 1.2 Oględziny instalacji' WHERE type = 15"));
    auto form = open(a);
    form->CollectErrors = true;
    const auto engine = form->PrepareReport();
    QStringList entries;
    // The lambda calls itself, so it needs a named std::function captured by reference. It notes a
    // parent before its children and leaves out the root, which gives the entries in outline
    // order.
    std::function<void(const OutlineItem&)> walk = [&](const OutlineItem& item) {
        for (const OutlineItem& child : item.children) {
            entries << child.text;
            walk(child);
        }
    };
    walk(engine->prepared().outline);
    // One entry per node that prints the table, the caption whole with its number.
    EXPECT_EQ(entries.count(QStringLiteral("1.2 Oględziny instalacji")), 2)
        << entries.join('|').toStdString();
}

TEST_P(ReportsFormTest, OutlineFollowsATableMovedWholeToTheNextSheet)
{
    // Rooms whose tables do not fit the rest of a sheet: each room's record
    // is tried where it starts and moved whole to the next sheet.
    const int a = addProtocolA();
    const int rooms = 12;
    for (int r = 0; r < rooms; ++r) {
        // Each room takes an even number and its table the next odd one: 10 and 11 for the first
        // room, 32 and 33 for the twelfth. The step of two keeps them from colliding.
        const int room = 10 + 2 * r;
        addNode(a, room, 1004, 1, 1000, room, QStringLiteral("Pomieszczenie %1").arg(201 + r));
        addNode(a, room + 1, 15, room, 1004, room + 1, QStringLiteral("INSP - Oględziny instalacji elektrycznej"));
        for (int lp = 1; lp <= 9; ++lp)
            addInspRow(a, room, lp, QStringLiteral("Obwód %1").arg(lp), QStringLiteral("pozytywna"));
    }
    auto form = open(a);
    form->CollectErrors = true;
    const auto engine = form->PrepareReport();
    const PreparedReport& out = engine->prepared();
    // The sheet of every printed caption, in order, and of every caption entry.
    std::vector<int> printed;
    // Sheets are counted from 0 here, as in the outline's page, so the two lists can be compared
    // without a shift.
    for (size_t p = 0; p < out.pages.size(); ++p)
        for (const DisplayItem& item : out.pages[p].items)
            if (item.name == QLatin1String("INSPMeasLabelMemo"))
                printed.push_back(int(p));
    std::vector<int> entries;
    std::function<void(const OutlineItem&)> walk = [&](const OutlineItem& item) {
        for (const OutlineItem& child : item.children) {
            // Only the table captions are gathered; the rooms' own entries are passed over, but
            // the walk still goes down into them.
            if (child.text == QStringLiteral("Oględziny instalacji elektrycznej"))
                entries.push_back(child.page);
            walk(child);
        }
    };
    walk(out.outline);
    // The twelve added tables join two that protocol A already has, 14 in all. The check also
    // guards the next line, because front() and back() need a list that is not empty.
    ASSERT_EQ(printed.size(), size_t(rooms + 2));
    // More than 2 between first and last means at least four sheets, so tables do meet the end of
    // a sheet. With fewer, the test could pass without a single move.
    ASSERT_GT(printed.back() - printed.front(), 2) << "the tables fill several sheets";
    // Comparing whole vectors checks number, order and sheet at once. An entry left behind where a
    // table was first tried would show a lower page than its caption.
    EXPECT_EQ(entries, printed) << "one entry per table, on the sheet the table was printed on";
}

TEST_P(ReportsFormTest, PdfOfAFixtureProtocol)
{
    const int a = addProtocolA();
    settings.PageNumbersPrint = true;
    settings.PageNumbersTotalsPrint = true;
    settings.PrintTOC = true;
    exec(QStringLiteral("UPDATE prot SET printformat = 1"));
    insert(QStringLiteral("documents"),
        { { "prot_id", a }, { "type_id", -2 }, { "sort", 1 }, { "description", "Schemat rozdzielnicy" },
            { "details", "Opis dokumentu" }, { "noprint", 0 } });
    auto form = open(a);
    // The completeness check below is not quiet, and this test is not about its wording, so any
    // notice is let through.
    prompt.allowNotices(true);
    form->CheckCompleteness(false);
    auto engine = form->PrepareReport();
    EXPECT_TRUE(form->RunErrors.isEmpty()) << form->RunErrors.join('\n').toStdString();
    EXPECT_TRUE(engine->errors().isEmpty()) << engine->errors().join('\n').toStdString();
    const QString pdf = path(QStringLiteral("template.pdf"));
    ASSERT_TRUE(engine->exportPdf(pdf));
    const QString text = test::PdfText(pdf);
    // The expected page numbers come from the prepared report, so the test holds when the fixture
    // grows by a page.
    const int pages = int(engine->prepared().pages.size());
    EXPECT_TRUE(text.contains(QStringLiteral("Strona nr: 1/%1").arg(pages))) << text.toStdString();
    // One arg() call replaces both %1 marks, so with 9 pages this looks for "9/9".
    EXPECT_TRUE(text.contains(QStringLiteral("Strona nr: %1/%1").arg(pages)));
    EXPECT_TRUE(text.contains(QStringLiteral("Zuzozad wykonano w warunkach zbliżonych"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Oględziny instalacji elektrycznej")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gniazda wtykowe")));
    // Print format 1 with the contents switched on gives the results section number 11.
    EXPECT_TRUE(text.contains(QStringLiteral("11. Wyniki pomiarów")));
    // The contents lines with the page numbers of their anchors.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Wyniki pomiarów\\s*\\.*\\s*\\d+")).match(text).hasMatch())
        << text.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Uwagi, wnioski oraz orzeczenie\\s*\\.*\\s*\\d+"))
                    .match(text)
                    .hasMatch());
    // Here the number is fixed, not just any digits: the contents must give the attached document
    // the last page.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Schemat rozdzielnicy\\s*\\.*\\s*%1").arg(pages))
                    .match(text)
                    .hasMatch())
        << "the document after the tables, on the last page";
    // With this variable set to an existing folder, the pages are also saved there as pictures to
    // look at. They are not checked, and without the variable nothing is written.
    const QString out = qEnvironmentVariable("VORLIX_PRINTOUT_OUT");
    if (!out.isEmpty()) {
        PreviewModel model(std::make_shared<PreparedReport>(engine->prepared()));
        for (int p = 0; p < model.pageCount(); ++p)
            model.renderPage(p, 0.8).save(out + QStringLiteral("/template_%1.png").arg(p + 1));
    }
}

// A TEST_P suite runs only once it is instantiated, so this line has to stay for the tests above
// to be executed.
VORLIX_ON_BOTH_DIALECTS(ReportsFormTest);

} // namespace
