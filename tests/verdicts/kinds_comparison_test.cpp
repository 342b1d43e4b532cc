// Kinds judged by one comparison, by a check list, by the relation of an
// appliance test, and the transformer insulation kind 26.

#include "verdictcases.h"
#include "verdicts/reading.h"

#include <gtest/gtest.h>

using namespace vorlix::verdicts;
using namespace vorlix::verdicts::test;

// Shows for each kind which side of the limit passes and what a missing side means. A missing
// reading passes for kinds 14 and 20 but fails for kinds 8 and 12, so the kinds cannot share one
// rule for empty fields.
TEST(SingleComparisonKinds, MeasuredValueAgainstItsLimit)
{
    // An emptied result is different from "Brak", the value expected where the verdict leaves an
    // unset result alone, as for kind 23 without a limit.
    const QString cleared = QStringLiteral("");
    // Limits belong to the good side for kind 14 (10 against 10 passes) but not for kind 12 (10
    // against 10 fails). Kinds 8, 25 and 33 clear the result when there is nothing to compare
    // with, even if an earlier verdict stood there. The remark "Uwagi" survives a failing value of
    // 50 against 10, but only in this exact spelling: "uwagi" is overwritten with the verdict.
    runCases({
        { "14 empty reading", 14, { { F::value4, 10 } }, {}, { { F::result, Yes } } },
        { "14 equal", 14, { { F::value1, 10 }, { F::value4, 10 } }, {}, { { F::result, Yes } } },
        { "14 above", 14, { { F::value1, 10.01 }, { F::value4, 10 } }, {}, { { F::result, No } } },
        { "17 above", 17, { { F::value1, 1000001 }, { F::value2, 1000000 } }, {}, { { F::result, No } } },
        { "20 empty reading", 20, { { F::value11, 1 } }, {}, { { F::result, Yes } } },
        { "20 below", 20, { { F::value1, 0.5 }, { F::value11, 1 } }, {}, { { F::result, No } } },
        { "21 lower limit inclusive", 21, { { F::value1, 0.05 }, { F::value10, 0.05 }, { F::value11, 1 } },
            {}, { { F::result, Yes } } },
        { "21 above upper", 21, { { F::value1, 1.5 }, { F::value10, 0.05 }, { F::value11, 1 } }, {},
            { { F::result, No } } },
        { "21 infinite", 21, { { F::value1, MarkInfinite }, { F::value10, 0.05 }, { F::value11, 1 } }, {},
            { { F::result, No } } },
        { "12 limit exclusive", 12, { { F::value7, 10 }, { F::value4, 10 } }, {}, { { F::result, No } } },
        { "12 flagged", 12, { { F::value7, -1 }, { F::value4, 10 } }, {}, { { F::result, No } } },
        { "12 passes", 12, { { F::value5, 50 }, { F::value7, 2 }, { F::value4, 10 } }, {},
            { { F::result, Yes } } },
        { "12 contact voltage", 12, { { F::value5, 600 }, { F::value7, 2 }, { F::value4, 10 } }, {},
            { { F::result, No } } },
        { "12 no reading", 12, { { F::value4, 10 } }, {}, { { F::result, No } } },
        { "8 no requirement", 8, { { F::ref1, 0 }, { F::value2, 0 }, { F::value1, 300 } }, {},
            { { F::result, cleared } } },
        { "8 a type, no norm", 8, { { F::ref1, 3 }, { F::value2, 0 }, { F::value1, 300 } }, {},
            { { F::result, cleared } } },
        { "8 a type, no required value", 8, { { F::ref1, 1 }, { F::value1, 300 } }, {},
            { { F::result, cleared } } },
        { "8 no reading", 8, { { F::ref1, 3 }, { F::value2, 500 } }, {}, { { F::result, No } } },
        { "8 descriptive line", 8, { { F::ref1, -1 }, { F::value2, 500 }, { F::value1, 600 } }, {},
            { { F::result, cleared } } },
        { "8 enough light", 8, { { F::value2, 500 }, { F::value1, 500 } }, {}, { { F::result, Yes } } },
        { "23 no limit keeps result", 23, { { F::value3, 1 } }, {}, { { F::result, "Brak" } } },
        { "23 within", 23, { { F::value3, 1 }, { F::value4, 2 } }, {}, { { F::result, Yes } } },
        { "24 long enough", 24, { { F::value1, 60 }, { F::value2, 60 } }, {}, { { F::result, Yes } } },
        { "25 requirement removed", 25, { { F::value1, 3 }, { F::result, "Tak" } }, {},
            { { F::result, cleared } } },
        { "32 too high", 32, { { F::value1, 1.2 }, { F::value2, 1 } }, {}, { { F::result, No } } },
        { "33 missing", 33, { { F::value3, 1 }, { F::result, "Nie" } }, {}, { { F::result, cleared } } },
        { "33 within", 33, { { F::value3, 1 }, { F::value4, 1 } }, {}, { { F::result, Yes } } },
        { "37 no limit", 37, { { F::value1, 500 } }, {}, { { F::result, Yes } } },
        { "37 above", 37, { { F::value1, 5 }, { F::value2, 4 } }, {}, { { F::result, No } } },
        { "remark kept", 14, { { F::value1, 50 }, { F::value4, 10 }, { F::result, "Uwagi" } }, {},
            { { F::result, "Uwagi" } } },
        { "lower case is no remark", 14, { { F::value1, 50 }, { F::value4, 10 }, { F::result, "uwagi" } }, {},
            { { F::result, No } } },
    });
}

