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
    // 0.29 * 100 is 28.999999999999996 in binary, and a plain floor would give 0.28; 0.57 and 1.15
    // behave alike. The allowance for this must stay tiny, because 0.999999 still has to come down
    // to 0.99.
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
    // The same number reads differently by kind and field: -3 is "brak" in value5 of kind 35 but a
    // plain reading in value7. For kind 8 the MF part shows value15 and is dropped when value16 is
    // 1. For kind 27 value4 takes the second line of string4, while value5 finds nothing for
    // itself in two lines and shows its own number.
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
        // Doubles are turned into the shortest form, 300.0 to "300", and a field the case does not
        // name comes out as an empty string. Both lambdas refer to the current case, so the view
        // is used only within its round.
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
    // An ordinary reading is no marker, so the cycle starts at its first step.
    EXPECT_EQ(NextMarker(12.5), -1.0);
    EXPECT_EQ(ToggleMeets(std::nullopt), verdicts::MarkMeets);
    EXPECT_EQ(ToggleMeets(verdicts::MarkMeets), std::nullopt);
    // Only the meets marker itself is cleared by the toggle; another marker is replaced by it.
    EXPECT_EQ(ToggleMeets(-1.0), verdicts::MarkMeets);
}

// Adds the row operations to a fixture with one open protocol and its shown rows. The helpers
// below walk those rows with the cursor, so a test that checks the current row has to do so before
// calling them.
class TableCalcTest : public ProtocolRowsTest
{
protected:
    void SetUp() override
    {
        ProtocolRowsTest::SetUp();
        // The base SetUp may skip or fail, and either only returns from that function. Without
        // this check the row operations would be built on data that was never opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        ops = std::make_unique<MeasRowOps>(*data);
    }
    void TearDown() override
    {
        // The operations hold on to the protocol data, so they are released before the base class
        // closes it.
        ops.reset();
        ProtocolRowsTest::TearDown();
    }
    // The first table of its kind: shown alone and empty.
    void showNewTable(int kind)
    {
        // The qualified name calls the base version this method hides; without it the method would
        // call itself.
        ProtocolRowsTest::showNewTable(kind);
        ASSERT_EQ(data->prot_client->FieldByName("kind_filter").AsInteger(), kind);
        ASSERT_TRUE(rows->IsEmpty());
    }
    // Gives a field of the n-th calculated group, counting from 1. Description lines also have
    // isgroup 1 but ref1 0 and are not counted. The counter is raised last in the condition, so
    // only rows that passed the other two tests move it. With no such group the result is null,
    // which looks the same as an empty field.
    QVariant groupValue(int groupNo, const char* field)
    {
        int seen = 0;
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName("isgroup").AsInteger() == 1 && rows->FieldByName("ref1").AsInteger() > 0
                && ++seen == groupNo)
                return rows->FieldByName(field).Value();
        return {};
    }
    // Lists a field for every shown row in order, so group headers, points and description lines
    // all take an index.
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
    // A null value stands for an empty field, both when a row is written and when a result is
    // expected to be blank.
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
        // The results are read from value1, value7, value13 and value15 of the group. For 200, 300
        // and 400 with 300 required: mean 300, lowest over mean 200/300 = 0.66, highest over
        // lowest 400/200 = 2, required over mean 300/300 = 1.
        QVariant mean, uniformity, ratio, ku;
        const char* result;
    };
    // The mean is rounded, 1280/3 to 426.67, while the ratios are floored, 171/29 to 5.89. With a
    // lowest reading of 0 the ratio is set to 1 instead of dividing. The time limit and the single
    // points count for type 6 but not for type 1. With factor 0.8 a Ku of 0.9 fails and 0.75
    // passes. Markers stay out of the mean: 300, -4, 1E101 and -3 give 300 and pass, while a -1
    // fails the group.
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
    // All cases go into one table, where a group's points are the rows up to the next group
    // header. A single calculation then also shows that no sum, minimum or verdict carries over
    // from one group to the next.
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
    // Group 16 is the fire equipment case, the last one. Its Ku of 1.5 is 300 over the first
    // point's 200, worked out before the requirement was emptied.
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
    // Both points count for the group although a description line stands between them: (100 + 200)
    // / 2 = 150. The line itself loses its 5, and the mean meets the required 100.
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
    // Here the mean is floored, unlike the illuminance mean: 4.1 / 3 = 1.3667 becomes 1.36. The
    // uniformity 1.0 / 1.3667 gives 0.73 and meets 0.7, so the area fails on its mean alone, 1.36
    // against 1.5.
    add(true, { { "ref1", 2 }, { "value2", 1.5 }, { "value8", 0.7 } });
    for (double p : { 1.0, 1.5, 1.6 })
        add(false, { { "value1", p } });
    LuminanceCalculate(*data);
    EXPECT_EQ(groupValue(1, "value1"), 2.0);
    EXPECT_EQ(groupValue(1, "value7"), 0.75);
    EXPECT_EQ(groupValue(1, "result").toString(), "Tak");
    // The description entered with the area is emptied by the calculation.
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
    // In area 1 the mean of 1.0 meets the required 0.5, so the verdict rests on the uniformity of
    // 0 against 0.4. Area 2 has no points and ends up without mean, uniformity or verdict. The
    // description line is not counted, which makes the last area number 3: mean 2.0, uniformity
    // 1.0 / 2.0 = 0.5.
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
    // Index 5 is the description line, after the first header, its three points and the area
    // without points.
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
        // A quiet write stores the text without setting off the calculation that a normal change
        // of a field starts. Without it the wrong verdicts could be replaced before
        // RecalculateTable is tried.
        rows->FieldByName("result").SetQuietly(QStringLiteral("Brak"));
        rows->Post();
    }
    rows->First();
    rows->Next();
    RecalculateTable(*data);
    // The position is checked first, because column() walks all rows and moves the cursor.
    EXPECT_EQ(rows->RecNo(), 2);
    EXPECT_EQ(column("result"), (QStringList { "Tak", "Nie", "Nie" }));
}

