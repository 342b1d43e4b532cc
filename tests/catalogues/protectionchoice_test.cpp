// The picker's choice without a form: the RCD multiples, the
// disconnection-time warning, and the row mapping with its memory.

#include "base/dataset/dataset.h"
#include "catalogues/protectionchoice.h"

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// One time and selectivity with the multiples expected for it. The answers -1 and 0 are distinct:
// times beside the table, such as 0.5 or 2, give -1, while 0.8 gives 0 for every type.
struct MultipleCase {
    double time;
    int selective;
    // Expected for the type arguments 0, 1 and 2, in this order.
    double ac, a, b;
};

// Every cell of the table, and times beside it.
const MultipleCase MultipleCases[] = {
    { 0.04, 0, -1, -1, -1 },
    { 0.04, 1, -1, -1, -1 },
    { 0.07, 0, -1, -1, -1 },
    { 0.07, 1, -1, -1, -1 },
    { 0.1, 0, 5, 7, 10 },
    { 0.1, 1, -1, -1, -1 },
    { 0.2, 0, 2, 4, 4 },
    { 0.2, 1, 2, 2.8, 4 },
    { 0.3, 0, 1, 2, 2 },
    { 0.3, 1, 2, 2.8, 4 },
    { 0.4, 0, 1, 2, 2 },
    { 0.4, 1, 2, 2.8, 4 },
    { 0.8, 0, 0, 0, 0 },
    { 0.8, 1, 0, 0, 0 },
    { 4, 0, 1, 2, 2 },
    { 4, 1, 2, 1.4, 2 },
    { 1, 0, 1, 2, 2 },
    { 1, 1, 2, 1.4, 2 },
    { 5, 0, 1, 2, 2 },
    { 5, 1, 1, 1.4, 2 },
    { 0.5, 0, -1, -1, -1 },
    { 0.5, 1, -1, -1, -1 },
    { 0, 0, -1, -1, -1 },
    { 2, 1, -1, -1, -1 },
    { 10, 0, -1, -1, -1 },
};

TEST(RcdIaMultiple, EveryCellAndTimesOffTheTable)
{
    for (const MultipleCase& c : MultipleCases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.time << " selective=" << c.selective);
        // EXPECT_EQ compares doubles exactly, so a multiple such as 2.8 has to come back as that
        // very value.
        EXPECT_EQ(ProtectionChoice::RcdIaMultiple(16, c.selective, 0, c.time), c.ac);
        EXPECT_EQ(ProtectionChoice::RcdIaMultiple(16, c.selective, 1, c.time), c.a);
        EXPECT_EQ(ProtectionChoice::RcdIaMultiple(16, c.selective, 2, c.time), c.b);
    }
}

// Types outside 0 to 2 give 0 where the cells differ by type: at 0.1 s not selective they are 5, 7
// and 10, at 0.2 s selective 2, 2.8 and 4.
TEST(RcdIaMultiple, UnknownTypeGivesZeroWhereTheTypeMatters)
{
    EXPECT_EQ(ProtectionChoice::RcdIaMultiple(0, 0, 3, 0.1), 0);
    EXPECT_EQ(ProtectionChoice::RcdIaMultiple(0, 1, -1, 0.2), 0);
    // The same value for every type stays.
    EXPECT_EQ(ProtectionChoice::RcdIaMultiple(0, 1, 7, 0.1), -1);
    // Here the 0 is the cell's own value, shared by all types at 0.8 s.
    EXPECT_EQ(ProtectionChoice::RcdIaMultiple(0, 0, 7, 0.8), 0);
}

// A network type, a rated current in amperes and a disconnection time in seconds, with the warning
// they should lead to.
struct HintCase {
    int net;
    double in;
    double ta;
    const char* rule; // a piece of the expected message; nullptr: no warning
};

// The rows bracket each limit. In TN 32 A still belongs to the lower range, where 0.4 s passes and
// 1 s warns; above it 5 s passes and 6 s warns. In TT 0.2 s and 1 s pass, and in IT even 5 s does.
// An unset network is judged as TN, and a current of 0 falls in the lower range.
const HintCase HintCases[] = {
    // TN (1-3) and unset (0)
    { 2, 40, 0.4, nullptr }, // above 32 A, 5 s is the limit: complies
    { 2, 40, 5, nullptr },
    { 2, 40, 6, "przekraczającym 32A, maksymalny czas wyłączenia wynosi <B>5s" },
    { 1, 16, 1, "TN o prądzie nieprzekraczającym 32A" },
    { 3, 32, 0.4, nullptr },
    { 2, 16, 0.4, nullptr },
    { 0, 16, 1, "TN o prądzie nieprzekraczającym 32A" },
    { 0, 63, 4, nullptr },
    { 0, 0, 5, "TN o prądzie nieprzekraczającym 32A" },
    // TT
    { 4, 16, 0.4, "TT o prądzie nieprzekraczającym 32A" },
    { 4, 16, 0.2, nullptr },
    { 4, 40, 1, nullptr },
    { 4, 40, 4, "TT o prądzie przekraczającym 32A" },
    // IT
    { 5, 16, 5, nullptr },
    { 5, 40, 5, nullptr },
};