// One failed condition is enough for No, while a measurement that was not entered does not count
// against the row.
TEST(CheckListKinds, EveryConditionMustHold)
{
    // Builds a kind 9 row in which all but the measured value and one check is fixed: the required
    // value is 2 and the other checks read "Tak". A failure is then due to the argument that
    // varies.
    auto tool = [](QVariant measured, QVariant inspection = "Tak") {
        return std::vector<FieldValue> { { F::value1, measured }, { F::value2, 2 }, { F::string2, "Tak" },
            { F::string3, inspection }, { F::string4, "Tak" } };
    };
    // A kind 10 row with its three checks passed and no measurements at all.
    const std::vector<FieldValue> welder
        = { { F::string1, "Tak" }, { F::string2, "Tak" }, { F::string3, "Tak" } };
    // "Nie dotyczy" does not count as passed: kind 9 fails with it although 5 is well above 2.
    // Upper limits include the bound, so for kind 18 a contact of 1 passes and 1.01 fails, for
    // kind 34 a value15 of 300 passes and 301 fails, and for kind 39 a value4 of 0.1 passes and
    // 0.11 fails.
    runCases({
        { "9 too low", 9, tool(1.5), {}, { { F::result, No } } },
        { "9 enough", 9, tool(2), {}, { { F::result, Yes } } },
        { "9 not measured", 9, tool(Empty), {}, { { F::result, Yes } } },
        { "9 not applicable", 9, tool(5, "Nie dotyczy"), {}, { { F::result, No } } },
        { "10 checks only", 10, welder, {}, { { F::result, Yes } } },
        { "10 not applicable", 10,
            { { F::string1, "Nie dotyczy" }, { F::string2, "Tak" }, { F::string3, "Tak" } }, {},
            { { F::result, No } } },
        { "18 contact", 18, { { F::value5, 1 } }, {}, { { F::result, Yes } } },
        { "18 contact too high", 18, { { F::value5, 1.01 } }, {}, { { F::result, No } } },
        { "19 insulation", 19, { { F::value12, 0.5 } }, {}, { { F::result, No } } },
        { "27 windings", 27, { { F::value3, 100 }, { F::value5, 99.9 } }, {}, { { F::result, Yes } } },
        { "27 winding too high", 27, { { F::value3, 100 }, { F::value4, 100.5 } }, {},
            { { F::result, No } } },
        { "34 no limit", 34, { { F::value3, 5 } }, {}, { { F::result, Yes } } },
        { "34 trip time", 34, { { F::value15, 300 } }, {}, { { F::result, Yes } } },
        { "34 trip time too long", 34, { { F::value15, 301 } }, {}, { { F::result, No } } },
        { "34 button", 34, { { F::string2, "Nie" } }, {}, { { F::result, No } } },
        { "35 continuity", 35, { { F::value1, 10 } }, {}, { { F::result, Yes } } },
        { "39 no required time", 39, { { F::value7, 90 } }, {}, { { F::result, Yes } } },
        { "39 contactor", 39, { { F::value4, 0.1 } }, {}, { { F::result, Yes } } },
        { "39 contactor too high", 39, { { F::value4, 0.11 } }, {}, { { F::result, No } } },
        { "remark kept", 27, { { F::value3, 200 }, { F::result, "Uwagi" } }, {}, { { F::result, "Uwagi" } } },
    });
}

