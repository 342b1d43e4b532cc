// The result sections with grouped or turned titles and composed cells
// (LAN, SPR, TOOLS, SPAW) and the contactor, breaker and transformer
// tables: layout (golden), edges of the spanning titles, what the cells
// print, and every section of the table built on every fixture.

#include "printouttestsupport.h"

#include "golden.h"
#include "printout/composedcells.h"
#include "reportengine/layoutdump.h"
#include "richtext/rtf.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace vorlix;
using namespace vorlix::printout;
using namespace vorlix::report;

namespace
{

// Checks how nine kinds of result table are laid out and what their cells print, from the bare
// cell text up to an exported PDF. The fixture tests write a protocol to the database, open it in
// a form with OpenReportData, then call PrepareTemplate to inspect bands and memos or
// PrepareReport to inspect printed pages. Stored options such as picture_view have to be written
// before OpenReportData, while the shared settings object may change after it, as long as that
// happens before the next prepare call. The ComposedCells tests skip all of this and feed field
// values straight to the text functions. This list picks the sections whose layout goes into the
// golden dump.
const QStringList B2Kinds { "LAN", "SPR", "TOOLS", "SPAW", "STYCZ", "WYL", "SNTRRI", "TRRI", "SNTRRU" };

// Adds two things to the shared fixture: a fixed meter maximum, on which the capped values
// expected below depend, and a text dump of the printed data rows.
class SectionsB2 : public test::PrintoutTest
{
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        // A fatal assertion inside the base SetUp only returns from that function, so its failure
        // has to be looked up here before going on.
        if (HasFailure())
            return;
        // Insulation readings above this print as a limit: the breaker's Value7 comes out as
        // ">1000", or ">1 GΩ" with automatic units. Changing the number changes the golden file
        // and the expected cells.
        settings.IZOMeterMaxValue = 1000;
    }

    // Each fixture row's data cells as printed: text (line feeds as \n) and a red mark.
    static QString printedRows(const PreparedReport& rep)
    {
        // Each fixture row is located by its circuit cell. The other cells of that row are then
        // those with the same section prefix, on the same page and at the same top edge, since a
        // printed item carries no row number.
        QString out;
        for (const test::KindRow& row : test::SectionsB2Rows()) {
            const QString prefix = SectionPrefixOfKind(row.kind, false);
            const DisplayItem* circuit
                = test::CellItem(rep, row.circuit, prefix + QStringLiteral("_Circuit_Data_MemoView"));
            out += QStringLiteral("## %1 %2\n").arg(prefix, row.circuit);
            // A row that did not print still leaves a line, so its loss shows up in the golden
            // comparison.
            if (!circuit) {
                out += QStringLiteral("  <not printed>\n");
                continue;
            }
            // Top edges repeat from page to page, so height alone does not identify a row. The
            // circuit pointer points into one page's item array, and the address test accepts only
            // the page whose first and last items enclose it. An empty page never reaches front(),
            // because the inner loop has nothing to visit.
            for (const auto& page : rep.pages)
                for (const DisplayItem& i : page.items)
                    if (i.name.startsWith(prefix + QLatin1Char('_'))
                        && i.name.endsWith(QLatin1String("_Data_MemoView"))
                        && qAbs(i.rect.top() - circuit->rect.top()) < 0.5 && &page.items.front() <= circuit
                        && circuit <= &page.items.back()) {
                        QString text = i.text;
                        // Composed cells hold several lines. Escaping the line feeds keeps one
                        // cell on one line of the golden file.
                        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
                        // Passing all three strings to a single arg() call fills the placeholders
                        // in one pass, so a percent sign followed by a digit in a cell's text is
                        // not taken for a placeholder.
                        out += QStringLiteral("  %1 \"%2\"%3\n")
                                   .arg(i.name, text,
                                       i.color == QColor(Qt::red) ? QStringLiteral(" red") : QString());
                    }
        }
        return out;
    }
};

