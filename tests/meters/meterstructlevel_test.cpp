/*
 * Exercises a chain of levels whose length is fixed at construction, each level holding a number,
 * a type and a name. Depth is derived from the numbers, and comparison looks at length, numbers
 * and types. Names are labels: a reset leaves them alone, while a copy carries them along. Indexes
 * outside the chain are legal throughout and must neither change nor reveal a real level.
 */
#include "meters/meterstructlevel.h"

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// The list length becomes the chain length. Types stay 0 and names keep their defaults, so two
// results differ only in numbers and count.
MeterStructLevel withNumbers(std::initializer_list<int> numbers)
{
    MeterStructLevel level(int(numbers.size()));
    int i = 0;
    for (int n : numbers)
        level.SetNumber(i++, n);
    return level;
}

} // namespace

TEST(MeterStructLevel, NewPositionsHaveDefaultNamesAndZeroes)
{
    // The default name depends on the position alone: the third level is Grupa whether the chain
    // has three levels or six. Positions past the fourth get an empty name.
    const struct {
        int count;
        QStringList names;
    } cases[] = {
        { 0, {} },
        { 1, { "Obiekt" } },
        { 2, { "Obiekt", "Rozdzielnica" } },
        { 3, { "Obiekt", "Rozdzielnica", "Grupa" } },
        { 4, { "Obiekt", "Rozdzielnica", "Grupa", "Obwód" } },
        { 6, { "Obiekt", "Rozdzielnica", "Grupa", "Obwód", "", "" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const MeterStructLevel level(c.count);
        EXPECT_EQ(level.GetCount(), c.count);
        EXPECT_EQ(level.GetDepth(), 0);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(level.GetName(i), c.names.at(i));
            EXPECT_EQ(level.GetNumber(i), 0);
            EXPECT_EQ(level.GetType(i), 0);
        }
    }
}

TEST(MeterStructLevel, LevelsOutsideTheChainHaveFixedAnswersAndIgnoreSetters)
{
    MeterStructLevel level(3);
    for (int i : { 0, 1, 2 }) {
        level.SetNumber(i, 7 + i);
        level.SetType(i, 1 + i);
    }
    // Index 3 is the first one past the end. The type -1 tells a level outside the chain from a
    // new one, whose type is 0; the number is 0 in both cases.
    for (int i : { -1, 3, 5, -100 }) {
        SCOPED_TRACE(i);
        level.SetNumber(i, 9);
        level.SetType(i, 9);
        level.SetName(i, QStringLiteral("x"));
        EXPECT_EQ(level.GetNumber(i), 0);
        EXPECT_EQ(level.GetType(i), -1);
        EXPECT_EQ(level.GetNumberText(i), "0");
        EXPECT_EQ(level.GetName(i), "");
    }
    // The ignored setters wrote 9, so an 8 here shows that none of them reached a real level.
    EXPECT_EQ(level.GetNumberText(1), "8");
    EXPECT_TRUE(level.Equals(withNumbers({ 7, 8, 9 })) == false); // types differ
    MeterStructLevel same(3);
    level.CopyTo(same);
    EXPECT_TRUE(level.Equals(same));
    EXPECT_EQ(same.GetNumber(2), 9);
    EXPECT_EQ(same.GetType(2), 3);
}

TEST(MeterStructLevel, DepthCountsLeadingSetLevels)
{
    // Counting stops at the first number that is not positive: 4, 0, 2 gives 1 although the third
    // level is set, and 1, 2, -3, 4 gives 2.
    const struct {
        std::initializer_list<int> numbers;
        int depth;
    } cases[] = {
        { { 4, 7, 2 }, 3 },
        { { 4, 0, 2 }, 1 },
        { { 0, 5, 5 }, 0 },
        { { 3, 0, 2 }, 1 },
        { { 1, 2, -3, 4 }, 2 },
        { { 5, 6 }, 2 },
        { {}, 0 },
    };
    for (const auto& c : cases) {
        const MeterStructLevel level = withNumbers(c.numbers);
        SCOPED_TRACE(level.GetCount());
        EXPECT_EQ(level.GetDepth(), c.depth);
    }
}

TEST(MeterStructLevel, EqualsComparesCountNumbersAndTypesNotNames)
{
    MeterStructLevel a = withNumbers({ 1, 2, 3 });
    MeterStructLevel b = withNumbers({ 1, 2, 3 });
    b.SetName(0, QStringLiteral("Inny"));
    EXPECT_TRUE(a.Equals(b));
    b.SetType(2, 5);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a.Equals(withNumbers({ 1, 2, 4 })));
    // Counts differ: never equal, even with the same set levels.
    EXPECT_FALSE(withNumbers({ 1, 2 }).Equals(withNumbers({ 1, 2, 0 })));
    EXPECT_FALSE(withNumbers({ 1, 2, 0 }).Equals(withNumbers({ 1, 2 })));
    // Numbers past the depth still count.
    EXPECT_FALSE(withNumbers({ 1, 0, 3 }).Equals(withNumbers({ 1, 0, 4 })));
}

