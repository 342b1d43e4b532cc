// Value texts and device tags of the protocol exchange file.

#include "protocol/xmlformat.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::xmlformat;

namespace
{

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
        { -1.0 / 3, T::Float, "-0,333333333333333" },
        { 1E101, T::Float, "1E101" },
        { 2.5E-6, T::Float, "2,5E-6" },
        { 0.0, T::Float, "0" },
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
        if (c.type == T::DateTime)
            EXPECT_EQ(back->toDateTime(), StoredDateTime(c.value));
        else if (c.type == T::Float && c.value.isValid())
            EXPECT_NEAR(back->toDouble(), c.value.toDouble(), 1E-14 * std::abs(c.value.toDouble()));
        else
            EXPECT_EQ(*back, c.value);
    }
}

TEST(XmlFormat, UnreadableTextsAreNotValues)
{
    using T = ColumnType;
    EXPECT_EQ(ParseValue(QStringLiteral("1.5"), T::Float)->toDouble(), 1.5); // a point is read too
    EXPECT_FALSE(ParseValue(QStringLiteral("abc"), T::Integer));
    EXPECT_FALSE(ParseValue(QStringLiteral("99999999999"), T::Integer));
    EXPECT_FALSE(ParseValue(QStringLiteral("1,5x"), T::Float));
    EXPECT_FALSE(ParseValue(QStringLiteral("nan"), T::Float));
    EXPECT_FALSE(ParseValue(QStringLiteral("31.02.2024"), T::DateTime));
    EXPECT_FALSE(ParseValue(QStringLiteral("2024-03-05"), T::DateTime));
    EXPECT_FALSE(ParseValue(QStringLiteral(" "), T::Float)->isValid()); // blank is NULL
    EXPECT_EQ(ParseValue(QStringLiteral(" a "), T::Text)->toString(), QStringLiteral(" a "));
}

} // namespace