TEST_P(TableCalcTest, EachRecalculationJudgesByTheSettingsOfItsTime)
{
    // One verdict engine serves a whole recalculation; the next one, and a
    // row typed in between, take the settings as they are by then.
    showNewTable(6);
    for (double r : { 10.0, 40.0 })
        add(false, { { "value1", r } });
    RecalculateTable(*data);
    EXPECT_EQ(column("result"), (QStringList { "Tak", "Nie" }));
    // The settings are changed in place while the protocol stays open, so the calculation has to
    // read them anew and may not keep the verdict words from the first run.
    settings.ResultYes = QStringLiteral("Dobrze");
    settings.ResultNo = QStringLiteral("Źle");
    rows->First();
    ASSERT_TRUE(rows->Edit());
    rows->FieldByName("value1").SetValue(12.0);
    ASSERT_TRUE(rows->Post());
    // Only the edited row is judged again when it is posted. The second row keeps the old word
    // until the whole table is recalculated.
    EXPECT_EQ(column("result"), (QStringList { "Dobrze", "Nie" }));
    RecalculateTable(*data);
    EXPECT_EQ(column("result"), (QStringList { "Dobrze", "Źle" }));
}

TEST_P(TableCalcTest, RowOperationsAndTheirUndo)
{
    // Moving to the table's structure row makes the values dataset show its rows. The seeded lp
    // values are 10000 apart, while lp_txt holds the number shown to the user.
    ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
    ASSERT_EQ(column("lp"), (QStringList { "10000", "20000", "30000" }));
    const QStringList original = column("circuit");

    rows->First();
    rows->Next();
    ASSERT_TRUE(ops->InsertBelow(false));
    // InsertBelow leaves the new row open for editing, so it has to be posted before the walk in
    // column() goes over the rows.
    rows->Post();
    // The new row comes directly below the current second one, and the rows after it are
    // renumbered: Obwód 3 goes from 3 to 4. The undo has to take back both the row and the
    // renumbering.
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1", "Obwód 2", "", "Obwód 3" }));
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3", "4" }));
    EXPECT_TRUE(ops->Undo());
    EXPECT_EQ(column("circuit"), original);
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3" }));

    rows->Last();
    ASSERT_TRUE(ops->InsertBelow(true));
    rows->Post();
    // Passing true inserts a group row; below the last row it is simply appended.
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
    // True moves the current row up. The order of the circuits changes, but lp_txt still counts 1,
    // 2, 3, so the numbers belong to the places and not to the rows.
    ops->MoveRow(true);
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 2", "Obwód 1", "Obwód 3" }));
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3" }));
    rows->Last();
    // The last row cannot go further down. This call leaves no undo step either, since the single
    // undo below takes back the earlier move and restores the original order.
    ops->MoveRow(false);
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 2", "Obwód 1", "Obwód 3" }));
    EXPECT_TRUE(ops->Undo());
    EXPECT_EQ(column("circuit"), original);

    // After a save there is nothing to take back.
    ASSERT_TRUE(data->SaveProtocol());
    EXPECT_FALSE(ops->Undo());
}