// The same kind 19 reading of 0.5 fails in the test above, where no settings are given, and passes
// here, so the limit comes from IZORwValue and includes the bound.
TEST(CheckListKinds, InsulationLimitFollowsTheSetting)
{
    VerdictSettings settings;
    settings.IZORwValue = 0.5;
    // The settings apply to all cases of the call. Kind 35 reads the same limit: 0.4 is below 0.5
    // and fails.
    runCases({ { "19 at the limit", 19, { { F::value12, 0.5 } }, {}, { { F::result, Yes } } },
                 { "35 below", 35, { { F::value5, 0.4 } }, {}, { { F::result, No } } } },
        settings);
}

// Here string2 of the row decides how value1 is compared with value2: by a relation sign or by a
// tolerance that ends in a percent sign.
TEST(ApplianceKind, RelationOfTheRow)
{
    // The required value is 230 unless a case gives its own, so the tolerance cases differ just in
    // the reading and the text of the tolerance.
    auto pat = [](QVariant measured, QVariant relation, QVariant required = 230) {
        return std::vector<FieldValue> { { F::value1, measured }, { F::value2, required },
            { F::string2, relation } };
    };
    // The number before the percent sign counts in the unit of the value, not as a share of it:
    // 230 with "3%" allows 227 to 233, so 233 passes and 233.5 fails, and "1e1%" allows 239
    // because 10 is added. A leading plus or minus keeps one side only: with "+3%" 232 passes and
    // 228 fails. A text that cannot be read as a relation or a tolerance gives No, even for a
    // reading of exactly 230. An empty reading is not taken as zero, or "<=" against 0.3 would
    // pass.
    runCases({
        { "<= equal", 22, pat(5, "<=", 5), {}, { { F::result, Yes } } },
        { "< equal", 22, pat(5, "<", 5), {}, { { F::result, No } } },
        { "= equal", 22, pat(5, "=", 5), {}, { { F::result, Yes } } },
        { "== equal", 22, pat(5, "==", 5), {}, { { F::result, Yes } } },
        { "> equal", 22, pat(5, ">", 5), {}, { { F::result, No } } },
        { "3% above", 22, pat(232, "3%"), {}, { { F::result, Yes } } },
        { "+3% above", 22, pat(232, "+3%"), {}, { { F::result, Yes } } },
        { "-3% above", 22, pat(232, "-3%"), {}, { { F::result, No } } },
        { "3% below", 22, pat(228, "3%"), {}, { { F::result, Yes } } },
        { "+3% below", 22, pat(228, "+3%"), {}, { { F::result, No } } },
        { "-3% below", 22, pat(228, "-3%"), {}, { { F::result, Yes } } },
        { "bound inclusive", 22, pat(233, "3%"), {}, { { F::result, Yes } } },
        { "outside", 22, pat(233.5, "3%"), {}, { { F::result, No } } },
        { "plus slash minus", 22, pat(227, "+/-3%"), {}, { { F::result, Yes } } },
        { "decimal comma", 22, pat(233.5, "3,5%"), {}, { { F::result, Yes } } },
        { "decimal point", 22, pat(233.5, "3.5%"), {}, { { F::result, Yes } } },
        { "plus-minus sign", 22, pat(231, "±3%"), {}, { { F::result, No } } },
        { "doubled percent", 22, pat(231, "3%%"), {}, { { F::result, No } } },
        { "unknown relation", 22, pat(5, "=<", 5), {}, { { F::result, No } } },
        { "relation after a space", 22, pat(5, " <", 6), {}, { { F::result, No } } },
        { "spaces around the tolerance", 22, pat(232, " 3 % "), {}, { { F::result, Yes } } },
        { "second plus kept as the sign", 22, pat(232, "++3%"), {}, { { F::result, Yes } } },
        { "second plus, below", 22, pat(228, "++3%"), {}, { { F::result, No } } },
        { "two separators", 22, pat(230, "3,5.%"), {}, { { F::result, No } } },
        { "tolerance with an exponent", 22, pat(239, "1e1%"), {}, { { F::result, Yes } } },
        { "tolerance with a unit", 22, pat(230, "3 V%"), {}, { { F::result, No } } },
        { "limit without a measurement", 22, pat(Empty, ">", 10), {}, { { F::result, No } } },
        { "limit without a measurement, <=", 22, pat(Empty, "<=", 0.3), {}, { { F::result, No } } },
        { "measurement without a limit", 22, pat(1200, "", Empty), {}, { { F::result, Yes } } },
        { "nothing", 22, pat(Empty, ">", Empty), {}, { { F::result, "Brak" } } },
        { "faulty measurement", 22, pat(MarkFault, ">", Empty), {}, { { F::result, No } } },
        { "remark", 22, { { F::value1, 1 }, { F::value2, 2 }, { F::string2, ">" }, { F::result, "Uwagi" } },
            {}, { { F::result, "Uwagi" } } },
    });
}