// Collects four blocks into one text: the layout without and with symbols, then the printed rows
// with automatic units off and on. The golden file name does not vary with the test parameter, so
// the output must not depend on it either.
TEST_P(SectionsB2, GoldenLayoutAndPrintedRows)
{
    const int prot = addKindsProtocol(QStringLiteral("40"), test::SectionsB2Rows());
    auto form = makeForm();
    QString out;
    for (const int picture : { 0, 1 }) {
        // The symbol option is stored with the protocol, so the form has to open the protocol
        // again after each update.
        exec(QStringLiteral("UPDATE prot SET picture_view = %1 WHERE id = %2").arg(picture).arg(prot));
        ASSERT_TRUE(form->OpenReportData(prot));
        out += QStringLiteral("# %1\n").arg(
                   picture ? QStringLiteral("with symbols") : QStringLiteral("without symbols"))
            + test::SectionDump(*form, B2Kinds);
    }
    // Only a setting changes here, so preparing again is enough. The protocol keeps picture_view =
    // 1 from the last pass above, which means both printed blocks are made with symbols on.
    for (const bool autoUnit : { false, true }) {
        settings.AutoValueUnit = autoUnit;
        auto e = form->PrepareReport();
        ASSERT_TRUE(e->errors().isEmpty()) << e->errors().join(QLatin1Char('\n')).toStdString();
        out += QStringLiteral("# printed, automatic units %1\n")
                   .arg(autoUnit ? QStringLiteral("on") : QStringLiteral("off"))
            + printedRows(e->prepared());
    }
    test::expectGolden(test::golden("sections_b2_layout.txt"), out);
}

