// Kinds that derive the disconnection current of the protective device:
// 4 (SWZ), 31 (SWZL) and 11 (POCHR).

#include "verdictcases.h"
#include "verdicts/reading.h"

#include <gtest/gtest.h>

using namespace vorlix::verdicts;
using namespace vorlix::verdicts::test;

namespace
{

// An overcurrent device B16 from the catalogue, disconnection within 0.4 s.
std::vector<FieldValue> b16(std::vector<FieldValue> extra = {})
{
    std::vector<FieldValue> row = { { F::string1, "S301 B16" }, { F::ref1, 7 }, { F::vinteger1, 0 },
        { F::value1, 16 }, { F::value6, 0.4 }, { F::value10, 1 }, { F::value5, 230 } };
    row.insert(row.end(), extra.begin(), extra.end());
    return row;
}

const HeaderValue TT = { H::net_id, 4 };
const HeaderValue IT = { H::net_id, 5 };

} // namespace

TEST(DisconnectionKind, TnNetworks)
{
    runCases({
        { "passes", 4, b16({ { F::value3, 2.5 } }), {},
            { { F::value2, 80 }, { F::value4, 2.88 }, { F::result, Yes } } },
        { "fails", 4, b16({ { F::value3, 2.9 } }), {},
            { { F::value2, 80 }, { F::value4, 2.88 }, { F::result, No } } },
        { "no trip point for the time", 4,
            b16({ { F::value6, 0.3 }, { F::value3, 2.5 }, { F::value4, 5 }, { F::value7, 1 } }), {},
            { { F::value2, Empty }, { F::value4, 5 }, { F::value7, 1 }, { F::result, No } } },
        { "required value typed by hand", 4, b16({ { F::vinteger2, 1 }, { F::value3, 2.5 } }), {},
            { { F::value4, Empty }, { F::result, Yes } } },
        { "fractional rating without a trip point", 4,
            { { F::ref1, 8 }, { F::vinteger1, 0 }, { F::value1, 6.3 }, { F::value6, 0.4 }, { F::value10, 1 },
                { F::value2, 30 } },
            {}, { { F::value2, Empty } } },
        { "infinite loop impedance", 4, b16({ { F::value3, MarkInfinite } }), {}, { { F::result, No } } },
        { "meets", 4, b16({ { F::value3, MarkMeets } }), {}, { { F::result, Yes } } },
        { "faulty reading", 4, b16({ { F::value3, MarkFault } }), {}, { { F::result, No } } },
        { "no network writes no verdict", 4, b16({ { F::value3, 2.5 } }), { { H::net_id, 0 } },
            { { F::value4, 2.88 }, { F::result, "Brak" } } },
        { "remark", 4, b16({ { F::value3, 2.9 }, { F::result, "Uwagi" } }), {},
            { { F::value4, 2.88 }, { F::result, "Uwagi" } } },
    });
}

TEST(DisconnectionKind, ResidualCurrentDevice)
{
    auto rcd = [](QVariant k) {
        return std::vector<FieldValue> { { F::string1, "P304 30mA" }, { F::ref1, 9 }, { F::vinteger1, 1 },
            { F::value1, 30 }, { F::value6, 0.4 }, { F::value10, k }, { F::value5, 50 } };
    };
    runCases({
        { "multiplier 5", 4, rcd(5), { TT }, { { F::value2, 0.15 } } },
        { "multiplier below 1", 4, rcd(0.5), { TT }, { { F::value2, 0.03 } } },
        { "multiplier above 10", 4, rcd(12), { TT }, { { F::value2, 0.03 } } },
    });
}

TEST(DisconnectionKind, TtAndItNetworks)
{
    runCases({
        { "tt", 4, b16({ { F::value5, 50 }, { F::value3, 0.5 } }), { TT },
            { { F::value4, 0.63 }, { F::value7, 0.5 }, { F::result, Yes } } },
        { "tt earth coefficient", 4, b16({ { F::value5, 50 }, { F::value3, 0.5 } }),
            { TT, { H::earth_kr, 1.4 } }, { { F::value7, 0.7 }, { F::result, No } } },
        { "it first fault", 4,
            b16({ { F::value5, 50 }, { F::value8, 10 }, { F::value9, 1000 }, { F::value3, 2 } }), { IT },
            { { F::value4, 2.49 }, { F::string2, Yes }, { F::value7, 2 }, { F::result, Yes } } },
        { "it distributed neutral", 4, b16({ { F::value5, 50 }, { F::value8, 10 }, { F::value9, 1000 } }),
            { IT, { H::itneutral, 1 } }, { { F::value4, 1.44 } } },
        { "it touch voltage too high", 4,
            b16({ { F::value5, 50 }, { F::value8, 100 }, { F::value9, 1000 }, { F::value3, 2 } }), { IT },
            { { F::string2, No }, { F::result, No } } },
        { "it not tested", 4, b16({ { F::value5, 50 }, { F::value3, 2 } }), { IT },
            { { F::string2, "Nie badano" }, { F::result, No } } },
        { "it flagged reading carried", 4, b16({ { F::value3, MarkFault } }), { IT },
            { { F::value7, MarkFault } } },
        { "it zero leaves value7", 4, b16({ { F::value3, 0 }, { F::value7, 3 } }), { IT },
            { { F::value7, 3 } } },
        { "it without Ia", 4, b16({ { F::value6, 0.3 } }), { IT }, { { F::value4, 0 } } },
    });
}

