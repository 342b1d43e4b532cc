/*
 * Checks the text rules the report applies to measured values: markers that replace a number,
 * prefixes, page break symbols, unit scaling and the cap at the meter's limit. The first tests
 * call the functions directly. The cap depends on report variables and on the row being printed,
 * so its fixture prepares a one-memo report and reads the printed text back.
 */
#include "printout/reportscript.h"
#include "reportengine/reportdataset.h"

#include <gtest/gtest.h>

using namespace vorlix::printout;
using namespace vorlix::report;

namespace
{

// A fixed locale keeps the decimal comma the same on every machine.
const QLocale Polish(QLocale::Polish, QLocale::Poland);

TEST(ReportScriptTexts, MarkersAndPrefixes)
{
    EXPECT_EQ(GetErrorValue(-1), QStringLiteral("<!>"));
    EXPECT_EQ(GetErrorValue(-2), QStringLiteral("!"));
    EXPECT_EQ(GetErrorValue(-3), QStringLiteral("brak"));
    EXPECT_EQ(GetErrorValue(-4), QString(QChar(8734)));
    EXPECT_EQ(GetErrorValue(1e101), QStringLiteral("spełnia"));
    // Numbers that are no marker give an empty text, which tells them apart from the ones above.
    EXPECT_EQ(GetErrorValue(-5), QString());
    EXPECT_EQ(GetErrorValue(0.5), QString());

    EXPECT_EQ(RemovePrefix(QStringLiteral("INSP - Oględziny")), QStringLiteral("Oględziny"));
    // Only the part before the first separator goes.
    EXPECT_EQ(RemovePrefix(QStringLiteral("A - B - C")), QStringLiteral("B - C"));
    EXPECT_EQ(RemovePrefix(QStringLiteral("Bez separatora")), QStringLiteral("Bez separatora"));

    EXPECT_TRUE(IsPageBreakSymbol(QStringLiteral("<ns>")));
    EXPECT_TRUE(IsPageBreakSymbol(QStringLiteral(" <ns> ")));
    // Blanks around the symbol are allowed, but nothing else may stand beside it.
    for (const char* s : { "n", "<n", "ns", "", "<ns>x", "a<ns>" })
        EXPECT_FALSE(IsPageBreakSymbol(QLatin1String(s))) << s;
}

TEST(ReportScriptTexts, ValueUnitsInThePolishLocale)
{
    struct Case {
        double value;
        const char* unit;
        double e;
        bool force, autoUnit;
        const char* expected;
    };
    // The multiplier e takes the value to the base unit: 0.05 with 0.001 is 0.00005 Ω, printed as
    // 50 μΩ, and 1500 with 1000000 is 1.5e9 Ω, printed as 1,5 GΩ. A value that stays in the
    // column's own unit prints bare unless force is set, as the two rows of 2.5 show. Markers win
    // over any scaling.
    const Case cases[] = {
        { 0.5, "Ω", 1, false, false, "0,5" },
        { 0.5, "Ω", 1, false, true, "0,5" },
        { 0.05, "Ω", 1, false, true, "50 mΩ" },
        { 0.0005, "A", 1, false, true, "500 μA" },
        { 0.05, "Ω", 0.001, false, true, "50 μΩ" },
        { 50, "Ω", 0.001, false, true, "50" },
        { 1500, "Ω", 1, false, true, "1,5 kΩ" },
        { 2.5, "Ω", 1000000, false, true, "2,5" },
        { 2.5, "Ω", 1000000, true, true, "2,5 MΩ" },
        { 1500, "Ω", 1000000, false, true, "1,5 GΩ" },
        { 12.25, "V", 1, false, true, "12,25" },
        { -3, "Ω", 1, false, true, "brak" },
        { 1e101, "Ω", 1, false, false, "spełnia" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatValueUnit(c.value, QString::fromUtf8(c.unit), c.e, c.force, c.autoUnit, Polish),
            QString::fromUtf8(c.expected));
    }
}

// A report whose data memo is formatted by the script.
class FormatValue : public ::testing::Test
{
protected:
    QString printed(double value, const QString& unit, int multiplier, int kind, int izoMax, int kableMax)
    {
        Report r;
        r.setVariable(QStringLiteral("IZOMeterMaxValue"), izoMax);
        r.setVariable(QStringLiteral("KABLEMeterMaxValue"), kableMax);
        r.setVariable(QStringLiteral("AutoValueUnit"), false);
        MemoryDataset rows(QStringLiteral("frx_values_new_view"), { "type_id", "value1" });
        rows.appendRow({ kind, value });
        r.addDataset(&rows);
        ReportPage* p = r.addPage(QStringLiteral("P"));
        Band* b = r.addBand(p, BandType::MasterData, QStringLiteral("D"));
        b->dataSetName = rows.name();
        b->height = cm(0.5);
        MemoView* m = r.addMemo(b, QStringLiteral("V"));
        m->width = cm(3);
        m->height = cm(0.5);
        m->text = QStringLiteral("[frx_values_new_view.\"value1\"]");
        // The handler takes the multiplier from tag and the unit from tagStr, so both are set
        // before the report is prepared.
        m->tag = multiplier;
        m->tagStr = unit;
        m->onAfterData = FormatValueOnAfterData;
        Engine e(r);
        e.prepare();
        for (const auto& page : e.prepared().pages)
            for (const auto& item : page.items)
                if (item.name == QLatin1String("V"))
                    return item.text;
        // Tells a memo that was not printed from one printed empty.
        return QStringLiteral("<none>");
    }
};

TEST_F(FormatValue, CapsMeasurementsAboveTheMeterLimitButNeverMarkers)
{
    const QString mohm = QString::fromUtf8("Ω");
    // Kind 3 is capped by the first limit and kind 7 by the second; -1 turns the cap off. The
    // marker 1e101 is far above 1000 and still prints its word.
    EXPECT_EQ(printed(2500, mohm, 1000000, 3, 1000, 0), QStringLiteral(">1000"));
    EXPECT_EQ(printed(500, mohm, 1000000, 3, 1000, 0), QStringLiteral("500"));
    EXPECT_EQ(printed(2500, mohm, 1000000, 3, -1, 0), QStringLiteral("2500"));
    EXPECT_EQ(printed(2500, mohm, 1000000, 7, 1000, 200), QStringLiteral(">200"));
    EXPECT_EQ(printed(1e101, mohm, 1000000, 3, 1000, 0), QStringLiteral("spełnia"));
    EXPECT_EQ(printed(-3, mohm, 1000000, 3, 1000, 0), QStringLiteral("brak"));
    EXPECT_EQ(printed(-4, mohm, 1000000, 3, 1000, 0), QString(QChar(8734)));
    // With a multiplier of 1000 the 2500 comes out as 2,5, and the limit of 1000 puts no ">"
    // before it.
    EXPECT_EQ(printed(2500, QString::fromUtf8("GΩ"), 1000, 3, 1000, 0), QStringLiteral("2,5"));
}

} // namespace