// Works on the template alone, so the protocol needs no result rows. Expected edges are computed
// from the data band and the column descriptors, then compared with the rectangles of the title
// bands.
TEST_P(SectionsB2, SpanningTitlesMeetTheEdgesBelow)
{
    // Every title's edges are those of the data cells it stands over, in
    // every title row, with and without symbols, at default and narrow margins.
    const int prot = addKindsProtocol(QStringLiteral("41"), {});
    auto form = makeForm();
    struct Margins {
        double left, right;
    };
    for (const int picture : { 0, 1 })
        for (const Margins m : { Margins { 1.5, 1.0 }, Margins { 0.5, 0.5 } }) {
            exec(QStringLiteral("UPDATE prot SET picture_view = %1 WHERE id = %2").arg(picture).arg(prot));
            settings.PrintLeftMargin = m.left;
            settings.PrintRightMargin = m.right;
            ASSERT_TRUE(form->OpenReportData(prot));
            auto e = form->PrepareTemplate();
            ASSERT_TRUE(form->SectionErrors.isEmpty())
                << form->SectionErrors.join(QLatin1Char('\n')).toStdString();
            Report& r = e->report();
            // Maps each view of a band to its rectangle after docking, for the width left between
            // the band's own offset and the print width. dockedRects returns rectangles in the
            // order of b->views, which is what lets index i pair a name with its rectangle.
            auto rectsOf = [&](const QString& bandName) {
                std::map<QString, QRectF> out;
                Band* b = r.find<Band>(bandName);
                const auto rects = Engine::dockedRects(*b, b->page()->printWidth() - b->left);
                for (size_t i = 0; i < b->views.size(); ++i)
                    out[b->views[i]->name()] = rects[i];
                return out;
            };
            for (const char* p : { "LAN", "SPR" }) {
                const QString prefix = QLatin1String(p);
                const SectionDescriptor d = SectionDescriptorOf(prefix);
                const auto data = rectsOf(prefix + QStringLiteral("Data"));
                const auto units = rectsOf(prefix + QStringLiteral("Units"));
                // A column without a data cell makes at() throw, which fails the test instead of
                // comparing against an empty rectangle.
                auto dataRect = [&](const QString& column) {
                    return data.at(QStringLiteral("%1_%2_Data_MemoView").arg(prefix, column));
                };
                for (const auto& [name, rect] : units) {
                    // The column is the second part of the name between underscores: a name
                    // starting "LAN_Value10_" gives "Value10".
                    const QString column = name.section(QLatin1Char('_'), 1, 1);
                    EXPECT_NEAR(rect.left(), dataRect(column).left(), 0.01) << name.toStdString();
                    EXPECT_NEAR(rect.right(), dataRect(column).right(), 0.01) << name.toStdString();
                }
                const QStringList bands = d.headerBandNames();
                int titles = 0;
                for (int row = 0; row < bands.size(); ++row) {
                    const auto header = rectsOf(bands[row]);
                    // Memos in the first title row carry the plain word "Header", while later rows
                    // take the band name without its prefix. The symbol column of LAN is therefore
                    // LAN_Symbol_Header_MemoView in the first row and LAN_Symbol_Header2_MemoView
                    // in the second.
                    const QString word = row == 0 ? QStringLiteral("Header") : bands[row].mid(prefix.size());
                    for (const ColumnSpec& c : d.columns) {
                        // A descriptor counts only in the title row it names, and symbol columns
                        // have titles only when the protocol shows symbols.
                        if (!c.hasHeader || c.headerRow != row || (c.symbol && !picture))
                            continue;
                        const QString name = QStringLiteral("%1_%2_%3_MemoView").arg(prefix, c.name, word);
                        ASSERT_TRUE(header.count(name)) << name.toStdString();
                        // A title without spans stands over its own column. A group title covers
                        // every column it lists, so its expected edges are the leftmost left and
                        // the rightmost right among them.
                        const QStringList covered = c.spans.isEmpty() ? QStringList { c.name } : c.spans;
                        double left = 1e9, right = -1e9;
                        for (const QString& col : covered) {
                            left = std::min(left, dataRect(col).left());
                            right = std::max(right, dataRect(col).right());
                        }
                        SCOPED_TRACE(testing::Message() << name.toStdString() << " picture=" << picture
                                                        << " margins=" << m.left << "/" << m.right);
                        EXPECT_NEAR(header.at(name).left(), left, 0.01);
                        EXPECT_NEAR(header.at(name).right(), right, 0.01);
                        ++titles;
                    }
                }
                // The count proves that the loop really compared titles and did not skip them all.
                // Symbols add one title in each of LAN's two rows, 18 becoming 20, and three in
                // SPR, 41 becoming 44. Adding or removing a titled column means updating these
                // numbers.
                EXPECT_EQ(titles, prefix == QLatin1String("LAN") ? 18 + 2 * picture : 41 + 3 * picture);
            }
            int turned = 0;
            // The cast is unchecked, so every view in this band has to be a MemoView.
            for (const auto& v : r.find<Band>(QStringLiteral("SPRHeader2"))->views)
                turned += static_cast<const MemoView&>(*v).rotation == 90;
            EXPECT_EQ(turned, 14);
            // Dividing by cm(1) turns the engine's units into centimetres.
            EXPECT_NEAR(r.find<Band>(QStringLiteral("SPRHeader1"))->height / cm(1), 0.6, 1e-6);
            EXPECT_NEAR(r.find<Band>(QStringLiteral("SPRHeader2"))->height / cm(1), 2.5, 1e-6);
        }
}

TEST_P(SectionsB2, SymbolClampCountsTheTitleRows)
{
    // LAN's fixed columns take 14.1 cm in every row: with 18.5 cm to print,
    // the symbol strip keeps at most 3.4 cm so the circuit keeps 1 cm.
    const int prot = addKindsProtocol(QStringLiteral("42"), {}, { { "picture_view", 1 } });
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    // The room for symbols is 18.5 - 14.1 - 1 = 3.4 cm. A setting of 1.5 fits and is used
    // unchanged, while 6.0 is cut to 3.4.
    for (const auto& [setting, expected] : { std::pair { 1.5, 1.5 }, std::pair { 6.0, 3.4 } }) {
        settings.PrintColumnWidthSymbol = setting;
        auto e = form->PrepareTemplate();
        // Both title rows and the data row must get the same clamped width, or the columns after
        // the symbol would no longer line up.
        for (const char* memo :
            { "LAN_Symbol_Header_MemoView", "LAN_Symbol_Header2_MemoView", "LAN_Symbol_Data_MemoView" }) {
            const auto* m = e->report().find<MemoView>(QLatin1String(memo));
            ASSERT_NE(m, nullptr) << memo;
            EXPECT_NEAR(m->width / cm(1), expected, 1e-6) << memo << " at " << setting;
        }
    }
}