// These tests run on the file dialect only; the header tests further down run on both.
INSTANTIATE_TEST_SUITE_P(File, TableCalcTest, ::testing::Values(Dialect::File), DialectName);

// Tables of two kinds that read the header, in two places, and an RCD row whose voltage is its own.
class HeaderFollowTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The column name in is an SQL keyword and has to be quoted. RETURNING hands back the new
        // id, which the result rows then refer to in ref1.
        const int device = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES "
                                              "('S301 B16', 0, 16) RETURNING id"))
                               .toInt();
        // Both times get a current of 80, which makes the expected limits easy to work out: 230 /
        // 80 = 2.875, shown as 2.88, and 400 / 80 = 5.
        sql(QStringLiteral(
                "INSERT INTO protections_ia (protection_id, \"in\", t_02, t_04) VALUES (:d, 16, 80, 80)"),
            { { "d", device } });
        // A factor of 1 leaves the starting limits unscaled, so the first step can show its effect
        // clearly.
        sql(QStringLiteral("UPDATE prot SET wspwk = 1 WHERE id = :p"), { { "p", protId } });
        const auto node = [this](int kind, const char* name) {
            const int id
                = sql(QStringLiteral("INSERT INTO prot_struct (prot_id, type, description, parent_node_id, "
                                     "parent_node_type, sort) VALUES (:p, :k, :n, :r, 1000, 9) RETURNING id"),
                    { { "p", protId }, { "k", kind }, { "n", QString::fromLatin1(name) }, { "r", rootId } })
                      .toInt();
            // The node's id is known only after the insert, so node_id is filled in by a second
            // statement.
            sql(QStringLiteral("UPDATE prot_struct SET node_id = id WHERE id = :i"), { { "i", id } });
        };
        node(4, "SWZ 2");
        node(31, "SWZL");
        node(7, "KABLE");
        // Rows of the SWZ table in the building (the seeded ones) and at the root.
        sql(QStringLiteral("UPDATE m_values SET string1 = 'S301 B16', ref1 = :d, vinteger1 = 0, value1 = 16, "
                           "value5 = 230, value6 = 0.4, value3 = 0.5 WHERE type_id = 4"),
            { { "d", device } });
        // 3.5 lies between the limit at the start, 2.88, and the one at factor 1.5, 4.31, so this
        // row's verdict has to turn from Nie to Tak. The update of all kind-4 rows just above has
        // to run before further rows of that kind are added below.
        sql(QStringLiteral("UPDATE m_values SET value3 = 3.5 WHERE circuit = 'Obwód 2'"));
        // Inserts a row without a struct_id, which places it in the table of its kind directly
        // under the root. The stored verdict is Brak, so a Tak or Nie read later must have been
        // calculated.
        const auto row = [this](int kind, const char* circuit, const QVariantMap& values) {
            QVariantMap v = values;
            v.insert("p", protId);
            v.insert("k", kind);
            v.insert("c", QString::fromLatin1(circuit));
            sql(QStringLiteral(
                    "INSERT INTO m_values (p_id, type_id, lp, lp_txt, isgroup, circuit, result, string1, "
                    "string2, ref1, vinteger1, value1, value3, value5, value6, value7) VALUES (:p, :k, "
                    "10000, '1', 0, :c, 'Brak', :s1, :s2, :ref, :vi, :v1, :v3, :v5, :v6, :v7)"),
                v);
        };
        // Same kind and values as Obwód 2 but in the other SWZ table, which is not the one shown
        // while the header changes.
        row(4, "Gniazda",
            { { "s1", "S301 B16" }, { "ref", device }, { "vi", 0 }, { "v1", 16 }, { "v3", 3.5 },
                { "v5", 230 }, { "v6", 0.4 } });
        row(4, "RCD",
            { { "s1", "P304 30mA" }, { "ref", device }, { "vi", 1 }, { "v1", 30 }, { "v3", 0.5 },
                { "v5", 50 }, { "v6", 0.4 } });
        row(31, "Silnik",
            { { "s1", "S301 B16" }, { "ref", device }, { "vi", 0 }, { "v1", 16 }, { "v5", 400 },
                { "v6", 0.4 }, { "v7", 6.0 } });
        row(7, "WLZ", { { "s1", "Tak" }, { "s2", "Cu" }, { "v1", 500 }, { "v3", 10 } });
        // Opened only now, after the direct inserts, so that the datasets load them.
        data = openProtocol();
        ASSERT_TRUE(data);
        rows = data->m_values_client;
        // The building's SWZ table shown, its second row current, every verdict as stored.
        ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
        rows->First();
        rows->Next();
        // The ids are collected into a list before the loop, because judge() moves the structure
        // dataset to another node each time.
        for (const int node : allNodes())
            judge(node);
        ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
        // Judging left another node current. Locating the table again shows its rows, and the
        // second one is made current because the test checks that it stays so.
        rows->SetRecNo(2);
    }
    void TearDown() override
    {
        data.reset();
        ProtocolTest::TearDown();
    }
    // Reads the ids by record number, without moving the structure dataset's cursor.
    QList<int> allNodes()
    {
        QList<int> ids;
        for (int r = 0; r < data->prot_struct_client->RecordCount(); ++r)
            ids << data->prot_struct_client->ValueAt(r, data->prot_struct_client->FieldByName("id").Index())
                       .toInt();
        return ids;
    }
    void judge(int node)
    {
        // RecalculateTable works on the table of the current structure row, so the node has to be
        // made current first.
        ASSERT_TRUE(data->prot_struct_client->Locate("id", node));
        RecalculateTable(*data);
    }
    // A field of the row of every table found by its circuit, as the protocol holds it.
    QString value(const char* circuit, const char* field)
    {
        const int c = rows->FieldByName("circuit").Index();
        // The filter hides the rows of the other tables, so it is lifted for the search and put
        // back afterwards. Without the bookmark the current row would be lost, and the position
        // checks after each step would see this helper's move. If several rows share a circuit the
        // last one counts; with none the result is an empty string.
        const DataSet::Bookmark at = rows->GetBookmark();
        rows->SetFiltered(false);
        QString out;
        for (int r = 0; r < rows->RecordCount(); ++r)
            if (rows->ValueAt(r, c).toString() == QString::fromUtf8(circuit))
                out = rows->ValueAt(r, rows->FieldByName(field).Index()).toString();
        rows->SetFiltered(true);
        rows->GotoBookmark(at);
        return out;
    }
    void setHeader(const char* field, const QVariant& v)
    {
        DataSet& prot = *data->prot_client;
        // The first call opens the edit and later ones go on in it. The header is not posted
        // between steps, so the rows have to follow the field change itself.
        ASSERT_TRUE(prot.Editing() || prot.Edit());
        prot.FieldByName(QString::fromLatin1(field)).SetValue(v);
    }

    std::unique_ptr<TPData> data;
    // Points into data and owns nothing, so it is valid only until data is reset.
    SqlDataSet* rows = nullptr;
};

