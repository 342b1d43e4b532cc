// Value texts and device tags of the protocol exchange file.

#include "protocol/xmlformat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <random>

using namespace vorlix;
using namespace vorlix::xmlformat;

namespace
{

// Traced: in "Wyłącznik ŁĄÓŚ" the letters ł, ą and c give "___", then the space and four capitals
// give five more. Letters are counted as code points, so neither the two UTF-8 bytes of "ł" nor
// the two UTF-16 units of an emoji give two signs. Only a run of small c shrinks to one.
TEST(XmlFormat, DeviceTagsReplaceEachLetterNotEachByte)
{
    const struct {
        const char* description;
        const char* tag;
    } cases[] = {
        { "B16", "B16" },
        { "Wyłącznik ŁĄÓŚ", "Wy___znik_____" },
        { "Żółć", "____" },
        { "S 301 C-16", "S_301_C_16" }, // capital C stays
        { "acccb cc", "a_b__" }, // a run of c is one "_"
        { "16A gG", "_6A_gG" }, // a leading digit is replaced, not prefixed
        { "a_b.c\t", "a_b___" },
        { "Bez\xF0\x9F\x98\x80nazwy", "Bez_nazwy" }, // one code point outside the basic plane
        { "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(DeviceTag(QString::fromUtf8(c.description)), QString::fromUtf8(c.tag));
    }
}

// Each case goes both ways: the value must give exactly this text, and the text must read back as
// the value.
TEST(XmlFormat, ValueTextsAndTheirReading)
{
    using T = ColumnType;
    const struct {
        QVariant value;
        T type;
        const char* text;
    } cases[] = {
        { 0.5, T::Float, "0,5" },
        { 230.0, T::Float, "230" },
        { -1.0 / 3, T::Float, "-0,3333333333333333" },
        { 1E101, T::Float, "1E101" },
        { 2.5E-6, T::Float, "2,5E-6" },
        { 0.0, T::Float, "0" },
        // the fewest digits that read back as the same double
        { -0.0, T::Float, "-0" },
        { 0.1 + 0.2, T::Float, "0,30000000000000004" },
        { 1E-9, T::Float, "1E-9" },
        { 1.5E308, T::Float, "1,5E308" },
        { std::numeric_limits<double>::max(), T::Float, "1,7976931348623157E308" },
        { std::numeric_limits<double>::lowest(), T::Float, "-1,7976931348623157E308" },
        { std::numeric_limits<double>::min(), T::Float, "2,2250738585072014E-308" },
        { std::numeric_limits<double>::denorm_min(), T::Float, "5E-324" },
        { 123456789012345678.0, T::Float, "123456789012345680" },
        { 42, T::Integer, "42" },
        { -7, T::Integer, "-7" },
        { QDateTime(QDate(2024, 3, 5), QTime(0, 0)), T::DateTime, "05.03.2024" },
        { QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), T::DateTime, "05.03.2024 14:07:09" },
        { QStringLiteral("2029-03-15 08:00:00"), T::DateTime, "15.03.2029 08:00:00" },
        { QStringLiteral("Gniazdo <1> & \"2\""), T::Text, "Gniazdo <1> & \"2\"" },
        { QVariant(), T::Float, "" },
        { QVariant(), T::Text, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = ValueText(c.value, c.type);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        const auto back = ParseValue(text, c.type);
        ASSERT_TRUE(back.has_value());
        // A stored date may be text, so both sides are compared as QDateTime. Doubles are compared
        // by their bits, because -0.0 == 0.0 would hide a lost sign. A NULL double falls through
        // to the last branch, where both variants are invalid.
        if (c.type == T::DateTime)
            EXPECT_EQ(back->toDateTime(), StoredDateTime(c.value));
        else if (c.type == T::Float && c.value.isValid())
            EXPECT_EQ(std::bit_cast<quint64>(back->toDouble()), std::bit_cast<quint64>(c.value.toDouble()));
        else
            EXPECT_EQ(*back, c.value);
    }
}

TEST(XmlFormat, UnreadableTextsAreNotValues)
{
    using T = ColumnType;
    EXPECT_EQ(ParseValue(QStringLiteral("1.5"), T::Float)->toDouble(), 1.5); // a point is read too
    EXPECT_FALSE(ParseValue(QStringLiteral("abc"), T::Integer));
    // It is a whole number but too large for int, and must be refused rather than cut down.
    EXPECT_FALSE(ParseValue(QStringLiteral("99999999999"), T::Integer));
    EXPECT_FALSE(ParseValue(QStringLiteral("1,5x"), T::Float));
    EXPECT_FALSE(ParseValue(QStringLiteral("nan"), T::Float));
    EXPECT_FALSE(ParseValue(QStringLiteral("31.02.2024"), T::DateTime));
    EXPECT_FALSE(ParseValue(QStringLiteral("2024-03-05"), T::DateTime));
    // Two results must be kept apart: an empty optional means unreadable, while an optional
    // holding an invalid variant means a readable NULL.
    EXPECT_FALSE(ParseValue(QStringLiteral(" "), T::Float)->isValid()); // blank is NULL
    // Text is the exception to trimming: its blanks belong to the value.
    EXPECT_EQ(ParseValue(QStringLiteral(" a "), T::Text)->toString(), QStringLiteral(" a "));
}

// Numbers and integers read as Qt reads them once "," is a point: bit for bit,
// the writer's own texts, texts of every length around the short way's limit,
// and forms only the long way takes.
TEST(XmlFormat, NumbersReadAsQtReadsThem)
{
    // All commas are replaced, so "1,2,3" becomes "1.2.3", which Qt refuses. Qt does read "inf",
    // so the finite check is what makes it unreadable here.
    auto qtDouble = [](QString text) -> std::optional<double> {
        bool ok = false;
        const double d = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    };
    auto same = [&](const QString& text) {
        SCOPED_TRACE(text.toStdString());
        const auto read = ParseValue(text, ColumnType::Float);
        const auto expected = qtDouble(text);
        // A fatal assertion leaves only this lambda, so the remaining texts are still tried.
        ASSERT_EQ(read.has_value(), expected.has_value());
        if (!expected)
            return;
        const double d = read->toDouble();
        EXPECT_EQ(std::memcmp(&d, &*expected, sizeof d), 0) << d << " " << *expected;
    };
    for (const char* text : { "0", "-0", "007", "0,1", "-0.1", "1,", ",5", "1,2,3", "1.2.3", "+1,5", "1e5",
             "1E-5", " 2,5 ", "-", "--1", "1-", "12345678901234567890", "1234567890123456789,5",
             "0,00000000000000000001", "99999999999999999999", "0x10", "1 5", "inf", "١٢" })
        same(QString::fromUtf8(text));
    // The seed is fixed, so a failing text comes up again in the next run.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        // Shifting by 11 leaves 53 bits, as many as a double holds exactly. The exponent runs from
        // -100 to 19, which gives tiny fractions as well as large whole numbers.
        const double value = std::ldexp(double(rng() >> 11), int(rng() % 120) - 100) * (rng() % 2 ? 1 : -1);
        same(ValueText(value, ColumnType::Float));
        QString digits;
        // One to 22 digits, so the lengths lie on both sides of what 64 bits can hold. Leading
        // zeros may occur.
        for (int n = int(rng() % 22) + 1; n > 0; --n)
            digits += QLatin1Char(char('0' + rng() % 10));
        // The separator falls between two digits, at position 1 to size - 1. A single digit is
        // left out, as the remainder would be taken by zero.
        if (rng() % 2 && digits.size() > 1)
            digits.insert(qsizetype(rng() % qsizetype(digits.size() - 1)) + 1, rng() % 2 ? u',' : u'.');
        same(digits);
    }
    for (const char* text : { "0", "-0", "007", "2147483647", "-2147483648", "2147483648",
             "999999999999999999", "9999999999999999999", "+5", " 5 ", "5,0", "" }) {
        SCOPED_TRACE(text);
        bool ok = false;
        // Read in 64 bits first and then held against the range of int: 2147483648 is a good
        // qlonglong but must be refused, while 9999999999999999999 already fails here.
        const qlonglong n = QString::fromUtf8(text).trimmed().toLongLong(&ok);
        const auto read = ParseValue(QString::fromUtf8(text), ColumnType::Integer);
        // Qt calls an empty text unreadable, but ParseValue reads it as NULL, so it is checked
        // apart.
        if (!*text) {
            EXPECT_FALSE(read->isValid());
            continue;
        }
        ASSERT_EQ(read.has_value(),
            ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max());
        if (read) {
            EXPECT_EQ(read->toInt(), n);
        }
    }
}

} // namespace
