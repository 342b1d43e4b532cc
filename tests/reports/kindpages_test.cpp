// The kind pages of the template printout: every kind has its table, the
// heading, units and data lines share their column edges, the layout of all
// 36 (golden), and what their cells print beside the builder.

#include "golden.h"
#include "printouttestsupport.h"

#include "reportengine/engine.h"
#include "reportengine/valuetext.h"
#include "reports/kindpages.h"
#include "reports/kinds/kindcolumns.h"
#include "reports/kinds/kindtable.h"
#include "reports/reportsform.h"
#include "reports/templatereport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <set>

using namespace vorlix;
using namespace vorlix::report;
using namespace vorlix::reports;

namespace
{

// The fixtures' capacitor bank has no kind page here: the run says so once, and nothing else.
const QStringList CapacitorBankLeftOut { QStringLiteral(
    "Tych części protokołu ten wydruk nie drukuje; pominięto je: Tabela rodzaju 39 (39)") };

// Checks the kind pages of the template printout at three stages: the bands as built, the items an
// engine prepared, and the text of the exported PDF. FindKindPageForm finds the bands of a kind's
// table and Engine::dockedRects gives the places their cells take in the page's width. The results
// are compared with each other, with golden dumps, or with the cells the builder prints for the
// same protocol. Tests that run a report add the protocol first, then open the form, then prepare
// it, and any change of settings comes before the form is made. Lengths are in report units, which
// fr1mm converts to millimetres.
double toMm(double units)
{
    // Rounded to tenths so that tiny floating-point differences leave the golden files alone:
    // 12.34 mm becomes 123.4, then 123, then 12.3.
    return std::round(units / fr1mm * 10) / 10;
}

// The bands of a kind page's table, as docked in the page's width.
QString tableDump(Report& r, const KindPage& k)
{
    // The bands are listed from the top down: header, heading children, data line. The dump
    // follows this order, so moving a band changes the golden file even when no cell moves.
    const KindPageForm f = FindKindPageForm(r, k);
    std::vector<Band*> bands { f.header };
    bands.insert(bands.end(), f.headingChildren.begin(), f.headingChildren.end());
    bands.push_back(f.rows);
    QString out = QStringLiteral("## %1 (%2)\n").arg(QLatin1String(k.page)).arg(k.kind);
    for (Band* b : bands) {
        out += QStringLiteral("  %1 %2 mm\n").arg(b->name()).arg(toMm(b->height));
        // The rectangles come in the order of b->views, so one index serves both. They hold the
        // places after docking, which can differ from the positions stored in the views.
        const std::vector<QRectF> rects = Engine::dockedRects(*b, f.width());
        for (size_t i = 0; i < b->views.size(); ++i) {
            const auto* m = dynamic_cast<const MemoView*>(b->views[i].get());
            if (!m || m == f.caption)
                continue;
            // Line breaks are written as \n to keep each memo on one line of the dump. Style,
            // hidden mark and text go into a single arg call, so a percent sign followed by a
            // digit in the text is not taken for a placeholder.
            out += QStringLiteral("    %1 [%2..%3] %4%5 \"%6\"\n")
                       .arg(m->name())
                       .arg(toMm(rects[i].left()))
                       .arg(toMm(rects[i].right()))
                       .arg(m->style + (m->rotation ? QStringLiteral(" turned") : QString()),
                           m->visible ? QString() : QStringLiteral(" hidden"),
                           QString(m->text).replace(QLatin1Char('\n'), QLatin1String("\\n")));
        }
    }
    return out;
}

TEST(KindPages, EveryKindHasItsTableAndTheLinesShareTheirEdges)
{
    const std::unique_ptr<Report> r = BuildTemplateReport();
    ASSERT_EQ(KindPages().size(), 36u);
    for (const KindPage& k : KindPages()) {
        SCOPED_TRACE(k.page);
        ASSERT_NE(KindColumnsOf(k.kind), nullptr);
        const KindPageForm f = FindKindPageForm(*r, k);
        // Fatal, because the lines below dereference f.rows; one kind without a data line
        // therefore ends the test for the kinds after it too.
        ASSERT_NE(f.rows, nullptr);
        EXPECT_GE(f.rows->views.size(), 3u);
        // Whole numbers make the lookups below exact: two edges count as shared when they round to
        // the same tenth, where comparing doubles could fail on the last digit.
        std::set<long> edges; // tenths of a millimetre
        const std::vector<QRectF> data = Engine::dockedRects(*f.rows, f.width());
        for (const QRectF& d : data) {
            edges.insert(std::lround(d.left() / fr1mm * 10));
            edges.insert(std::lround(d.right() / fr1mm * 10));
        }
        // The set is sorted, so its last entry is the rightmost edge of the data line.
        EXPECT_EQ(*edges.rbegin(), std::lround(f.width() / fr1mm * 10)) << "the table ends at the right margin";
        std::vector<Band*> lines(f.headingChildren.begin(), f.headingChildren.end());
        lines.push_back(f.header);
        for (Band* b : lines) {
            const std::vector<QRectF> rects = Engine::dockedRects(*b, f.width());
            for (size_t i = 0; i < rects.size(); ++i) {
                // The caption is no column, and a hidden memo prints nothing, so neither has to
                // meet a column edge.
                if (b->views[i].get() == f.caption || !b->views[i]->visible)
                    continue;
                SCOPED_TRACE(b->views[i]->name().toStdString());
                // The check goes one way only. With data edges at 0, 100 and 250, a heading cell
                // from 0 to 250 passes as a span over two columns, while one ending at 240 fails.
                EXPECT_TRUE(edges.count(std::lround(rects[i].left() / fr1mm * 10)));
                EXPECT_TRUE(edges.count(std::lround(rects[i].right() / fr1mm * 10)));
            }
        }
    }
}

TEST(KindPages, GoldenLayoutOfAllKinds)
{
    const std::unique_ptr<Report> r = BuildTemplateReport();
    QString out;
    for (const KindPage& k : KindPages())
        out += tableDump(*r, k);
    // All kinds go into one golden file, in the order of KindPages, so a change in that order
    // shows up as well as a change in a layout.
    test::expectGolden(test::golden("kindpages_layout.txt"), out);
}

TEST(KindPages, LegendsAreStored)
{
    const std::unique_ptr<Report> r = BuildTemplateReport();
    for (const KindPage& k : KindPages()) {
        SCOPED_TRACE(k.page);
        const KindPageForm f = FindKindPageForm(*r, k);
        ASSERT_NE(f.footerRich, nullptr);
        // The plain text is compared, so formatting inside the legend does not matter; only its
        // opening words are fixed.
        EXPECT_TRUE(f.footerRich->document()->toPlainText().startsWith(QStringLiteral("Oznaczenia: lp")))
            << f.footerRich->document()->toPlainText().left(60).toStdString();
    }
}

// Both engines print the protocol; the same cells give the same texts.
class KindCells : public test::PrintoutTest
{
protected:
    // The printed text of the cell on the row whose circuit cell begins with circuit.
    static QString cell(const PreparedReport& rep, const QString& circuit, const QString& memo)
    {
        // Cell texts can carry bold and italic tags. With them removed and only the first line
        // kept, "<b>RCD pralni</b>" followed by more lines is found as "RCD pralni".
        static const QRegularExpression tags(QStringLiteral("</?[BbIi]>"));
        for (const auto& page : rep.pages)
            for (const DisplayItem& c : page.items) {
                if (!c.name.contains(QLatin1String("Circuit"))
                    || QString(c.text).remove(tags).section(QLatin1Char('\n'), 0, 0) != circuit)
                    continue;
                // Cells of one printed row share their top edge; half a unit of tolerance absorbs
                // rounding. The search stays on the page of the circuit cell, since the same
                // height on another page is a different row.
                for (const DisplayItem& i : page.items)
                    if (i.name == memo && qAbs(i.rect.top() - c.rect.top()) < 0.5)
                        return i.text;
            }
        // The marker names the memo, and the builder's and template's memo names differ in each
        // case below, so a cell missing from both printouts does not pass as two equal texts.
        return QStringLiteral("<no cell %1 in row %2>").arg(memo, circuit);
    }
};

TEST_P(KindCells, TheSameTextsAsTheBuilder)
{
    struct Case {
        const char* circuit;
        const char* builderMemo;
        const char* templateMemo;
        const char* expected; // empty: the texts only have to agree
        // The template's own text where its rule differs from the builder's:
        // megaohm columns switch to gigaohms from 1000 MΩ by themselves.
        const char* templateOnly = nullptr;
    };
    // "Obwód gniazd biura" shows the differing rule: the builder must print 5000 and the template
    // 5 GΩ. A null builder memo means there is no builder cell to compare, so such a case needs
    // templateOnly.
    const Case cases[] = {
        { "Obwód siły", "RITNC_Value1_Data_MemoView", "RITNCDataMemo3", "" },
        { "Obwód gniazd biura", "RITNS_Value1_Data_MemoView", "RITNSDataMemo3", "5000", "5 GΩ" },
        { "Rezystancja izolacji", "PAT_Value2_Data_MemoView", "PATDataValue2Memo", "" },
        { "Prąd upływu", "PAT_Value1_Data_MemoView", "PATDataValue1Memo", "" },
        { "Moc czynna", "PAT_Value2_Data_MemoView", "PATDataValue2Memo", "" },
        { "Ciągłość przewodu ochronnego", "PAT_Value1_Data_MemoView", "PATDataValue1Memo", "brak" },
        { "RCD pralni", "RCD_Value4_Data_MemoView", "RCDDataMemo9", "" },
        { "Gniazda I<10A łazienki", "RCD_Value4_Data_MemoView", "RCDDataMemo9", "" },
        { "Obwód gniazd kuchni", "SWZ_Value6_Data_MemoView", "SSWDataTimeMemo", "" },
        // Leakage currents print their plain values.
        { "Kabel SN żyła L1", nullptr, "PNKDataMemo6", "", "12" },
        { "Kabel SN żyła L1", nullptr, "PNKDataValue4Memo", "", "100" },
    };
    // The three row sets go into one protocol, so a single run of each printout serves all the
    // cases.
    std::vector<test::KindRow> rows = test::SectionsARows();
    for (auto more : { test::SectionsBRows(), test::SectionsB2Rows() })
        rows.insert(rows.end(), more.begin(), more.end());
    const int prot = addKindsProtocol(QStringLiteral("58"), rows);

    auto builder = makeForm();
    ASSERT_TRUE(builder->OpenReportData(prot));
    const std::unique_ptr<Engine> b = builder->PrepareReport();

    TReportsForm form(*module, settings);
    form.CollectErrors = true;
    QStringList all;
    // Kinds 0 to 37 are chosen. Kind 39 is outside this range, and it is the one that
    // CapacitorBankLeftOut expects to be named as left out.
    for (int k = 0; k <= 37; ++k)
        all << QString::number(k);
    ASSERT_TRUE(form.OpenReportData(prot, all));
    const std::unique_ptr<Engine> t = form.PrepareReport();
    EXPECT_EQ(form.RunErrors, CapacitorBankLeftOut);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kinds.pdf"));
    ASSERT_TRUE(t->exportPdf(pdf));
    const QString text = test::PdfText(pdf);
    for (const test::KindRow& row : rows)
        if (KindPageOf(row.kind)) { // the template has no capacitor-bank page
            // Only the first line of the circuit is looked for, because a text of several lines
            // need not come out of the PDF with the same breaks.
            EXPECT_TRUE(text.contains(row.circuit.section(QLatin1Char('\n'), 0, 0))) << row.circuit.toStdString();
        }
    // Off an IT network the first-fault columns collapse on every line of
    // the heading, so the circuit column has one right edge.
    const std::unique_ptr<Engine> working = form.PrepareTemplate();
    Report& w = working->report();
    // Gives the right edge of a memo after docking, rounded to whole units, or -1 when the band
    // has no memo of that name. The band itself must exist, since it is dereferenced at once.
    auto rightEdge = [&w](const char* band, const char* memo) {
        Band* b = w.find<Band>(QLatin1String(band));
        const std::vector<QRectF> rects = Engine::dockedRects(*b, b->page()->printWidth());
        for (size_t i = 0; i < b->views.size(); ++i)
            if (b->views[i]->name() == QLatin1String(memo))
                return std::lround(rects[i].right());
        return -1L;
    };
    EXPECT_EQ(rightEdge("SSWHeader", "SSWHeaderCircuiMemo"), rightEdge("MasterDataSWZ", "SSWCircuitMemo"));
    EXPECT_EQ(rightEdge("SSWUnitsChild", "SWZUnitsMemo2"), rightEdge("MasterDataSWZ", "SSWCircuitMemo"));
    // The variable names a target file here, but a folder in the variants test below. QFile::copy
    // does not overwrite, so a file already there stays as it is.
    if (qEnvironmentVariableIsSet("VORLIX_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("VORLIX_KEEP_PDF"));

    for (const Case& c : cases) {
        const QString circuit = QString::fromUtf8(c.circuit);
        SCOPED_TRACE(c.circuit);
        const QString fromBuilder
            = c.builderMemo ? cell(b->prepared(), circuit, QLatin1String(c.builderMemo)) : QString();
        const QString fromTemplate = cell(t->prepared(), circuit, QLatin1String(c.templateMemo));
        // An empty expected text skips this check. The builder's text is then not fixed, only
        // compared with the template's below, unless templateOnly gives the template a text of its
        // own.
        if (*c.expected) {
            EXPECT_EQ(fromBuilder, QString::fromUtf8(c.expected));
        }
        if (c.templateOnly)
            EXPECT_EQ(fromTemplate, QString::fromUtf8(c.templateOnly));
        else
            EXPECT_EQ(fromTemplate, fromBuilder);
    }
}

// SPR's narrow columns (7 to 10 mm) have their names turned in a line as
// high as the longest, and the span over the time columns has two lines:
// every word prints, inside its cell.
TEST_P(KindCells, SprNarrowNamesPrintTurnedAndWhole)
{
    std::vector<test::KindRow> rows = test::SectionsB2Rows();
    const int prot = addKindsProtocol(QStringLiteral("58 SPR"), rows);
    TReportsForm form(*module, settings);
    form.CollectErrors = true;
    ASSERT_TRUE(form.OpenReportData(prot, { QStringLiteral("34") }));
    const std::unique_ptr<Engine> t = form.PrepareReport();
    EXPECT_TRUE(form.RunErrors.isEmpty()) << form.RunErrors.join(QLatin1Char('\n')).toStdString();
    // The table definition supplies the headings, so the printed texts are checked against their
    // source and not against a second copy in this test.
    const kinds::KindTable* spr = kinds::KindTableOf(34);
    ASSERT_NE(spr, nullptr);
    int turned = 0;
    for (size_t i = 0; i < spr->columns.size(); ++i) {
        const kinds::Cell& heading = spr->columns[i].heading;
        if (!(heading.flags & kinds::Turned))
            continue;
        SCOPED_TRACE(heading.text.toStdString());
        // Set anew by each page's lookup until one finds the memo, so it ends null only when no
        // page printed it. The index in the name is the column's place in the table, counted from
        // 0, including the columns that are not turned.
        const DisplayItem* d = nullptr;
        for (const PreparedPage& page : t->prepared().pages)
            if ((d = page.find(QStringLiteral("SPRLine2Memo%1").arg(i))))
                break;
        ASSERT_NE(d, nullptr);
        ++turned;
        EXPECT_EQ(d->rotation, 90);
        // The widest of these columns is 10 mm; the extra half millimetre is tolerance.
        EXPECT_LT(d->rect.width(), mm(10.5)) << "a narrow column";
        // Wrapping may only replace a space with a line break: "Czas\ndziałania" reads back as
        // "Czas działania", whereas a word cut in two would gain a space and fail.
        EXPECT_EQ(QString(d->text).replace(QLatin1Char('\n'), QLatin1Char(' ')), heading.text);
        // Turned, the text runs along the cell's height and its lines across its width.
        for (const TextFragment& f : d->fragments) {
            // Since the item is turned by 90 degrees, x is measured against the rectangle's height
            // and y against its width. Checking them the usual way round would reject names that
            // fit.
            EXPECT_GE(d->textOrigin.x() + f.x, -0.5);
            EXPECT_LE(d->textOrigin.x() + f.x + f.width, d->rect.height() + 0.5);
            EXPECT_LE(d->textOrigin.y() + f.baseline, d->rect.width() + 0.5);
        }
    }
    // The loop skips headings that are not turned, so without this count it would pass even if the
    // flag were lost from every column.
    EXPECT_EQ(turned, 14);
    // The span over the two time columns takes two lines, both inside.
    const DisplayItem* times = nullptr;
    // The span is looked up by the start of its text and of its name, as its full name is not
    // fixed here. There is no break after a match, so the last one found is checked.
    for (const PreparedPage& page : t->prepared().pages)
        for (const DisplayItem& d : page.items)
            if (d.text.startsWith(QStringLiteral("Czas")) && d.name.startsWith(QLatin1String("SPRSpan")))
                times = &d;
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->text, QString::fromUtf8("Czas\ndziałania"));
    for (const TextFragment& f : times->fragments)
        EXPECT_LE(times->textOrigin.y() + f.baseline, times->rect.height()) << f.text.toStdString();
}

VORLIX_ON_BOTH_DIALECTS(KindCells);

// Where each heading, units and data memo of a kind's table printed (mm from
// the paper's left, the data of its first row) and what; "-" when it did not
// print, so a hidden column that kept its room shows as a gap.
QString printedTable(Engine& engine, const KindPage& k)
{
    // The memos are listed from the engine's own report after the run, while their places come
    // from the prepared pages. A memo that exists but did not print can thus be told from one that
    // is not in the table.
    const KindPageForm f = FindKindPageForm(engine.report(), k);
    std::vector<Band*> bands { f.header };
    bands.insert(bands.end(), f.headingChildren.begin(), f.headingChildren.end());
    bands.push_back(f.rows);
    QString out = QStringLiteral("## %1 (%2)\n").arg(QLatin1String(k.page)).arg(k.kind);
    for (Band* b : bands) {
        out += QStringLiteral("  %1\n").arg(b->name());
        for (const auto& v : b->views) {
            if (v->type() != ReportObject::Type::Memo || v.get() == f.caption)
                continue;
            // The first page holding the memo decides, so for a data memo this is the table's
            // first printed row.
            const DisplayItem* item = nullptr;
            for (const PreparedPage& page : engine.prepared().pages)
                if ((item = page.find(v->name())))
                    break;
            if (!item) {
                out += QStringLiteral("    %1 -\n").arg(v->name());
                continue;
            }
            out += QStringLiteral("    %1 [%2..%3] \"%4\"\n")
                       .arg(v->name())
                       .arg(toMm(item->rect.left()))
                       .arg(toMm(item->rect.right()))
                       .arg(QString(item->text).replace(QLatin1Char('\n'), QLatin1String("\\n")));
        }
    }
    return out;
}

// Adds nothing to the fixture; a type of its own gives the variants their own suite name.
class KindVariants : public test::PrintoutTest
{
};

TEST_P(KindVariants, GoldenPrintedColumnsOfEachVariant)
{
    // A variant changes the printout in two ways: header holds values stored with the protocol,
    // and set alters the program settings. The kinds limit only what is dumped, since each run
    // prints all the chosen kinds.
    struct Variant {
        const char* name;
        QVariantMap header;
        std::function<void(TSettings&)> set;
        std::vector<int> kinds; // empty: every kind
    };
    // Takes a pointer to a member, so one helper serves every on/off setting. Field and value are
    // captured by copy because the returned function is called after this one has ended.
    auto optional = [](bool TSettings::*field, bool on) {
        return [field, on](TSettings& s) { s.*field = on; };
    };
    // The variants come in pairs that differ in one value, so comparing the two golden files of a
    // pair shows what that value does to the columns. Each name also becomes part of the golden
    // file's name, so it must be unique.
    const Variant variants[] = {
        { "symbols_off", { { "picture_view", 0 } }, {}, {} },
        { "symbols_on", { { "picture_view", 1 } }, {}, {} },
        { "swz_tt", { { "net_id", 2 } }, {}, { 4 } },
        { "swz_it", { { "net_id", 5 } }, {}, { 4 } },
        { "cables_power", { { "kableFELV", 0 } }, {}, { 7 } },
        { "cables_control", { { "kableFELV", 1 } }, {}, { 7 } },
        { "odbrcd_idtd_off", {}, optional(&TSettings::OdbRCDShowIdTd, false), { 12 } },
        { "odbrcd_idtd_on", {}, optional(&TSettings::OdbRCDShowIdTd, true), { 12 } },
        { "ppe_iud_off", {}, optional(&TSettings::PPEShowColumnIud, false), { 23 } },
        { "ppe_iud_on", {}, optional(&TSettings::PPEShowColumnIud, true), { 23 } },
        { "trri_k_off", {}, optional(&TSettings::TRRIShowK, false), { 36 } },
        { "trri_k_on", {}, optional(&TSettings::TRRIShowK, true), { 36 } },
        { "odgr_continuity_off", {}, optional(&TSettings::ShowODGRCont, false), { 6 } },
        { "odgr_continuity_on", {}, optional(&TSettings::ShowODGRCont, true), { 6 } },
    };
    std::vector<test::KindRow> rows = test::SectionsARows();
    for (auto more : { test::SectionsBRows(), test::SectionsB2Rows() })
        rows.insert(rows.end(), more.begin(), more.end());
    QStringList all;
    for (int k = 0; k <= 37; ++k)
        all << QString::number(k);
    // Each variant starts again from this copy. Without it, OdbRCDShowIdTd switched on for one
    // variant would still be on in those that follow.
    const TSettings defaults = settings;
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        settings = defaults;
        if (v.set)
            v.set(settings);
        // Each variant adds its own protocol with the same rows, so differences between the dumps
        // come from the header values or settings alone.
        const int prot = addKindsProtocol(QLatin1String(v.name), rows, v.header);
        TReportsForm form(*module, settings);
        form.CollectErrors = true;
        ASSERT_TRUE(form.OpenReportData(prot, all));
        const std::unique_ptr<Engine> engine = form.PrepareReport();
        EXPECT_EQ(form.RunErrors, CapacitorBankLeftOut);
        QString out;
        // With an empty list every kind is dumped, as for symbols_on; swz_tt dumps kind 4 alone,
        // which keeps its golden file to the table it is about.
        for (const KindPage& k : KindPages())
            if (v.kinds.empty() || std::find(v.kinds.begin(), v.kinds.end(), k.kind) != v.kinds.end())
                out += printedTable(*engine, k);
        // The file name carries the variant but not the dialect, so a variant is given the same
        // name whichever database it ran on.
        test::expectGolden(test::golden(qPrintable(QStringLiteral("variant_%1.txt").arg(QLatin1String(v.name)))), out);
        if (qEnvironmentVariableIsSet("VORLIX_KEEP_PDF")) // a folder: one PDF per variant, to look at
            engine->exportPdf(qEnvironmentVariable("VORLIX_KEEP_PDF") + QStringLiteral("/%1.pdf").arg(v.name));
    }
    // The loop resets the settings only at the start of a turn, so the change made by the last
    // variant is undone here.
    settings = defaults;
}

VORLIX_ON_BOTH_DIALECTS(KindVariants);

} // namespace