// Stands in for a database row. The map is captured by value, so the returned function outlives
// its argument, and a field that is not in the map reads as an invalid QVariant.
RowFields rowOf(const QVariantMap& values)
{
    return [values](const QString& field) { return values.value(field); };
}

// A tool's cells are built as three lines that must stay level across the columns, so a line with
// nothing to say remains as an empty one. The Polish locale gives the decimal comma.
TEST(ComposedCells, PowerToolLines)
{
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    const QString mo = QString::fromUtf8("[MΩ]"), o = QString::fromUtf8("[Ω]");
    struct Case {
        const char* what;
        QVariantMap row;
        double izoMax;
        ToolsCell cell;
        QString expected;
    };
    const QVariantMap classI { { "circuit", "Wiertarka" }, { "string1", "I" }, { "value1", 250 },
        { "value2", 1 }, { "value3", 10 }, { "value4", 25 }, { "value5", 0.4 }, { "value6", 0.3 },
        { "isgroup", 0 } };
    QVariantMap classII { { "circuit", "Szlifierka" }, { "string1", "II" }, { "value1", 2500 },
        { "value2", 2 }, { "value3", 5 }, { "value4", 2 }, { "value5", 7 }, { "value6", 5 },
        { "isgroup", 0 } };
    // With value3 at 0 the middle line loses its name and its required value, although value4
    // still holds 2. The line itself stays, so the third one keeps its place.
    QVariantMap noBasic = classII;
    noBasic["value3"] = 0;
    // Only the first line applies to class III, so value5 = 9 must not print. The missing isgroup
    // field must be treated as an ordinary row, not as a group.
    QVariantMap classIII { { "circuit", "Lutownica" }, { "string1", "III" }, { "value1", 3 }, { "value2", 0 },
        { "value5", 9 } };
    QVariantMap group { { "circuit", "Warsztat" }, { "isgroup", 1 } };
    const QVariantMap verdicts { { "isgroup", 0 }, { "string2", "Tak" }, { "string3", "Nie" },
        { "string4", "Nie dotyczy" }, { "result", "negatywna" } };
    // The meter limit decides the first measured line: 250 prints as ">100" under a limit of 100
    // and as "250" under 1000, and a limit of -1 switches the cap off, so 2500 prints in full. A
    // required value of 0 prints as nothing. Group rows print no units and no verdict.
    const Case cases[] = {
        { "class I capped", classI, 100, ToolsCell::MeasuredValue, ">100\n0,4\n" },
        { "class I", classI, 1000, ToolsCell::MeasuredValue, "250\n0,4\n" },
        { "class I", classI, 100, ToolsCell::MeasuredUnit, mo + "\n" + o + "\n" },
        { "class I", classI, 100, ToolsCell::RequiredValue, "1\n0,3\n" },
        { "class I", classI, 100, ToolsCell::RequiredUnit, mo + "\n" + o + "\n" },
        { "class I", classI, 100, ToolsCell::Circuit, "Wiertarka\nRezystancja przewodu PE\n" },
        { "class II", classII, 1000, ToolsCell::Circuit,
            "Szlifierka\nIzolacja podstawowa\nIzolacja dodatkowa" },
        { "class II capped", classII, 1000, ToolsCell::MeasuredValue, ">1000\n5\n7" },
        { "class II no limit", classII, -1, ToolsCell::MeasuredValue, "2500\n5\n7" },
        { "class II", classII, 1000, ToolsCell::RequiredValue, "2\n2\n5" },
        { "class II", classII, 1000, ToolsCell::MeasuredUnit, mo + "\n" + mo + "\n" + mo },
        { "class II without basic", noBasic, 1000, ToolsCell::Circuit, "Szlifierka\n\nIzolacja dodatkowa" },
        { "class II without basic", noBasic, 1000, ToolsCell::RequiredValue, "2\n\n5" },
        { "class III, a zero required", classIII, 1000, ToolsCell::RequiredValue, "\n\n" },
        { "class III", classIII, 1000, ToolsCell::MeasuredValue, "3\n\n" },
        { "class III, no isgroup stored", classIII, 1000, ToolsCell::MeasuredUnit, mo + "\n\n" },
        { "group row", group, 1000, ToolsCell::Result, "" },
        { "group row", group, 1000, ToolsCell::MeasuredUnit, "\n\n" },
        { "verdicts", verdicts, 1000, ToolsCell::Result,
            QString::fromUtf8("Wynik oględzin zewnętrznych:Tak\nWynik oględzin wewnętrznych:Nie\nPróba biegu "
                              "jałowego:Nie dotyczy\nOcena końcowa:negatywna") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolsCellText(c.cell, rowOf(c.row), { c.izoMax, false, pl }), c.expected)
            << c.what << " cell " << int(c.cell);
}

// The welder's cells are long line lists read side by side, so the test addresses single lines by
// number, after first fixing how many lines each cell has.
TEST(ComposedCells, WelderLines)
{
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    // value5, value10 and value12 are absent and value7 is a stored 0, which lets the cases tell a
    // missing reading from a measured zero.
    const QVariantMap row { { "circuit", "Spawarka" }, { "value1", 70 }, { "value2", 80 },
        { "string1", "Tak" }, { "string2", "Nie" }, { "string3", "Tak" }, { "value3", 500 },
        { "value4", 2500 }, { "value6", 2 }, { "value7", 0 }, { "value8", 5 }, { "value9", 0.5 },
        { "value11", -3 }, { "value13", 1 }, { "value14", 2.5 }, { "result", "pozytywna" } };
    // split() keeps empty parts, so blank lines still count and the line numbers hold.
    auto lines = [&](WelderCell cell, double izoMax, bool autoUnit) {
        return WelderCellText(cell, rowOf(row), { izoMax, autoUnit, pl }).split(QLatin1Char('\n'));
    };
    EXPECT_EQ(lines(WelderCell::Circuit, 1000, false).size(), 18);
    EXPECT_EQ(lines(WelderCell::Result, 1000, false).size(), 18);
    EXPECT_EQ(lines(WelderCell::Measured, 1000, false).size(), 16);
    EXPECT_EQ(lines(WelderCell::Required, 1000, false).size(), 16);
    struct Case {
        WelderCell cell;
        int line; // 1-based, as the form's line numbers
        double izoMax;
        bool autoUnit;
        const char* expected;
    };
    // Automatic units scale a reading: 0.5 becomes "500 kΩ", and 2500 without a limit becomes "2,5
    // GΩ". A capped reading stays ">1000" without a unit even then, unlike the breaker's ">1 GΩ".
    // The negative value11 prints as "brak". Required insulation values carry their unit with
    // automatic units off too.
    const Case cases[] = {
        { WelderCell::Circuit, 1, 1000, false, "Spawarka" },
        { WelderCell::Circuit, 2, 1000, false, "   Pomiar napięcia biegu jałowego Uo" },
        { WelderCell::Circuit, 7, 1000, false, "<u>Pomiar rezystancji izolacji transformatora</u>" },
        { WelderCell::Circuit, 18, 1000, false, "<u>Ocena końcowa</u>" },
        { WelderCell::Measured, 2, 1000, false, "70 V" },
        { WelderCell::Required, 2, 1000, false, "80 V" },
        { WelderCell::Measured, 8, 1000, false, "500" },
        { WelderCell::Measured, 8, 1000, true, "500 MΩ" },
        { WelderCell::Measured, 9, 1000, true, ">1000" },
        { WelderCell::Measured, 9, -1, true, "2,5 GΩ" },
        // Nothing stored is an empty line, a measured 0 is a reading.
        { WelderCell::Measured, 10, 1000, true, "" },
        { WelderCell::Measured, 13, 1000, false, "0" },
        { WelderCell::Measured, 14, 1000, true, "500 kΩ" },
        { WelderCell::Measured, 15, 1000, true, "brak" },
        { WelderCell::Measured, 16, 1000, true, "1 MΩ" },
        { WelderCell::Required, 8, 1000, false, "2 MΩ" },
        { WelderCell::Required, 10, 1000, false, "2 MΩ" },
        { WelderCell::Required, 16, 1000, false, "2,5 MΩ" },
        { WelderCell::Required, 14, 1000, false, "" },
        { WelderCell::Result, 3, 1000, false, "Tak" },
        { WelderCell::Result, 4, 1000, false, "Nie" },
        { WelderCell::Result, 17, 1000, false, "" },
        { WelderCell::Result, 18, 1000, false, "pozytywna" },
    };
    // Case lines count from 1 and the list from 0.
    for (const Case& c : cases)
        EXPECT_EQ(lines(c.cell, c.izoMax, c.autoUnit).value(c.line - 1), QString::fromUtf8(c.expected))
            << "cell " << int(c.cell) << " line " << c.line << " auto=" << c.autoUnit;
}

// Follows stored values through the whole path, from the database to the prepared page, and picks
// each cell by its circuit text and memo name.
TEST_P(SectionsB2, WhatTheCellsPrint)
{
    struct Case {
        bool autoUnit;
        const char* circuit;
        const char* memo;
        const char* expected;
    };
    // For a breaker, 0.0005 Ω prints as "0,0005", or as "500 μΩ" with automatic units. The
    // contactor rows run with automatic units on and still print bare numbers, so the setting must
    // not reach them.
    const Case cases[] = {
        // Breakers: closed contacts in ohms, open ones in megaohms capped by the meter.
        { false, "Wyłącznik Q1", "WYL_Value4_Data_MemoView", "0,0005" },
        { true, "Wyłącznik Q1", "WYL_Value4_Data_MemoView", "500 μΩ" },
        { true, "Wyłącznik Q1", "WYL_Value6_Data_MemoView", "1,5" },
        { false, "Wyłącznik Q1", "WYL_Value7_Data_MemoView", ">1000" },
        { true, "Wyłącznik Q1", "WYL_Value7_Data_MemoView", ">1 GΩ" },
        { true, "Wyłącznik Q1", "WYL_Value8_Data_MemoView", "500 kΩ" },
        { false, "Wyłącznik Q1", "WYL_Value12_Data_MemoView", "brak" },
        { false, "Wyłącznik Q1", "WYL_Value1_Data_MemoView", "400" },
        // Contactors print their values as stored.
        { true, "Stycznik K1", "STYCZ_Value4_Data_MemoView", "0,02" },
        { true, "Stycznik K1", "STYCZ_Value12_Data_MemoView", "620" },
        // Windings: ohms with a prefix; a tap or temperature of 0 is a reading.
        { true, "Strona DN 2U-2V", "SNTRRU_Value3_Data_MemoView", "3,5 mΩ" },
        { false, "Strona DN 2U-2V", "SNTRRU_Value3_Data_MemoView", "0,0035" },
        { false, "Strona DN 2U-2V", "SNTRRU_Value2_Data_MemoView", "0" },
        { false, "Strona DN 2U-2V", "SNTRRU_Value4_Data_MemoView", "" },
        { false, "Strona GN 1U-1V", "SNTRRU_Value1_Data_MemoView", "0" },
        { false, "Strona GN 1U-1V", "SNTRRU_Value2_Data_MemoView", "21,5" },
        { false, "Uzwojenie GN-DN", "SNTRRI_Value1_Data_MemoView", "0" },
        { false, "Uzwojenie GN-DN", "SNTRRI_Value4_Data_MemoView", "1,5" },
        { false, "Uzwojenie GN-obudowa", "TRRI_Value2_Data_MemoView", "800" },
        { false, "Gniazdo LAN 1.01", "LAN_Value10_Data_MemoView", "22,6" },
        { false, "Gniazda salonu", "SPR_Value15_Data_MemoView", "18" },
        { false, "Wiertarka GSB 13, nr 123", "TOOLS_Value5V_Data_MemoView", ">1000\n0,4" },
    };
    const int prot = addKindsProtocol(QStringLiteral("43"), test::SectionsB2Rows());
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    std::unique_ptr<Engine> e;
    // Empty at first, so the comparison below differs for the first case and a report is always
    // prepared. After that, a new one is built only when the unit setting changes between
    // neighbouring cases.
    std::optional<bool> prepared;
    for (const Case& c : cases) {
        if (prepared != c.autoUnit) {
            settings.AutoValueUnit = c.autoUnit;
            e = form->PrepareReport();
            ASSERT_TRUE(e->errors().isEmpty()) << e->errors().join(QLatin1Char('\n')).toStdString();
            prepared = c.autoUnit;
        }
        EXPECT_EQ(test::CellText(e->prepared(), QString::fromUtf8(c.circuit), QLatin1String(c.memo)),
            QString::fromUtf8(c.expected))
            << c.circuit << " " << c.memo << " auto=" << c.autoUnit;
    }
    // TRRI has no temperature column.
    EXPECT_EQ(e->report().findObject(QStringLiteral("TRRI_Value1_Data_MemoView")), nullptr);

    // The welder's whole assessment turns red on the negative verdict; the
    // tool's never does, its text is never the verdict alone.
    auto color = [&](const char* circuit, const char* memo) {
        const DisplayItem* i = test::CellItem(e->prepared(), QString::fromUtf8(circuit), QLatin1String(memo));
        return i ? i->color : QColor();
    };
    EXPECT_EQ(color("Spawarka TIG 160", "SPAW_Result_Data_MemoView"), QColor(Qt::red));
    EXPECT_NE(color("Spawarka MIG 200", "SPAW_Result_Data_MemoView"), QColor(Qt::red));
    EXPECT_NE(color("Szlifierka 9558, nr 77", "TOOLS_Result_Data_MemoView"), QColor(Qt::red));
    // The red cell holds the full list of lines, not just the verdict, so only its end is
    // compared.
    EXPECT_TRUE(test::CellText(
        e->prepared(), QStringLiteral("Spawarka TIG 160"), QStringLiteral("SPAW_Result_Data_MemoView"))
                    .endsWith(QLatin1String("negatywna")));
}

TEST(SectionTable, EveryKindHasColumns)
{
    // A kind without columns would print an empty table.
    for (const SectionDescriptor& row : SectionTable()) {
        // DOC is the one prefix this check allows to have no columns.
        if (row.prefix == QLatin1String("DOC"))
            continue;
        // Columns are read through SectionDescriptorOf, the same lookup the edge test uses, and
        // not from the table row at hand.
        EXPECT_FALSE(SectionDescriptorOf(row.prefix).columns.empty()) << row.prefix.toStdString();
    }
}

// One form opens six protocols in a row, as a batch would. The first is opened again at the end,
// and its dump has to match, which shows that nothing from the protocols in between stays behind
// in the form.
TEST_P(SectionsB2, EverySectionBuildsOnEveryFixtureAndABatchRepeats)
{
    const int a = addKindsProtocol(QStringLiteral("44"), test::SectionsB2Rows(), { { "picture_view", 1 } });
    const int b = addKindsProtocol(QStringLiteral("45"), test::SectionsARows());
    const int c = addProtocolA();
    const int d = addProtocolB();
    const int plain = addKindsProtocol(QStringLiteral("48"), test::SectionsBRows(), { { "picture_view", 1 } });
    auto form = makeForm();
    QStringList dumps;
    for (const int prot : { a, b, c, d, plain, a }) {
        // A failed opening ends the test, because the comparisons below index the dumps by
        // position and need all six.
        ASSERT_TRUE(form->OpenReportData(prot));
        auto e = form->PrepareReport();
        EXPECT_TRUE(form->SectionErrors.isEmpty())
            << form->SectionErrors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(e->errors().isEmpty()) << e->errors().join(QLatin1Char('\n')).toStdString();
        dumps << dumpPages(e->prepared());
    }
    EXPECT_EQ(dumps[0], dumps[5]);
    // Guards the equality above: if every protocol gave the same dump, that check would prove
    // nothing.
    EXPECT_NE(dumps[0], dumps[1]);
}

// Attaches one document to the protocol and checks that its text prints exactly once, on the same
// page as the SPR row and below it.
TEST_P(SectionsB2, DocumentUnderTheInstallationCheckPrintsBelowItsTable)
{
    const int prot = addKindsProtocol(QStringLiteral("46"), test::SectionsB2Rows());
    insert(QStringLiteral("documents"),
        { { "prot_id", prot }, { "type_id", 34 }, { "sort", 1 },
            { "details", QString::fromLatin1(Rtf::fromPlainText(QStringLiteral("Uwagi do sprawdzenia"))) } });
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    auto e = form->PrepareReport();
    // This row marks the bottom of the table. Its address also tells which page it is on, by the
    // same range test as in printedRows.
    const DisplayItem* row = test::CellItem(
        e->prepared(), QStringLiteral("Gniazda salonu"), QStringLiteral("SPR_Result_Data_MemoView"));
    ASSERT_NE(row, nullptr);
    int found = 0;
    for (const auto& page : e->prepared().pages) {
        const bool samePage = &page.items.front() <= row && row <= &page.items.back();
        for (const DisplayItem& i : page.items) {
            // The section has two similarly named foot memos. The document must come out through
            // SPRFooterRichDoc, and SPRFooterRich must stay silent.
            if (i.name == QLatin1String("SPRFooterRich"))
                ADD_FAILURE() << "the SPR foot text printed";
            if (i.name != QLatin1String("SPRFooterRichDoc"))
                continue;
            ++found;
            EXPECT_TRUE(samePage);
            // Heights compare only within one page, hence the page check before it. Half a unit is
            // allowed for rounding.
            EXPECT_GE(i.rect.top(), row->rect.bottom() - 0.5);
        }
    }
    // Without the count, a document that never printed would pass, since the loop would have
    // nothing to check.
    EXPECT_EQ(found, 1);
}

// Runs the fixture through PDF export and searches the extracted text. It proves that titles,
// composed lines, values and descriptions reach the file, not where they stand on the page.
TEST_P(SectionsB2, FixturePdf)
{
    const int prot
        = addKindsProtocol(QStringLiteral("47"), test::SectionsB2Rows(), { { "picture_view", 1 } });
    settings.DescriptionsPrint = true;
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    auto e = form->PrepareReport();
    ASSERT_TRUE(e->errors().isEmpty()) << e->errors().join(QLatin1Char('\n')).toStdString();
    QTemporaryDir dir;
    const QString out = qEnvironmentVariable("VORLIX_PRINTOUT_OUT");
    // The temporary directory is deleted when the test ends. Setting the environment variable to
    // an existing directory keeps the PDF for viewing.
    const QString file = (out.isEmpty() ? dir.path() : out) + QStringLiteral("/sections_b2.pdf");
    QString error;
    ASSERT_TRUE(e->exportPdf(file, &error)) << error.toStdString();
    const QString text = test::PdfText(file);
    // Stops here when no text could be extracted; otherwise each search below would report its own
    // failure.
    ASSERT_FALSE(text.isEmpty());
    for (const test::KindRow& row : test::SectionsB2Rows())
        EXPECT_TRUE(text.contains(row.circuit)) << row.circuit.toStdString();
    for (const char* t : { "Zuzozad dla poszczególnych par", "Tłumienność", "Zabezpieczenia", "nadprądowe",
             "RCD", "Nazwa, typ, nr fabryczny", "Rezystancja przewodu PE", "Izolacja podstawowa",
             "Wynik oględzin zewnętrznych:Tak", "Ocena końcowa:negatywna",
             "Pomiar napięcia biegu jałowego Uo", "70 V", "22,6", "1800", "620", "negatywna", "pozytywna",
             "liczba porządkowa", "Rsk L3", "wskaźnik absorpcji", "Zaczep - numer mierzonego zaczepu",
             "zmierzona wartość rezystancji izolacji" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// Parameterized tests run only once their suite is instantiated, so the TEST_P cases above depend
// on this line. The plain TEST cases do not.
VORLIX_ON_BOTH_DIALECTS(SectionsB2);

} // namespace