TEST(UpdateTimeHint, NetTypesByInAndTime)
{
    for (const HintCase& c : HintCases) {
        SCOPED_TRACE(testing::Message() << "net=" << c.net << " In=" << c.in << " ta=" << c.ta);
        ProtectionChoice choice;
        choice.KindId = 4;
        choice.NetType = c.net;
        // The first argument says whether the RCD tab is shown. The answer is true when there is
        // nothing to warn about, and HintText is then empty.
        const bool clear = choice.UpdateTimeHint(false, c.in, c.ta);
        EXPECT_EQ(clear, c.rule == nullptr);
        if (c.rule) {
            // The rule is a plain char literal with Polish letters, so it is read as UTF-8 before
            // comparing.
            EXPECT_TRUE(choice.HintText.contains(QString::fromUtf8(c.rule))) << choice.HintText.toStdString();
            EXPECT_TRUE(
                choice.HintText.endsWith(QStringLiteral("<i>PN-HD 60364-4-41:2009 Punkt 411.3.2</i>")));
        } else {
            EXPECT_TRUE(choice.HintText.isEmpty());
        }
    }
}

TEST(UpdateTimeHint, TtUpTo32AmpsCarriesItsNote)
{
    ProtectionChoice choice;
    choice.KindId = 31;
    choice.NetType = 4;
    EXPECT_FALSE(choice.UpdateTimeHint(false, 16, 0.4));
    EXPECT_TRUE(choice.HintText.contains(QStringLiteral("<BR>Uwaga: Jeżeli w układzie TT")));
}

TEST(UpdateTimeHint, NoWarningOnTheRcdTabNorForOtherKinds)
{
    ProtectionChoice choice;
    // TN with 16 A and 5 s would warn for kinds 4 and 31 on the other tab, so the silence checked
    // below comes from the tab or the kind alone.
    choice.NetType = 2;
    for (int kind : { 4, 31 }) {
        choice.KindId = kind;
        EXPECT_TRUE(choice.UpdateTimeHint(true, 16, 5));
    }
    for (int kind : { 5, 11, 34, -1 }) {
        choice.KindId = kind;
        EXPECT_TRUE(choice.UpdateTimeHint(false, 16, 5));
        EXPECT_TRUE(choice.HintText.isEmpty());
    }
}

// A result row and a protocol header in memory.
ProtectionControls controlsOf(int id, const QString& description, int tab, double in)
{
    // Only the common fields are set; the rest keep their defaults until a test fills in those it
    // is about.
    ProtectionControls c;
    c.protectionId = id;
    c.description = description;
    c.tab = tab;
    c.ratedCurrent = in;
    return c;
}

// Two in-memory datasets take the place of the result rows and the protocol header. The choice
// lives as long as the test, so what it remembers from one row can be checked on the next.
class ChoiceRowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : { "id", "type_id", "ref1", "vinteger1", "vinteger2" })
            rows.AddField(QString::fromLatin1(name), FieldType::Integer);
        for (int i = 1; i <= 16; ++i)
            rows.AddField(QStringLiteral("value%1").arg(i), FieldType::Float);
        rows.AddField(QStringLiteral("string1"), FieldType::Text, 128);
        rows.CreateDataSet();
        for (const char* name : { "net_id" })
            prot.AddField(QString::fromLatin1(name), FieldType::Integer);
        for (const char* name : { "voltage_uo", "voltage_ul", "voltage_uff" })
            prot.AddField(QString::fromLatin1(name), FieldType::Float);
        prot.CreateDataSet();
        prot.Append();
        // The three voltages differ, so the number later found in value5 tells which of them was
        // taken. net_id stays empty until net() sets it.
        prot.FieldByName("voltage_uo").SetValue(230);
        prot.FieldByName("voltage_ul").SetValue(50);
        prot.FieldByName("voltage_uff").SetValue(400);
        prot.Post();
    }
    // Appends a row and leaves it current, so the next load and save work on it. Fields not named
    // in values stay empty.
    void row(int kind, QVariantMap values = {})
    {
        rows.Append();
        rows.FieldByName("type_id").SetValue(kind);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            rows.FieldByName(it.key()).SetValue(it.value());
        rows.Post();
    }
    void net(int id)
    {
        prot.Edit();
        prot.FieldByName("net_id").SetValue(id);
        prot.Post();
    }
    QVariant value(const char* name) { return rows.FieldByName(QString::fromLatin1(name)).Value(); }

    DataSet rows;
    DataSet prot;
    ProtectionChoice choice;
};