TEST(DisconnectionKind, DeviceLinkedByDescription)
{
    runCases({
        { "typed description", 4, { { F::string1, "S301 B16" } }, {},
            { { F::ref1, 7 }, { F::vinteger1, 0 }, { F::string1, "S301 B16" } } },
        { "marked description", 4, { { F::string1, "S301 B16?" } }, {},
            { { F::ref1, 7 }, { F::string1, "S301 B16" } } },
        { "unknown device", 4, { { F::string1, "XYZ 10" } }, {},
            { { F::ref1, Empty }, { F::string1, "XYZ 10?" } } },
        { "letter case counts", 4, { { F::string1, "s301 b16" } }, {},
            { { F::ref1, Empty }, { F::string1, "s301 b16?" } } },
        { "linked row not looked up", 4, { { F::string1, "S301 B16" }, { F::ref1, 8 } }, {},
            { { F::ref1, 8 } } },
        { "empty description clears the device", 4, { { F::ref1, 8 } }, {}, { { F::ref1, Empty } } },
    });
}

TEST(DisconnectionKind, MissingInputEndsTheRowKeepingWhatWasWritten)
{
    // An empty wspwk cannot give a required value: value2 stays written,
    // value4 and the verdict keep what they had.
    runCases({ { "no wspwk", 4, b16({ { F::value3, 2.5 }, { F::value4, 9 } }), { { H::wspwk, std::nan("") } },
        { { F::value2, 80 }, { F::value4, 9 }, { F::result, "Brak" } } } });
}

TEST(DisconnectionKind, EmptyMultiplierIsFilledAndRecalculatesOnce)
{
    MemoryCatalogue catalogue = standardCatalogue();
    const VerdictEngine engine({}, &catalogue);
    Case c { "", 4, b16({ { F::value10, Empty }, { F::value3, 2.5 } }), {}, {} };
    MemoryMeasRow row = makeRow(c);
    MemoryProtHeader header = makeHeader(c);
    int runs = 0;
    row.onChange = [&] {
        ++runs;
        engine.CalculateMeasLine(row, header);
    };
    engine.CalculateMeasLine(row, header);
    EXPECT_EQ(runs, 1);
    expectFields(row, { { F::value10, 1.0 }, { F::value2, 80 }, { F::result, Yes } });
}

TEST(LineImpedanceKind, EveryLoopWithinTheRequiredImpedance)
{
    auto loops = [](QVariant z1, QVariant z2, QVariant z3) {
        return std::vector<FieldValue> { { F::vinteger2, 1 }, { F::value4, 0.7 }, { F::value7, z1 },
            { F::value8, z2 }, { F::value9, z3 } };
    };
    auto marked = loops(0.5, Empty, 0.6);
    marked.push_back({ F::result, "Uwagi" });
    runCases({
        { "one too high", 31, loops(0.5, Empty, 0.8), {}, { { F::result, No } } },
        { "all within", 31, loops(0.5, Empty, 0.6), {}, { { F::result, Yes } } },
        { "nothing measured", 31, loops(Empty, Empty, Empty), {}, { { F::result, "Brak" } } },
        { "remark replaced", 31, marked, {}, { { F::result, Yes } } },
        { "computed from the device", 31, b16({ { F::value5, 400 }, { F::value7, 4 } }), {},
            { { F::value2, 80 }, { F::value4, 5 }, { F::result, Yes } } },
    });
}

TEST(ConductorContinuityKind, AdmissibleResistanceFromTheDevice)
{
    auto breaker = [](std::vector<FieldValue> extra) {
        std::vector<FieldValue> row = { { F::ref1, 7 }, { F::vinteger1, 0 }, { F::value1, 16 },
            { F::value6, 5 }, { F::value3, 50 }, { F::vinteger2, 0 } };
        row.insert(row.end(), extra.begin(), extra.end());
        return row;
    };
    runCases({
        { "passes", 11, breaker({ { F::value4, 0.3 } }), {},
            { { F::value2, 160 }, { F::value5, 0.31 }, { F::result, Yes } } },
        { "fails", 11, breaker({ { F::value4, 0.32 } }), {}, { { F::value5, 0.31 }, { F::result, No } } },
        { "residual current device", 11,
            { { F::ref1, 9 }, { F::vinteger1, 1 }, { F::value1, 30 }, { F::value6, 5 }, { F::value3, 50 },
                { F::vinteger2, 0 } },
            {}, { { F::value2, 0.03 }, { F::value5, 1666.67 } } },
        { "typed by hand", 11, breaker({ { F::vinteger2, 1 }, { F::value5, 0.2 }, { F::value4, 0.3 } }), {},
            { { F::value5, 0.2 }, { F::result, No } } },
        { "not computed without the flag", 11, breaker({ { F::vinteger2, Empty }, { F::value5, 0.9 } }), {},
            { { F::value5, 0.9 } } },
        { "no voltage ends the row", 11, breaker({ { F::value3, Empty }, { F::value5, 0.9 } }), {},
            { { F::value2, 160 }, { F::value5, 0.9 }, { F::result, "Brak" } } },
        { "no trip point", 11, breaker({ { F::value6, 3 }, { F::value2, 99 }, { F::value5, 0.9 } }), {},
            { { F::value2, Empty }, { F::value5, 0.9 } } },
        { "remark", 11, breaker({ { F::value4, 0.32 }, { F::result, "Uwagi" } }), {},
            { { F::value5, 0.31 }, { F::result, "Uwagi" } } },
    });
}