// This kind also writes to the row: value4 receives the ratio of value3 to value2, and the verdict
// compares it with value5.
TEST(TransformerInsulationKind, AbsorptionRatio)
{
    // value4 is left out on purpose, so a ratio found there afterwards was computed and not
    // supplied.
    auto trafo = [](QVariant r15, QVariant r60, QVariant required) {
        return std::vector<FieldValue> { { F::value2, r15 }, { F::value3, r60 }, { F::value5, required } };
    };
    auto marked = trafo(1000, 1300, 1.2);
    // Added to a copy of a passing row, so the one difference from the first case is the remark.
    marked.push_back({ F::result, "Uwagi" });
    // 1300 / 1000 gives 1.3, which passes against 1.2 but not against 1.3, as the ratio must be
    // greater. With R15 at 1 the ratio 5 is still stored, yet the row fails. With R15 at 0 nothing
    // is divided and the old 9 stays. Two readings over range leave value4 empty and fail. Unlike
    // in the kinds above, the remark "Uwagi" is replaced by the verdict.
    runCases({
        { "passes", 26, trafo(1000, 1300, 1.2), {}, { { F::value4, 1.3 }, { F::result, Yes } } },
        { "strict", 26, trafo(1000, 1300, 1.3), {}, { { F::result, No } } },
        { "R15 must exceed 1", 26, trafo(1, 5, 1.2), {}, { { F::value4, 5 }, { F::result, No } } },
        { "R15 zero", 26, { { F::value2, 0 }, { F::value3, 5 }, { F::value4, 9 }, { F::value5, 1.2 } }, {},
            { { F::value4, 9 }, { F::result, No } } },
        { "no requirement", 26, trafo(1000, 1300, Empty), {}, { { F::result, No } } },
        { "incomplete", 26, trafo(1000, Empty, 1.2), {}, { { F::result, "Brak" } } },
        { "remark replaced", 26, marked, {}, { { F::result, Yes } } },
        { "both over range", 26, trafo(MarkInfinite, MarkInfinite, 1.2), {},
            { { F::value4, Empty }, { F::result, No } } },
    });
}
