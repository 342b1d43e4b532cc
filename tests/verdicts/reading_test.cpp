/*
 * Checks how the number type of the verdict rules rounds, compares and calculates, and how stored
 * variants are read as numbers and texts. Numbers come in as stored doubles through one small
 * helper, and some of those doubles are marks with a meaning of their own. Results are compared
 * exactly, so a leftover binary tail fails a test. Marks are compared in their stored form, as
 * they stand for a state and not for a measured value.
 */
#include "verdicts/measrow.h"
#include "verdicts/reading.h"

#include <gtest/gtest.h>

using namespace vorlix::verdicts;

namespace
{

Reading r(double v)
{
    return Reading::fromStored(v);
}

} // namespace

TEST(Reading, RoundsTheDecimalValueTheUserSees)
{
    // The double for 1.005 lies just below it, so rounding the binary value would give 1 instead
    // of 1.01. With significant at 0 only decimals counts; 12345.67 with 1 and 4 becomes 12350, as
    // four significant digits are the coarser limit.
    struct {
        double value;
        int decimals, significant;
        double want;
    } cases[] = {
        { 2.875, 2, 0, 2.88 },
        { 0.625, 2, 0, 0.63 },
        { 1.005, 2, 0, 1.01 },
        { 20.1, 1, 4, 20.1 },
        { 12345.67, 1, 4, 12350 },
        { 500, 1, 4, 500 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.decimals << " " << c.significant);
        EXPECT_EQ(roundDecimals(r(c.value), c.decimals, c.significant).value(), c.want);
    }
    EXPECT_EQ(roundDecimals(r(MarkMeets), 1, 4).toStored(), MarkMeets);
    EXPECT_EQ(roundDecimals(r(MarkFault), 1, 4).toStored(), MarkFault);
    EXPECT_TRUE(roundDecimals(Reading::empty(), 2).isEmpty());
}

TEST(Reading, ArithmeticDropsBinaryTails)
{
    // In plain doubles 0.1 * 3 is 0.30000000000000004, which an exact comparison with 0.3 would
    // refuse.
    EXPECT_EQ((r(0.1) * r(3)).value(), 0.3);
    EXPECT_EQ((r(230) + r(0.1)).value(), 230.1);
    EXPECT_TRUE(atMost(r(0.1) * r(3), r(0.3)));
    // Stored values with a binary tail compare as the numbers the user sees.
    const Reading tail = r(0.1 + 0.2);
    EXPECT_TRUE(atMost(tail, r(0.3)));
    EXPECT_TRUE(equalTo(tail, r(0.3)));
    EXPECT_FALSE(greaterThan(tail, r(0.3)));
    EXPECT_FALSE(lessThan(r(0.3), tail));
    // The tolerance stays narrow: a difference of 1e-13 still counts as less.
    EXPECT_TRUE(lessThan(r(0.3), r(0.3000000000001)));
}

TEST(Reading, MarkersAreJudgedByMeaning)
{
    const Reading limit = r(1.0);
    // Against the limit 1.0 an infinite value passes as a minimum but not as a maximum. A missing
    // reading passes both although it is not present, while a fault or a warning is present and
    // fails both.
    struct {
        double stored;
        bool passesMinimum, passesMaximum, present;
    } cases[] = {
        { MarkInfinite, true, false, true },
        { MarkMeets, true, true, true },
        { MarkCorrect, true, true, true },
        { MarkMissing, true, true, false },
        { MarkFault, false, false, true },
        { MarkWarning, false, false, true },
        { 0.5, false, true, true },
        { -5, false, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const Reading v = r(c.stored);
        EXPECT_EQ(atLeast(v, limit), c.passesMinimum);
        EXPECT_EQ(atMost(v, limit), c.passesMaximum);
        EXPECT_EQ(v.isPresent(), c.present);
    }
    // A faulty reading fails even where an empty limit lets everything pass.
    EXPECT_TRUE(atLeast(r(0.5), Reading::empty()));
    EXPECT_FALSE(atLeast(r(MarkFault), Reading::empty()));
    // Two empty values are equal; one empty value is neither less nor greater.
    EXPECT_TRUE(equalTo(Reading::empty(), Reading::empty()));
    EXPECT_FALSE(lessThan(Reading::empty(), limit));
    EXPECT_FALSE(greaterThan(Reading::empty(), limit));
}

TEST(Reading, MarksCarryThroughArithmetic)
{
    EXPECT_EQ((r(MarkInfinite) * r(1.6)).toStored(), MarkInfinite);
    EXPECT_EQ((r(MarkMeets) * r(1.6)).toStored(), MarkMeets);
    // A fault outweighs a mark that meets the limit, so it can't get lost in a product.
    EXPECT_EQ((r(MarkMeets) * r(MarkFault)).toStored(), MarkFault);
    EXPECT_EQ((r(2) / r(MarkInfinite)).toStored(), 0.0);
    // Infinite over infinite has no defined value, so the result is empty.
    EXPECT_TRUE((r(MarkInfinite) / r(MarkInfinite)).isEmpty());
    EXPECT_TRUE((r(MarkMissing) * r(2)).isEmpty());
    EXPECT_TRUE((Reading::empty() + r(2)).isEmpty());
}

// Stored values as the rules read them: typed nulls (as a database driver
// hands out) are empty like untyped ones, texts count only when numeric.
TEST(Reading, StoredValuesReadAsNumbersAndTexts)
{
    struct Case {
        QVariant stored;
        std::optional<double> number;
        std::optional<QString> text; // not looked at when empty
    };
    const Case cases[] = {
        { QVariant(), std::nullopt, QString() },
        { QVariant(QMetaType::fromType<double>()), std::nullopt, std::nullopt },
        { QVariant(QMetaType::fromType<int>()), std::nullopt, std::nullopt },
        { QVariant(QMetaType::fromType<QString>()), std::nullopt, QString() },
        { QVariant(2.5), 2.5, QStringLiteral("2.5") },
        { QVariant(0.0), 0.0, QStringLiteral("0") },
        { QVariant(-3), -3.0, QStringLiteral("-3") },
        { QVariant(qlonglong(1) << 40), double(qlonglong(1) << 40), QStringLiteral("1099511627776") },
        { QVariant(QStringLiteral("1.5")), 1.5, QStringLiteral("1.5") },
        { QVariant(QStringLiteral("Tak")), std::nullopt, QStringLiteral("Tak") },
        { QVariant(true), 1.0, QStringLiteral("true") },
    };
    for (const Case& c : cases) {
        // typeName() is null for an invalid QVariant, hence the word in its place.
        SCOPED_TRACE(c.stored.typeName() ? c.stored.typeName() : "invalid");
        // Comparing optionals keeps an empty value apart from 0.0.
        EXPECT_EQ(MeasRowAccess::numberOf(c.stored), c.number) << c.stored.toString().toStdString();
        if (c.text) {
            EXPECT_EQ(MeasRowAccess::textOf(c.stored), *c.text);
        }
    }
}