TEST_F(ChoiceRowTest, OvercurrentDeviceWritesTheVoltageOfTheNetwork)
{
    // Kind 4 takes voltage_uo in TN, 230; kind 31 takes voltage_uff, 400. In TT and IT, and with
    // the network unset, voltage_ul is written, 50. The unset network thus differs from the time
    // hint, which treats it as TN.
    struct Case {
        int kind, net;
        double voltage;
    } cases[] = { { 4, 4, 50 }, { 4, 2, 230 }, { 31, 2, 400 }, { 31, 5, 50 }, { 4, 0, 50 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " net " << c.net);
        net(c.net);
        row(c.kind, { { "ref1", 7 }, { "string1", "S301 B16" }, { "value1", 16 }, { "value6", 0.4 } });
        ASSERT_TRUE(choice.LoadFromMeasRow(&prot, rows));
        EXPECT_EQ(choice.KindId, c.kind);
        EXPECT_EQ(choice.NetType, c.net);
        EXPECT_EQ(choice.UlVoltage, 50);
        ASSERT_TRUE(choice.SaveToMeasRow(&prot, rows));
        EXPECT_EQ(value("value5").toDouble(), c.voltage);
        EXPECT_EQ(value("value6").toDouble(), 0.4);
        // 0 marks an overcurrent device, 1 an RCD, as the next test loads it.
        EXPECT_EQ(value("vinteger1").toInt(), 0);
    }
}

TEST_F(ChoiceRowTest, RcdWritesItsParametersAndClearsTzUnlessTyped)
{
    row(4,
        { { "ref1", 9 }, { "string1", "P302 30mA" }, { "vinteger1", 1 }, { "value1", 30 }, { "value5", 25 },
            { "value6", 0.2 }, { "value10", 4 }, { "value11", 0 }, { "value12", 1 }, { "value13", 0.03 } });
    ASSERT_TRUE(choice.LoadFromMeasRow(&prot, rows));
    EXPECT_EQ(choice.DeviceType, 1);
    // The row's own 25 wins over the 50 in the protocol header.
    EXPECT_EQ(choice.UlVoltage, 25);
    EXPECT_EQ(choice.ManualTz, 1);
    // 4 is the table's multiple for type A at 0.2 s: not set by hand.
    EXPECT_FALSE(choice.IaByHand);
    ProtectionControls controls = controlsOf(9, QStringLiteral("P302 30mA"), 1, 100);
    controls.ulText = QStringLiteral("12,5");
    controls.ta = 0.1;
    controls.selective = true;
    controls.rcdType = 2;
    // For a selective device at 0.1 s the table has no multiple and gives -1. The 10 from the
    // controls is written all the same: saving does not replace it.
    controls.iaMultiple = 10;
    // ReadChoice only takes the controls into the choice; the row changes with SaveToMeasRow, so
    // each new set of controls needs both calls.
    choice.ReadChoice(controls);
    ASSERT_TRUE(choice.SaveToMeasRow(&prot, rows));
    EXPECT_EQ(value("value1").toDouble(), 100);
    EXPECT_EQ(value("value5").toDouble(), 12.5);
    EXPECT_EQ(value("value6").toDouble(), 0.1);
    EXPECT_EQ(value("value10").toDouble(), 10);
    EXPECT_EQ(value("value11").toInt(), 1);
    EXPECT_EQ(value("value12").toInt(), 2);
    // manualTz was not ticked, so the 0.03 the row came with is removed, not kept.
    EXPECT_FALSE(value("value13").isValid());

    controls.manualTz = true;
    controls.tzText = QStringLiteral("0,025");
    choice.ReadChoice(controls);
    ASSERT_TRUE(choice.SaveToMeasRow(&prot, rows));
    EXPECT_EQ(value("value13").toDouble(), 0.025);
}

