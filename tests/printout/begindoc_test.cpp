#include "printouttestsupport.h"

#include "golden.h"
#include "reportengine/layoutdump.h"
#include "richtext/rtf.h"

#include <QTextDocument>

using namespace vorlix;
using namespace vorlix::printout;
using namespace vorlix::report;

namespace
{

class BeginDoc : public test::PrintoutTest
{
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        if (HasFailure())
            return;
        prot = addProtocolA();
        form = makeForm();
        ASSERT_TRUE(form->OpenReportData(prot));
    }
    void TearDown() override
    {
        form.reset();
        PrintoutTest::TearDown();
    }
    // The working copy of a preparation after the begin-document handler.
    std::unique_ptr<Engine> started()
    {
        auto e = std::make_unique<Engine>(form->frxNewReport());
        e->prepareTemplate();
        return e;
    }

    int prot = 0;
    std::unique_ptr<TFastForm> form;
};

TEST_P(BeginDoc, PageNumberLinesPerFlags)
{
    struct Case {
        bool date, number, page, totals;
        const char* expected;
    };
    const Case cases[] = {
        { false, false, false, false, "" },
        { false, false, false, true, "" },
        { false, false, true, false, "Strona nr: [Page#]" },
        { false, false, true, true, "Strona nr: [Page#]/[TotalPages#]" },
        { false, true, true, false, "Protokół nr 12/2024\nStrona nr: [Page#]" },
        { true, true, false, false,
            "[FormatDateTime(<MeasDateFormat>,<frx_prot_new_view.\"meas_date\">)]\nProtokół nr 12/2024" },
        { true, true, true, true,
            "[FormatDateTime(<MeasDateFormat>,<frx_prot_new_view.\"meas_date\">)]\nProtokół nr "
            "12/2024\nStrona nr: "
            "[Page#]/[TotalPages#]" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        settings.PageNumbersProtDatePrint = c.date;
        settings.PageNumbersProtNoPrint = c.number;
        settings.PageNumbersPrint = c.page;
        settings.PageNumbersTotalsPrint = c.totals;
        auto r = form->frxNewReport().clone();
        form->FillPageNumberMemos(*r);
        for (const char* name : { "PageNumberMemo_PageFrontComplete", "PageNumberMemo_PageFront",
                 "PageNumberMemo", "PageNumberMemo_PageLast", "PageNumberMemo_PagePictures" })
            EXPECT_EQ(r->find<MemoView>(QLatin1String(name))->text, QString::fromUtf8(c.expected)) << name;
        EXPECT_EQ(r->find<MemoView>(QStringLiteral("PageNumberMemo_PageTitle"))->text,
            QStringLiteral("Strona nr [Page#] / [TotalPages]"));
    }
}

TEST_P(BeginDoc, StylesTakeTheSettingsFonts)
{
    settings.FontTable.Name = QStringLiteral("Times New Roman");
    settings.FontTable.Height = -11;
    settings.FontTable.Bold = true;
    settings.FontPoints.Name = QStringLiteral("Courier New");
    settings.FontCust.Height = -20;
    auto r = form->frxNewReport().clone();
    const QFont tableBefore = r->style(QStringLiteral("Table"))->font;
    form->ApplyReportStyles(*r);
    struct Case {
        const char* style;
        const char* family;
        const SettingsFont& font;
    };
    const Case cases[] = {
        { "TableHeader", "Times New Roman", settings.FontTable },
        { "TableData", "Times New Roman", settings.FontTable },
        { "TableHeaderSymbol", "Symbol", settings.FontTable },
        { "TableUnitsSymbolTopLine", "Symbol", settings.FontTable },
        { "Point", "Courier New", settings.FontPoints },
        { "Customer", "Arial", settings.FontCust },
        { "Subtitle", "Arial", settings.FontSubTitle },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const QFont f = r->style(QLatin1String(c.style))->font;
        EXPECT_EQ(f.family(), QLatin1String(c.family));
        EXPECT_DOUBLE_EQ(f.pointSizeF(), c.font.toQFont().pointSizeF());
        EXPECT_EQ(f.bold(), c.font.Bold);
    }
    EXPECT_EQ(r->style(QStringLiteral("Table"))->font, tableBefore);
    // Memos naming a style show its new font.
    EXPECT_EQ(r->find<MemoView>(QStringLiteral("CustomerMemo_PageFront"))->font.pointSizeF(),
        settings.FontCust.toQFont().pointSizeF());
    EXPECT_DOUBLE_EQ(r->find<MemoView>(QStringLiteral("GroupSymboltMemo"))->width, 56.69295);
}

TEST_P(BeginDoc, PagesByFormatAndBreaks)
{
    struct Case {
        QVariant format;
        int breaks;
        bool complete, front, last;
        bool mainPrev, lastPrev;
    };
    const Case cases[] = {
        { 0, 0, false, true, true, true, true },
        { 0, 1, false, true, true, false, false },
        { 0, 2, false, true, true, false, false },
        { 0, -1, false, true, true, true, true },
        { 4, 1, false, true, true, false, false },
        { QVariant(), 0, false, true, true, true, true },
        { 1, 1, true, false, false, false, true },
        { 3, 0, true, false, false, false, true },
        { 2, 1, false, false, false, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format.toString().toStdString() + "/" + std::to_string(c.breaks));
        QString error;
        ASSERT_TRUE(
            ExecSql(db, QStringLiteral("UPDATE prot SET printformat = :f, pagebreaks = :b WHERE id = :id"),
                { { "f", c.format }, { "b", c.breaks }, { "id", prot } }, &error));
        ASSERT_TRUE(form->OpenReportData(prot));
        auto r = form->frxNewReport().clone();
        form->LayoutPages(*r);
        EXPECT_EQ(r->find<ReportPage>(QStringLiteral("PageFrontComplete"))->visible, c.complete);
        EXPECT_EQ(r->find<ReportPage>(QStringLiteral("PageFront"))->visible, c.front);
        EXPECT_EQ(r->find<ReportPage>(QStringLiteral("PageLast"))->visible, c.last);
        EXPECT_EQ(r->find<ReportPage>(QStringLiteral("MainPage"))->printOnPreviousPage, c.mainPrev);
        EXPECT_EQ(r->find<ReportPage>(QStringLiteral("PageLast"))->printOnPreviousPage, c.lastPrev);
        EXPECT_TRUE(r->find<ReportPage>(QStringLiteral("PageTitle"))->visible);
    }
}

TEST_P(BeginDoc, MarginsRaiseToHalfACentimetreAndCutToWholeMillimetres)
{
    auto r = form->frxNewReport().clone();
    ReportPage* page = r->find<ReportPage>(QStringLiteral("MainPage"));
    settings.PrintLeftMargin = 0.3;
    settings.PrintTopMargin = 2.3;
    settings.PrintRightMargin = 1.55;
    settings.PrintBottomMargin = 1.99;
    form->ApplyPageMargins(nullptr);
    EXPECT_DOUBLE_EQ(settings.PrintLeftMargin, 0.5);
    EXPECT_DOUBLE_EQ(page->leftMargin, 10);
    form->ApplyPageMargins(page);
    EXPECT_DOUBLE_EQ(page->leftMargin, 5);
    EXPECT_DOUBLE_EQ(page->topMargin, 23);
    EXPECT_DOUBLE_EQ(page->rightMargin, 15);
    EXPECT_DOUBLE_EQ(page->bottomMargin, 19);
}

TEST_P(BeginDoc, ContentsListsEachKindOnceInTreeOrder)
{
    struct Node {
        int type;
        QVariant printintoc;
        QVariant description;
    };
    struct Case {
        QList<Node> nodes;
        const char* expected;
    };
    const Case cases[] = {
        { { { 15, 1, "INSP - Oględziny" } }, "" },
        { { { 15, 1, "INSP - Oględziny" }, { 15, 0, "INSP - Oględziny" } }, "Oględziny" },
        { { { 15, QVariant(), "INSP - Oględziny" }, { 15, 0, "INSP - Oględziny" } }, "Oględziny" },
        { { { 15, 2, "INSP - Oględziny" }, { 4, -1, "SWZ - Samoczynne wyłączenie - TN" } },
            "Oględziny\nSamoczynne wyłączenie - TN" },
        { { { 1, 0, "UNI - x" }, { 1004, 0, "Pokój" }, { 38, 0, "Dokument" } }, "Dokument" },
        { { { 5, 0, "RCD - " }, { 15, 0, "INSP - Oględziny" } }, "Oględziny" },
        { { { 15, 0, "INSP - Oględziny" }, { 5, 0, "RCD - " }, { 4, 0, "SWZ - Wyłączenie" } },
            "Oględziny\n\nWyłączenie" },
        { { { 15, 0, QVariant() } }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        exec(QStringLiteral("DELETE FROM prot_struct"));
        int sort = 0;
        for (const Node& n : c.nodes) {
            QVariantMap extra { { "printintoc", n.printintoc } };
            addNode(prot, 200 + sort, n.type, 1, 1000, sort, QString(), extra);
            QString error;
            ASSERT_TRUE(
                ExecSql(db, QStringLiteral("UPDATE prot_struct SET description = :d WHERE node_id = :n"),
                    { { "d", n.description }, { "n", 200 + sort } }, &error));
            ++sort;
        }
        addNode(prot + 1, 300, 7, 1, 1000, 0, QStringLiteral("KABLE - Kable innego protokołu"));
        form->BuildContentsText();
        EXPECT_EQ(form->KindsTocText, QString::fromUtf8(c.expected));
    }
}

TEST_P(BeginDoc, SectionFootAndKindDocument)
{
    const int slot = slotIndex(TableSlot::INSP);
    settings.TableFoots[slot] = Rtf::fromPlainText(QStringLiteral("Stopka własna"));
    struct Case {
        bool descriptions, custom;
        const char* foot;
    };
    insert(QStringLiteral("documents"),
        { { "prot_id", prot }, { "type_id", 15 }, { "sort", 1 },
            { "details", QString::fromLatin1(Rtf::fromPlainText(QStringLiteral("Dokument pod tabelą"))) } });
    for (const Case& c : { Case { true, true, "Stopka własna" }, Case { false, true, "Stopka własna" },
             Case { true, false, "" } }) {
        settings.DescriptionsPrint = c.descriptions;
        settings.TableFootCustom[slot] = c.custom;
        auto e = started();
        const RichView* foot = e->report().find<RichView>(QStringLiteral("INSPFooterRich"));
        EXPECT_EQ(foot->visible, c.descriptions);
        EXPECT_EQ(foot->document()->toPlainText(), QString::fromUtf8(c.foot));
        const RichView* doc = e->report().find<RichView>(QStringLiteral("INSPFooterRichDoc"));
        EXPECT_TRUE(doc->visible);
        EXPECT_EQ(doc->document()->toPlainText(), QStringLiteral("Dokument pod tabelą"));
        EXPECT_FALSE(e->report().find<RichView>(QStringLiteral("SWZFooterDoc"))->visible);
        EXPECT_EQ(e->report().find<Band>(QStringLiteral("SWZData"))->tag, 4);
        EXPECT_EQ(e->report().find<Band>(QStringLiteral("KABLEData"))->tag, 7);
        EXPECT_EQ(e->report().find<Band>(QStringLiteral("KABLESTERData"))->tag, 7);
        EXPECT_TRUE(form->SectionErrors.isEmpty())
            << form->SectionErrors.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_P(BeginDoc, AFailingSectionEndsAloneAndIsRecorded)
{
    auto r = form->frxNewReport().clone();
    SectionDescriptor broken = InspSection();
    broken.prefix = QStringLiteral("NOPE");
    broken.headerBands = { QStringLiteral("INSPHeader") };
    form->SectionErrors.clear();
    EXPECT_FALSE(form->BuildSection(*r, broken));
    EXPECT_TRUE(form->BuildSection(*r, InspSection()));
    ASSERT_EQ(form->SectionErrors.size(), 1);
    EXPECT_TRUE(form->SectionErrors.front().contains(QLatin1String("NOPEUnits")));
    // The memos made before the failure stay; the next section is whole.
    EXPECT_NE(r->findObject(QStringLiteral("NOPE_Lp_Header_MemoView")), nullptr);
    EXPECT_NE(r->findObject(QStringLiteral("INSP_Result_Data_MemoView")), nullptr);
}

TEST_P(BeginDoc, GoldenLayoutOfInspectionAndFrontPages)
{
    const int b = addProtocolB();
    settings.PrintTOC = true;
    auto inspDump = [&] {
        Engine e(form->frxNewReport());
        return test::DumpOfBands(
            dumpLayout(e), [](const QString& band) { return band.startsWith(QLatin1String("INSP")); });
    };
    auto frontDump = [&] {
        Engine e(form->frxNewReport());
        return test::DumpOfBands(dumpLayout(e), [](const QString& band) {
            return band.endsWith(QLatin1String("_PageFront"))
                || band.endsWith(QLatin1String("_PageFrontComplete")) || band == QLatin1String("UsersHeader")
                || band == QLatin1String("PageHeader") || band.startsWith(QLatin1String("GroupHeader"));
        });
    };
    const QString insp = inspDump();
    const QString front = frontDump();
    test::expectGolden(test::golden("insp_layout.txt"), insp);
    test::expectGolden(test::golden("front_layout.txt"), front);
    // Another protocol on the same form leaves nothing behind.
    ASSERT_TRUE(form->OpenReportData(b));
    frontDump();
    ASSERT_TRUE(form->OpenReportData(prot));
    EXPECT_EQ(inspDump(), insp);
    EXPECT_EQ(frontDump(), front);
}

VORLIX_ON_BOTH_DIALECTS(BeginDoc);

} // namespace