// A header value the rules read: the rows of every table that read it follow it at once.
TEST_P(HeaderFollowTest, RowsOfEveryTableFollowTheHeaderTheirRulesRead)
{
    // The starting values, before the header changes: a wrong seed or first calculation stops the
    // test here and does not show up as a failed step.
    ASSERT_EQ(value("Obwód 1", "value4"), "2.88");
    ASSERT_EQ(value("Obwód 2", "result"), "Nie");
    ASSERT_EQ(value("Gniazda", "value4"), "2.88");
    ASSERT_EQ(value("Silnik", "value4"), "5");
    ASSERT_EQ(value("WLZ", "value4"), "10");
    struct Step {
        const char* field;
        QVariant value;
        // circuit, field, value after the step
        std::vector<std::tuple<const char*, const char*, const char*>> expected;
    };
    // The steps add up, each starting from the header the one before left. Limits follow factor ×
    // voltage / 80: 1.5 × 230 / 80 = 4.31, then 1.5 × 240 / 80 = 4.5, for Silnik 1.5 × 380 / 80 =
    // 7.13, and with 50 V 0.94. In the TT steps value7 is value3 times the earth coefficient: 0.5
    // × 1.6 = 0.8. Rows listed with an unchanged value show what a field must not touch.
    const Step steps[] = {
        { "wspwk", 1.5,
            { { "Obwód 1", "value4", "4.31" }, { "Obwód 2", "value4", "4.31" },
                { "Obwód 2", "result", "Tak" }, { "Obwód 3", "value4", "4.31" },
                { "Gniazda", "value4", "4.31" }, { "Gniazda", "result", "Tak" },
                { "Silnik", "value4", "7.5" }, { "WLZ", "value4", "10" } } },
        // The voltage to earth of a TN network: the rows of overcurrent devices take it, an RCD keeps its
        // own.
        { "voltage_uo", 240,
            { { "Obwód 1", "value5", "240" }, { "Obwód 1", "value4", "4.5" }, { "Gniazda", "value4", "4.5" },
                { "RCD", "value5", "50" }, { "Silnik", "value5", "400" } } },
        { "voltage_uff", 380, { { "Silnik", "value5", "380" }, { "Silnik", "value4", "7.13" } } },
        // A TT network: the touch voltage limit and the earth resistance against it.
        { "net_id", 4,
            { { "Obwód 1", "value5", "50" }, { "Obwód 1", "value4", "0.94" }, { "Obwód 1", "value7", "0.5" },
                { "Obwód 1", "result", "Tak" }, { "Gniazda", "result", "Nie" }, { "Silnik", "value5", "50" },
                { "RCD", "value5", "50" } } },
        // In TT the limit is shown in the table and stays each row's own.
        { "voltage_ul", 25, { { "Obwód 1", "value5", "50" }, { "Silnik", "value5", "25" } } },
        // The earth coefficient, also as its soil and earth electrode give it.
        { "earth_kr", 1.6, { { "Obwód 1", "value7", "0.8" } } },
        { "earth_state_id", 3, {} },
        { "earth_type_id", 2, { { "Obwód 1", "value7", "1" }, { "Obwód 2", "value7", "7" } } },
        { "kableLcalc", 1, { { "WLZ", "value4", "5" }, { "Obwód 1", "value4", "0.94" } } },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.field);
        setHeader(s.field, s.value);
        for (const auto& [circuit, field, expected] : s.expected)
            EXPECT_EQ(value(circuit, field), QString::fromLatin1(expected)) << circuit << " " << field;
        // The table shown stays as it was, on its row.
        EXPECT_EQ(rows->RecordCount(), 3);
        // Following the header visits rows of other tables too, so the filter, the current row and
        // the browse state all have to be restored after each step.
        EXPECT_EQ(rows->RecNo(), 2);
        EXPECT_EQ(rows->State(), DataSetState::Browse);
    }

    // A program step that fills the header quietly leaves the rows to its own calculation.
    data->QuietMode = true;
    setHeader("wspwk", 0.8);
    data->QuietMode = false;
    // Had the row followed, 0.8 × 50 / 80 would give 0.5. The 0.94 still comes from the factor
    // 1.5.
    EXPECT_EQ(value("Obwód 1", "value4"), "0.94");

    // What followed is the protocol's once saved.
    ASSERT_TRUE(data->SaveProtocol());
    // Gniazda lies in a table that was not shown while the header changed, so this proves that
    // rows outside the current view are saved as well. Its impedance of 3.5 is far above 0.94,
    // hence the Nie below.
    EXPECT_EQ(one(QStringLiteral("SELECT value4 FROM m_values WHERE circuit = 'Gniazda'")).toDouble(), 0.94);
    EXPECT_EQ(one(QStringLiteral("SELECT result FROM m_values WHERE circuit = 'Gniazda'")), "Nie");
}

// Runs the test once per dialect, so the quoted names and the RETURNING clauses in SetUp have to
// work on both.
VORLIX_ON_BOTH_DIALECTS(HeaderFollowTest);

} // namespace