TEST(MeterStructLevel, CopyToSmallerPositionCopiesItsLevelsOnly)
{
    MeterStructLevel four(4);
    for (int i = 0; i < 4; ++i) {
        four.SetNumber(i, 10 + i);
        four.SetType(i, 20 + i);
        four.SetName(i, QStringLiteral("L%1").arg(i));
    }
    MeterStructLevel two(2);
    // Preset so that the 11 expected below can only come from the copy.
    two.SetNumber(1, 99);
    // The copy reports success although levels 2 and 3 have no place in the target, whose length
    // stays 2.
    EXPECT_TRUE(four.CopyTo(two));
    EXPECT_EQ(two.GetCount(), 2);
    EXPECT_EQ(two.GetNumber(0), 10);
    EXPECT_EQ(two.GetNumber(1), 11);
    EXPECT_EQ(two.GetType(1), 21);
    EXPECT_EQ(two.GetName(1), "L1");
    EXPECT_EQ(two.GetNumber(2), 0);

    // Into a larger one: the levels it does not get are reset, their names kept.
    MeterStructLevel three = withNumbers({ 5, 5, 5 });
    three.SetType(2, 4);
    two.CopyTo(three);
    EXPECT_EQ(three.GetNumber(2), 0);
    EXPECT_EQ(three.GetType(2), 0);
    EXPECT_EQ(three.GetName(2), "Grupa");
}

TEST(MeterStructLevel, ResetKeepsNamesAndResetFromClearsTheTail)
{
    MeterStructLevel level = withNumbers({ 3, 4, 5 });
    level.SetType(0, 2);
    level.SetName(1, QStringLiteral("Tablica"));
    // A negative start clears from level 0, and a start past the end clears nothing. The result is
    // the larger of the start and the length: -2 gives 3, 7 gives 7.
    const struct {
        int first;
        std::initializer_list<int> numbers;
        int result;
    } cases[] = {
        { 1, { 3, 0, 0 }, 3 },
        { 0, { 0, 0, 0 }, 3 },
        { -2, { 0, 0, 0 }, 3 },
        { 2, { 3, 4, 0 }, 3 },
        { 3, { 3, 4, 5 }, 3 },
        { 7, { 3, 4, 5 }, 7 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // Each row works on its own copy, so the source keeps 3, 4, 5 for the next one.
        MeterStructLevel copy(3);
        level.CopyTo(copy);
        EXPECT_EQ(copy.ResetFrom(c.first), c.result);
        int i = 0;
        for (int n : c.numbers)
            EXPECT_EQ(copy.GetNumber(i++), n);
        // Types are cleared together with numbers, so level 0 keeps its type 2 unless the reset
        // starts there.
        EXPECT_EQ(copy.GetType(0), c.first <= 0 ? 0 : 2);
        EXPECT_EQ(copy.GetName(1), "Tablica");
    }
    EXPECT_EQ(level.Reset(), 3);
    EXPECT_EQ(level.GetDepth(), 0);
    EXPECT_EQ(level.GetType(0), 0);
    EXPECT_EQ(level.GetName(1), "Tablica");
    EXPECT_EQ(MeterStructLevel(0).Reset(), 0);
}
