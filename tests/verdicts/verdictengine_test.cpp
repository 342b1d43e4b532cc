// When the calculation runs, what it leaves alone, and the earth coefficient.

#include "verdictcases.h"

#include <gtest/gtest.h>

using namespace vorlix::verdicts;
using namespace vorlix::verdicts::test;

namespace
{

// A kind-14 row that would turn negative if it were calculated.
MemoryMeasRow failingRow()
{
    // value1 50 against value4 10 gives "Nie" when calculated; 5 against 10 gives "Tak".
    return makeRow({ "", 14, { { F::value1, 50 }, { F::value4, 10 } }, {}, {} });
}

} // namespace

TEST(VerdictFrame, SuppressionFlagsAndGroupRowsLeaveTheRowAlone)
{
    const VerdictEngine engine({}, nullptr);
    MemoryProtHeader header;
    CalcFlags flags[4];
    flags[0].NoCalculation = true;
    flags[1].AppendingLine = true;
    flags[2].NoLineHandlers = true;
    flags[3].CopyingRecord = true;
    // Each flag has to stop the calculation on its own. An editCount of 0 shows that the row did
    // not even enter edit state, which a row of a kind without rules does.
    for (const CalcFlags& f : flags) {
        MemoryMeasRow row = failingRow();
        engine.CalculateMeasLine(row, header, f);
        EXPECT_EQ(row.text(F::result), "Brak");
        EXPECT_EQ(row.editCount, 0);
    }
    MemoryMeasRow group = failingRow();
    group.set(F::isgroup, 1);
    engine.CalculateMeasLine(group, header);
    EXPECT_EQ(group.text(F::result), "Brak");
    EXPECT_EQ(group.editCount, 0);

    MemoryMeasRow refused = failingRow();
    // A row that refuses editing keeps its result even though its kind has rules and no flag is
    // set.
    refused.editable = false;
    engine.CalculateMeasLine(refused, header);
    EXPECT_EQ(refused.text(F::result), "Brak");

    MemoryMeasRow line = failingRow();
    // makeRow sets isgroup to 0; an empty isgroup has to count as a single line as well.
    line.clear(F::isgroup);
    engine.CalculateMeasLine(line, header);
    EXPECT_EQ(line.text(F::result), "Nie");
}

TEST(VerdictFrame, KindsWithoutRulesOnlyEnterEditState)
{
    const VerdictEngine engine({}, nullptr);
    MemoryProtHeader header;
    // The last entry is a row without a kind. The preset text differs from both verdicts, so a
    // verdict written to result would show.
    for (QVariant kind : { QVariant(13), QVariant(15), QVariant(38), QVariant(99), QVariant() }) {
        MemoryMeasRow row = failingRow();
        row.set(F::type_id, kind).set(F::result, "Nie dotyczy");
        engine.CalculateMeasLine(row, header);
        EXPECT_EQ(row.text(F::result), "Nie dotyczy");
        EXPECT_EQ(row.editCount, 1);
    }
}

TEST(VerdictFrame, VerdictTextsFollowTheSettingsOfTheCalculation)
{
    MemoryProtHeader header;
    MemoryMeasRow before = makeRow({ "", 14, { { F::value1, 5 }, { F::value4, 10 } }, {}, {} });
    VerdictEngine({}, nullptr).CalculateMeasLine(before, header);
    EXPECT_EQ(before.text(F::result), "Tak");

    // Verdict texts belong to the engine that calculates: the row done earlier keeps "Tak" when
    // later engines use other texts.
    VerdictSettings changed;
    changed.ResultYes = QStringLiteral("Pozytywna");
    changed.ResultNo = QStringLiteral("Negatywna");
    MemoryMeasRow after = makeRow({ "", 14, { { F::value1, 5 }, { F::value4, 10 } }, {}, {} });
    VerdictEngine(changed, nullptr).CalculateMeasLine(after, header);
    EXPECT_EQ(after.text(F::result), "Pozytywna");
    EXPECT_EQ(before.text(F::result), "Tak");

    // result holds at most 32 characters.
    changed.ResultYes = QStringLiteral("Pozytywna ocena po badaniach okresowych");
    // The text has 39 characters, so the row ends up with "Pozytywna ocena po badaniach okr".
    VerdictEngine(changed, nullptr).CalculateMeasLine(after, header);
    EXPECT_EQ(after.text(F::result), changed.ResultYes.left(32));

    // "Nie dotyczy" and "Brak wymogu" are not protected like the remark.
    MemoryMeasRow chosen
        = makeRow({ "", 14, { { F::value1, 50 }, { F::value4, 10 }, { F::result, "Brak wymogu" } }, {}, {} });
    VerdictEngine(changed, nullptr).CalculateMeasLine(chosen, header);
    EXPECT_EQ(chosen.text(F::result), "Negatywna");
}

TEST(EarthCoefficient, TableByEarthTypeAndState)
{
    // Stands for a field left unset in the header.
    const double none = std::nan("");
    struct {
        double type, state;
        std::optional<double> want;
    } cases[] = {
        { 1, 1, 1.4 },
        { 1, 3, 3.0 },
        { 2, 2, 1.6 },
        { 2, 3, 2.0 },
        { 3, 1, 1.1 },
        { 3, 3, 1.3 },
        { 5, 1, 1.0 },
        { 5, none, 1.0 },
        { 0, 2, 1.0 },
        { 2, none, 7.0 },
        { none, 2, 7.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.state);
        MemoryProtHeader header;
        // No complete pair below gives 7.0, so finding it afterwards proves that a missing type or
        // state left the coefficient alone. Type 5 gives 1.0 even without a state.
        header.set(H::earth_kr, 7.0);
        if (!std::isnan(c.type))
            header.set(H::earth_type_id, c.type);
        if (!std::isnan(c.state))
            header.set(H::earth_state_id, c.state);
        UpdateEarthCoefficient(header);
        EXPECT_EQ(header.get(H::earth_kr), c.want);
    }
    MemoryProtHeader refused;
    // Type 1 with state 1 would give 1.4, so the coefficient stays empty only because the edit is
    // refused.
    refused.set(H::earth_type_id, 1).set(H::earth_state_id, 1);
    refused.editable = false;
    UpdateEarthCoefficient(refused);
    EXPECT_EQ(refused.get(H::earth_kr), std::nullopt);
}