// The typed Zs has a different place for each kind, value5 for kind 11 and value4 for kind 4, and
// is written only while manualZs is ticked.
TEST_F(ChoiceRowTest, ManualZsAndKind11TouchOnlyTheirFields)
{
    row(11,
        { { "ref1", 7 }, { "string1", "S301 B16" }, { "value1", 16 }, { "value5", 1.5 }, { "value6", 0.4 },
            { "vinteger2", 1 } });
    ASSERT_TRUE(choice.LoadFromMeasRow(&prot, rows));
    // ZsText is text for the edit box; reading it back as a number keeps the check independent of
    // the decimal sign.
    EXPECT_EQ(ReadDecimal(choice.ZsText), 1.5);
    ProtectionControls controls = controlsOf(7, QStringLiteral("S301 B16"), 0, 20);
    controls.zsText = QStringLiteral("2,25");
    controls.manualZs = false;
    choice.ReadChoice(controls);
    ASSERT_TRUE(choice.SaveToMeasRow(&prot, rows));
    EXPECT_EQ(value("value1").toDouble(), 20);
    EXPECT_EQ(value("value5").toDouble(), 1.5); // not ticked: kept
    EXPECT_EQ(value("value6").toDouble(), 0.4); // no time for kind 11
    controls.manualZs = true;
    choice.ReadChoice(controls);
    ASSERT_TRUE(choice.SaveToMeasRow(&prot, rows));
    EXPECT_EQ(value("value5").toDouble(), 2.25);

    // Kind 4: a Zs that is no number clears value4.
    row(4, { { "ref1", 7 }, { "value4", 3.0 }, { "vinteger2", 1 } });
    ASSERT_TRUE(choice.LoadFromMeasRow(&prot, rows));
    // Text that is no number must leave the field empty, neither 0 nor the old 3.0. The tick
    // itself stays, so vinteger2 is still 1.
    controls.zsText = QStringLiteral("abc");
    choice.ReadChoice(controls);
    ASSERT_TRUE(choice.SaveToMeasRow(&prot, rows));
    EXPECT_FALSE(value("value4").isValid());
    EXPECT_EQ(value("vinteger2").toInt(), 1);
}

TEST_F(ChoiceRowTest, EmptyRowTakesTheLastChoiceAndRcdTabStartsFromTheRowsOwnCurrent)
{
    row(4);
    ASSERT_TRUE(choice.LoadFromMeasRow(&prot, rows));
    EXPECT_EQ(choice.DeviceType, 0);
    // With nothing in the row and nothing remembered yet, the choice starts from 16 A.
    EXPECT_EQ(choice.RatedCurrent, 16);
    EXPECT_EQ(choice.PrepareShow(), 0);
    // The 16 belongs to the overcurrent tab and is not carried over: without an RCD current in the
    // row the RCD tab starts from 30.
    EXPECT_EQ(choice.RcdTabRatedCurrent(), 30);

    // A cancelled choice is still remembered.
    choice.ReadChoice(controlsOf(9, QStringLiteral("P302"), 1, 300));
    row(4);
    ASSERT_TRUE(choice.LoadFromMeasRow(&prot, rows));
    EXPECT_EQ(choice.DeviceType, 1);
    EXPECT_EQ(choice.Description, QStringLiteral("P302"));
    EXPECT_EQ(choice.RatedCurrent, 300);

    // A kind-5 row with its own device and IΔn keeps them.
    row(5, { { "ref1", 9 }, { "string1", "P302" }, { "value1", 100 } });
    ASSERT_TRUE(choice.LoadFromMeasRow(&prot, rows));
    // Kind 5 opens on the RCD tab, and its current is the row's 100, not the remembered 300 or the
    // default 30.
    EXPECT_EQ(choice.PrepareShow(), 1);
    EXPECT_EQ(choice.RcdTabRatedCurrent(), 100);
}

TEST_F(ChoiceRowTest, ClosedRowsLoadNothingAndOtherKindsWriteNothing)
{
    // Never created or opened, so there is no row to read: loading answers false and KindId stays
    // -1.
    DataSet closed;
    EXPECT_FALSE(choice.LoadFromMeasRow(&prot, closed));
    EXPECT_EQ(choice.KindId, -1);
    // Kind 2 can be loaded but not saved: the save answers false and value1 keeps its 5.
    row(2, { { "value1", 5 } });
    ASSERT_TRUE(choice.LoadFromMeasRow(&prot, rows));
    EXPECT_FALSE(choice.SaveToMeasRow(&prot, rows));
    EXPECT_EQ(value("value1").toDouble(), 5);
}

TEST(ReadDecimal, CommaAndPoint)
{
    EXPECT_EQ(ReadDecimal(QStringLiteral("0,5")), 0.5);
    // Spaces around the number are ignored.
    EXPECT_EQ(ReadDecimal(QStringLiteral(" 0.5 ")), 0.5);
    EXPECT_EQ(ReadDecimal(QStringLiteral("12")), 12);
    // The last character is the letter O, not a zero: the whole text has to be a number, and a
    // valid start is not enough.
    EXPECT_FALSE(ReadDecimal(QStringLiteral("3O")));
    EXPECT_FALSE(ReadDecimal(QString()));
    // One comma is read as the decimal sign; with two there is no number.
    EXPECT_FALSE(ReadDecimal(QStringLiteral("1,2,3")));
}

} // namespace
