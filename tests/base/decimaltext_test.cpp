// Numbers as users type them, read in each of the program's languages.

#include "base/decimaltext.h"

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

TEST(TypedNumber, TheLanguagesSeparatorAndTheOtherWhereItCannotGroupThousands)
{
    const QLocale polish(QLocale::Polish, QLocale::Poland), english(QLocale::English, QLocale::UnitedKingdom),
        german(QLocale::German, QLocale::Germany);
    const std::optional<double> none;
    const struct {
        const char* typed;
        std::optional<double> pl, en, de;
    } cases[] = {
        { "0,7", 0.7, 0.7, 0.7 },
        { "0.7", 0.7, 0.7, 0.7 },
        { "1 234,5", 1234.5, 1234.5, 1234.5 },
        { "1\u00a0234,5", 1234.5, 1234.5, 1234.5 }, // as the Polish grid shows it
        { "1 234.5", 1234.5, 1234.5, 1234.5 },
        { " -12,25 ", -12.25, -12.25, -12.25 },
        { "\u221212,25", -12.25, -12.25, -12.25 },
        { "+5", 5, 5, 5 },
        { ",5", 0.5, 0.5, 0.5 },
        { "5,", 5, 5, 5 },
        { "1e101", 1e101, 1e101, 1e101 },
        { "2,5E-3", 0.0025, 0.0025, 0.0025 },
        // Where the other separator can group thousands, it does.
        { "1,234", 1.234, 1234, 1.234 },
        { "1.234", 1.234, 1.234, 1234 },
        { "1,234,567", none, 1234567, none },
        { "1.234.567", none, none, 1234567 },
        { "1,234.5", none, 1234.5, none },
        { "1.234,5", none, none, 1234.5 },
        { "0,700", 0.7, 0.7, 0.7 },
        { "12,50", 12.5, 12.5, 12.5 },
        // Nothing else is a number.
        { "abc", none, none, none },
        { "", none, none, none },
        { "-", none, none, none },
        { ",", none, none, none },
        { "1,2,3", none, none, none },
        { "1 2", none, none, none },
        { "12 34", none, none, none },
        { "1 234 5", none, none, none },
        { "1234 567", 1234567, 1234567, 1234567 }, // the Polish grid groups so
        { "12345 678", none, none, none },
        { "1234,567", 1234.567, 1234.567, 1234.567 },
        { "1,5.5", none, none, none },
        { "0x10", none, none, none },
        { "7 MΩ", none, none, none },
        { "e5", none, none, none },
        { "5e", none, none, none },
        { "inf", none, none, none },
        { "nan", none, none, none },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(ReadTypedNumber(typed, polish), c.pl) << "Polish";
        EXPECT_EQ(ReadTypedNumber(typed, english), c.en) << "English";
        EXPECT_EQ(ReadTypedNumber(typed, german), c.de) << "German";
    }
}

TEST(TypedNumber, WhatAnEditorStartsWithIsReadBackAsTheSameNumber)
{
    for (const QLocale& locale :
        { QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::English, QLocale::UnitedKingdom),
            QLocale(QLocale::German, QLocale::Germany) }) {
        SCOPED_TRACE(locale.name().toStdString());
        for (double value : { 0.7, 1234.5, -0.001, 1234567.0, 1e101, 0.1 + 0.2 }) {
            const QString text = TypedNumberText(value, locale);
            SCOPED_TRACE(text.toStdString());
            ASSERT_TRUE(ReadTypedNumber(text, locale));
            EXPECT_DOUBLE_EQ(*ReadTypedNumber(text, locale), value);
            // And as the grids show it, thousands grouped.
            const QString shown = locale.toString(value, 'g', 15);
            EXPECT_DOUBLE_EQ(ReadTypedNumber(shown, locale).value_or(-1), value) << shown.toStdString();
        }
    }
}

} // namespace
