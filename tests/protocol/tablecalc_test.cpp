// Whole-table calculations and the grid's display rules: the illuminance
// and road luminance groups computed from their points (markers by their
// meaning, hundredths floored without binary artefacts), the recalculation
// of every row, the row operations with their undo, and the marker words.

#include "protocol/gridtext.h"
#include "protocol/rowops.h"
#include "protocol/tablecalc.h"
#include "protocolrowstest.h"
#include "verdicts/reading.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

TEST(FloorHundredths, KeepsValuesOnTheHundredthsAndFloorsTheRest)
{
    const struct {
        double in;
        double out;
    } cases[] = { { 0.29, 0.29 }, { 0.57, 0.57 }, { 1.15, 1.15 }, { 2.0 / 3.0, 0.66 }, { 1.3666666, 1.36 },
        { 300, 300 }, { 0.999999, 0.99 }, { 0, 0 }, { 123456.78, 123456.78 } };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FloorHundredths(c.in), c.out) << c.in;
}

TEST(GridText, MarkersShowByMeaningAndKindsComposeTheirTexts)
{
    struct Case {
        QVariantMap row;
        const char* field;
        const char* text;
    };
    const Case cases[] = {
        { { { "type_id", 4 }, { "value1", -1.0 } }, "value1", "<!>" },
        { { { "type_id", 4 }, { "value1", -2.0 } }, "value1", "!" },
        { { { "type_id", 4 }, { "value1", -3.0 } }, "value1", "brak" },
        { { { "type_id", 4 }, { "value2", -4.0 } }, "value2", "∞" },
        { { { "type_id", 2 }, { "value3", 1E101 } }, "value3", "spełnia" },
        { { { "type_id", 2 }, { "value3", 1E102 } }, "value3", "prawidłowa" },
        { { { "type_id", 35 }, { "value7", -3.0 } }, "value7", "-3" },
        { { { "type_id", 35 }, { "value5", -3.0 } }, "value5", "brak" },
        { { { "type_id", 4 }, { "vinteger1", 1 }, { "value1", 30.0 } }, "value1", "30 mA" },
        { { { "type_id", 4 }, { "vinteger1", 2 }, { "value1", 30.0 } }, "value1", "30" },
        { { { "type_id", 4 }, { "vinteger1", 1 }, { "value6", 0.3 }, { "value13", 0.04 } }, "value6",
            "Ta=0.3, Tz=0.04" },
        { { { "type_id", 8 }, { "isgroup", 1 }, { "ref1", 1 }, { "value1", 300.0 }, { "value7", 0.66 },
              { "value16", 1.0 }, { "value15", 1.0 } },
            "value1", "Eśr = 300, Uo = 0.66" },
        { { { "type_id", 8 }, { "isgroup", 1 }, { "ref1", 1 }, { "value1", 300.0 }, { "value7", 0.66 },
              { "value16", 0.8 }, { "value15", 0.9 } },
            "value1", "Eśr = 300, Uo = 0.66, MF = 0.9" },
        { { { "type_id", 8 }, { "isgroup", 1 }, { "ref1", 1 }, { "string1", "Ogólne" }, { "description", "PN" } },
            "string1", "Ogólne\r\nPN" },
        { { { "type_id", 25 }, { "isgroup", 1 }, { "ref1", 2 }, { "value1", 2.0 }, { "value2", 2.0 },
              { "value7", 0.75 }, { "value8", 0.4 } },
            "value1", "Lśr = 2 (Lw = 2)\nU = 0.75 (Uw = 0.4)" },
        { { { "type_id", 27 }, { "ref1", 1 }, { "value4", 5.0 }, { "string4", "a\nb\nc" } }, "value4", "b" },
        { { { "type_id", 27 }, { "ref1", 1 }, { "value5", 5.0 }, { "string4", "a\nb" } }, "value5", "5" },
    };
    for (const Case& c : cases) {
        GridRowView view;
        view.value = [&](const QString& f) { return c.row.value(f); };
        view.text = [&](const QString& f) {
            const QVariant v = c.row.value(f);
            return v.isNull() ? QString() : v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString();
        };
        EXPECT_EQ(GridCellText(QString::fromLatin1(c.field), view), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST(GridText, ShiftOneCyclesTheMarkersAndShiftTwoTogglesMeets)
{
    std::optional<double> v;
    std::vector<std::optional<double>> seen;
    for (int i = 0; i < 5; ++i)
        seen.push_back(v = NextMarker(v));
    EXPECT_EQ(seen, (std::vector<std::optional<double>> { -1.0, -2.0, -3.0, -4.0, std::nullopt }));
    EXPECT_EQ(NextMarker(12.5), -1.0);
    EXPECT_EQ(ToggleMeets(std::nullopt), verdicts::MarkMeets);
    EXPECT_EQ(ToggleMeets(verdicts::MarkMeets), std::nullopt);
    EXPECT_EQ(ToggleMeets(-1.0), verdicts::MarkMeets);
}

class TableCalcTest : public ProtocolRowsTest
{
protected:
    void SetUp() override
    {
        ProtocolRowsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ops = std::make_unique<MeasRowOps>(*data);
    }
    void TearDown() override
    {
        ops.reset();
        ProtocolRowsTest::TearDown();
    }
    // The first table of its kind: shown alone and empty.
    void showNewTable(int kind)
    {
        ProtocolRowsTest::showNewTable(kind);
        ASSERT_EQ(data->prot_client->FieldByName("kind_filter").AsInteger(), kind);
        ASSERT_TRUE(rows->IsEmpty());
    }
    QVariant groupValue(int groupNo, const char* field)
    {
        int seen = 0;
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName("isgroup").AsInteger() == 1 && rows->FieldByName("ref1").AsInteger() > 0
                && ++seen == groupNo)
                return rows->FieldByName(field).Value();
        return {};
    }
    QStringList column(const char* name)
    {
        QStringList values;
        for (rows->First(); !rows->Eof(); rows->Next())
            values << rows->FieldByName(name).AsString();
        return values;
    }

    std::unique_ptr<MeasRowOps> ops;
};

TEST_P(TableCalcTest, IlluminanceGroupsFromTheirPoints)
{
    const QVariant none;
    struct Case {
        const char* name;
        int type;
        QVariant required; // value2
        QVariant uo; // value8
        QVariant time; // value9
        QVariant factor; // value16
        std::vector<QVariant> points;
        QVariant pointRequired; // value2 of each point
        QVariant mean, uniformity, ratio, ku;
        const char* result;
    };
    const Case cases[] = {
        { "general passes", 1, 300, 0.6, none, none, { 200, 300, 400 }, none, 300, 0.66, 2, 1, "Tak" },
        { "uniformity too low", 1, 300, 0.7, none, none, { 200, 300, 400 }, none, 300, 0.66, 2, 1, "Nie" },
        { "a zero reading, no requirement", 1, none, none, none, none, { 5, 0, 7 }, none, 4, 0, 1, none, "" },
        { "no norm: required 0", 1, 0, none, none, none, { 426, 427, 427 }, none, 426.67, 0.99, 1, none, "" },
        { "mean rounded, not cut", 1, 426.67, none, none, none, { 426, 427, 427 }, none, 426.67, 0.99, 1, 1, "Tak" },
        { "escape route, time failed", 6, 100, 0.1, 2, none, { 200, 300, 400 }, none, 300, 0.66, 2, 0.33, "Nie" },
        { "general, time ignored", 1, 100, 0.1, 2, none, { 200, 300, 400 }, none, 300, 0.66, 2, 0.33, "Tak" },
        { "escape route, a point below", 6, 250, 0.1, none, none, { 200, 300, 400 }, 250, 300, 0.66, 2, 0.83, "Nie" },
        { "general, points not judged", 1, 250, 0.1, none, none, { 200, 300, 400 }, 250, 300, 0.66, 2, 0.83, "Tak" },
        { "maintenance factor failed", 1, 270, 0.1, none, 0.8, { 200, 300, 400 }, none, 300, 0.66, 2, 0.9, "Nie" },
        { "maintenance factor met", 1, 225, 0.1, none, 0.8, { 200, 300, 400 }, none, 300, 0.66, 2, 0.75, "Tak" },
        { "hundredths kept", 1, 100, 0.29, none, none, { 29, 171 }, none, 100, 0.29, 5.89, 1, "Tak" },
        { "required hundredths", 1, 0.29, none, none, none, { 0.29 }, none, 0.29, 1, 1, 1, "Tak" },
        { "markers by meaning", 6, 250, 0.1, none, none, { 300, -4.0, 1E101, -3.0 }, 250, 300, 1, 1, 0.83, "Tak" },
        { "a faulty reading", 6, 250, 0.1, none, none, { 300, -1.0 }, 250, 300, 1, 1, 0.83, "Nie" },
        // The requirement is cleared with the first point; Ku stays from it.
        { "fire equipment", 10, 300, 0.6, none, none, { 200, 300, 400 }, none, none, 0.66, 2, 1.5, "Tak" },
    };
    showNewTable(8);
    for (const Case& c : cases) {
        add(true, { { "ref1", c.type }, { "circuit", QString::fromLatin1(c.name) }, { "value2", c.required },
                      { "value8", c.uo }, { "value9", c.time }, { "value16", c.factor } });
        for (const QVariant& p : c.points)
            add(false, { { "value1", p }, { "value2", c.pointRequired } });
    }
    OswCalculate(*data);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        EXPECT_EQ(groupValue(n, "value1"), c.mean);
        EXPECT_EQ(groupValue(n, "value7"), c.uniformity);
        EXPECT_EQ(groupValue(n, "value13"), c.ratio);
        EXPECT_EQ(groupValue(n, "value15"), c.ku);
        EXPECT_EQ(groupValue(n, "result").toString(), QString::fromLatin1(c.result));
    }
    EXPECT_TRUE(groupValue(16, "value2").isNull());

    // "Przelicz tabelę pomiarową" on an illuminance table is the same walk.
    const QStringList before = column("value1") + column("result");
    RecalculateTable(*data);
    EXPECT_EQ(column("value1") + column("result"), before);
}

TEST_P(TableCalcTest, ADescriptionLineInsideAGroupIsClearedAndKeepsTheGroup)
{
    showNewTable(8);
    add(true, { { "ref1", 1 }, { "value2", 100 } });
    add(false, { { "value1", 100 } });
    add(true, { { "ref1", 0 }, { "value1", 5 }, { "value2", 6 }, { "description", "opis" } });
    add(false, { { "value1", 200 } });
    OswCalculate(*data);
    EXPECT_EQ(column("value1"), (QStringList { "150", "100", "", "200" }));
    EXPECT_EQ(column("description"), (QStringList { "", "", "", "" }));
    EXPECT_EQ(column("result")[0], "Tak");
}

TEST_P(TableCalcTest, RoadLuminanceAreasFromTheirPoints)
{
    showNewTable(25);
    add(true, { { "ref1", 2 }, { "value2", 2.0 }, { "value8", 0.4 }, { "description", "x" } });
    for (double p : { 1.5, 2.0, 2.5 })
        add(false, { { "value1", p } });
    add(true, { { "ref1", 2 }, { "value2", 1.5 }, { "value8", 0.7 } });
    for (double p : { 1.0, 1.5, 1.6 })
        add(false, { { "value1", p } });
    LuminanceCalculate(*data);
    EXPECT_EQ(groupValue(1, "value1"), 2.0);
    EXPECT_EQ(groupValue(1, "value7"), 0.75);
    EXPECT_EQ(groupValue(1, "result").toString(), "Tak");
    EXPECT_TRUE(groupValue(1, "description").isNull());
    EXPECT_EQ(groupValue(2, "value1"), 1.36);
    EXPECT_EQ(groupValue(2, "value7"), 0.73);
    EXPECT_EQ(groupValue(2, "result").toString(), "Nie");
}

TEST_P(TableCalcTest, RoadLuminanceZeroPointsEmptyAreasAndDescriptionLines)
{
    showNewTable(25);
    // A 0 cd/m² point is the minimum: uniformity 0, so the area fails.
    add(true, { { "ref1", 2 }, { "value2", 0.5 }, { "value8", 0.4 } });
    for (double p : { 0.0, 1.0, 2.0 })
        add(false, { { "value1", p } });
    // An area without points: stale results are cleared.
    add(true, { { "ref1", 2 }, { "value1", 9 }, { "value2", 1 }, { "value7", 9 }, { "result", "Tak" } });
    // A description line between areas keeps nothing of its own values.
    add(true, { { "ref1", 0 }, { "value1", 5 }, { "value2", 6 }, { "description", "opis" } });
    add(true, { { "ref1", 2 }, { "value2", 1.0 }, { "value8", 0.4 } });
    for (double p : { 1.0, 3.0 })
        add(false, { { "value1", p } });
    LuminanceCalculate(*data);
    const struct {
        int group;
        QVariant mean, uniformity;
        const char* result;
    } cases[] = {
        { 1, 1.0, 0.0, "Nie" },
        { 2, QVariant(), QVariant(), "" },
        { 3, 2.0, 0.5, "Tak" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(groupValue(c.group, "value1"), c.mean);
        EXPECT_EQ(groupValue(c.group, "value7"), c.uniformity);
        EXPECT_EQ(groupValue(c.group, "result").toString(), QString::fromLatin1(c.result));
    }
    EXPECT_EQ(column("value1")[5], "");
    EXPECT_EQ(column("value2")[5], "");
}

TEST_P(TableCalcTest, RecalculationJudgesEveryRowAndKeepsTheCurrentOne)
{
    showNewTable(6);
    for (double r : { 10.0, 40.0, -4.0 })
        add(false, { { "value1", r } });
    // Verdicts spoilt behind the calculation's back.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        ASSERT_TRUE(rows->Edit());
        rows->FieldByName("result").SetQuietly(QStringLiteral("Brak"));
        rows->Post();
    }
    rows->First();
    rows->Next();
    RecalculateTable(*data);
    EXPECT_EQ(rows->RecNo(), 2);
    EXPECT_EQ(column("result"), (QStringList { "Tak", "Nie", "Nie" }));
}

TEST_P(TableCalcTest, RowOperationsAndTheirUndo)
{
    ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
    ASSERT_EQ(column("lp"), (QStringList { "10000", "20000", "30000" }));
    const QStringList original = column("circuit");

    rows->First();
    rows->Next();
    ASSERT_TRUE(ops->InsertBelow(false));
    rows->Post();
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1", "Obwód 2", "", "Obwód 3" }));
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3", "4" }));
    EXPECT_TRUE(ops->Undo());
    EXPECT_EQ(column("circuit"), original);
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3" }));

    rows->Last();
    ASSERT_TRUE(ops->InsertBelow(true));
    rows->Post();
    EXPECT_EQ(column("isgroup"), (QStringList { "0", "0", "0", "1" }));
    EXPECT_TRUE(ops->Undo());

    // Delete two rows: renumbered; one undo brings both back with their numbers.
    QVariantList ids;
    rows->First();
    ids << rows->FieldByName("id").Value();
    rows->Last();
    ids << rows->FieldByName("id").Value();
    EXPECT_EQ(ops->DeleteRows(ids), 2);
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 2" }));
    EXPECT_EQ(column("lp_txt"), (QStringList { "1" }));
    EXPECT_TRUE(ops->Undo());
    EXPECT_EQ(column("circuit"), original);
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3" }));

    // Move: the rows change places, the numbers stay in order.
    rows->First();
    rows->Next();
    ops->MoveRow(true);
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 2", "Obwód 1", "Obwód 3" }));
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3" }));
    rows->Last();
    ops->MoveRow(false);
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 2", "Obwód 1", "Obwód 3" }));
    EXPECT_TRUE(ops->Undo());
    EXPECT_EQ(column("circuit"), original);

    // After a save there is nothing to take back.
    ASSERT_TRUE(data->SaveProtocol());
    EXPECT_FALSE(ops->Undo());
}

INSTANTIATE_TEST_SUITE_P(File, TableCalcTest, ::testing::Values(Dialect::File), DialectName);

} // namespace
