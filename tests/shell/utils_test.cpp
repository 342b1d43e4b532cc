/*
 * Checks the shell's rounding, parsing and formatting helpers and the way list grids show dates
 * and numbers. Most tests run a table of inputs against exact expected results. The two long
 * rounding tests draw values from a seeded generator: one compares RoundDecimals with the
 * independent roundedByText, the other compares its result for a value with its result for that
 * value's shown decimal. The default QLocale and the current language belong to the whole process,
 * so a test that switches the language ends by setting Polish again.
 */
#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"
#include "base/datetext.h"
#include "shell/messages.h"
#include "shell/programlocale.h"
#include "shell/utils.h"
#include "testzone.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <iomanip>

using namespace vorlix;
using vorlix::test::ScopedZone;

TEST(Utils, RoundDecimals)
{
    // A negative n rounds left of the point: 1234 with n = -2 gives 1200. With m = 2 the value
    // 0.04321 must come out as 0.044, above the value, and not as the nearer 0.043.
    struct Case {
        double value;
        int n, m;
        double expected;
    };
    const Case cases[] = {
        { 2.5, 0, 0, 3 },
        { -2.5, 0, 0, -3 },
        { -2.4, 0, 0, -2 },
        { 1.23456, 2, 0, 1.23 },
        { 1234, -2, 0, 1200 },
        { 1.005, 2, 0, 1.01 }, // the shown value, not the binary 1.00499...
        { 0.04321, 4, 2, 0.044 },
        { 0.285, 2, 0, 0.29 },
        { 0.1 + 0.2, 1, 0, 0.3 },
        { 9.995, 2, 0, 10.0 },
        { 1e300, 2, 0, 1e300 },
        { 4.5e15, 0, 0, 4.5e15 }, // beyond int range: no overflow
        { 0.0004, 2, 0, 0 },
        { 0.005, 2, 0, 0.01 },
        { 0, 3, 2, 0 },
        { std::nan(""), 2, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " n=" << c.n << " m=" << c.m);
        // The doubles are compared exactly, so 0.1 + 0.2, which is 0.30000000000000004, has to
        // come back as the very double that the literal 0.3 gives.
        EXPECT_EQ(RoundDecimals(c.value, c.n, c.m), c.expected);
    }
}

// The rounding of the value a user sees: its 15-digit decimal text, rounded
// half away from zero at n decimals and read back.
double roundedByText(double value, int n)
{
    // The sign is dropped here and put back at the end, which makes halves round away from zero on
    // both sides. In the text, index 0 is the first digit, 2 to 15 are the other fourteen, 16 is
    // the "e" and 17 starts the signed exponent.
    const QString text = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±x
    QString digits = text.left(1) + text.mid(2, 14);
    const int exponent = text.mid(17).toInt();
    // For 1.005 and n = 2 the exponent is 0, so three digits stay: "100" is kept, the next digit
    // is 5, and "101" with e-2 reads as 1.01. The callers' limit on the value keeps the cut within
    // the 15 digits; past them the e-n scale would no longer match the kept digits.
    const int keep = exponent + 1 + n; // digits before the cut
    // The cut lies left of even the first digit, so the value is below a tenth of the last kept
    // place: 0.0004 with n = 2 has exponent -4 and keep = -1.
    if (keep < 0)
        return 0.0;
    QString kept = digits.left(keep);
    const bool up = keep < digits.size() && digits.at(keep) >= QLatin1Char('5');
    if (up) {
        // The carry runs left through the nines. For 9.995 and n = 2, "999" turns into "000", i
        // ends at -1, and the prepended 1 makes "1000", which is 10. With keep = 0 the kept text
        // is empty and the same path turns 0.005 into "1", which is 0.01.
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept.at(i) == QLatin1Char('9'))
            kept[i--] = QLatin1Char('0');
        if (i < 0)
            kept.prepend(QLatin1Char('1'));
        else
            kept[i] = QChar(kept.at(i).unicode() + 1);
    }
    // Nothing was kept and nothing carried, as for 0.004 with n = 2. Without this return the text
    // would be a bare exponent, which is no number.
    if (kept.isEmpty())
        return 0.0;
    // Reading the decimal text back gives the double nearest to it, with no error from dividing by
    // a power of ten.
    const double r = (kept + QStringLiteral("e%1").arg(-n)).toDouble();
    return r == 0 ? 0.0 : (value < 0 ? -r : r);
}

TEST(Utils, RoundDecimalsRoundsTheShownDecimalHalfAwayFromZero)
{
    // Typed decimals, products and quotients of them, halves at the cut and
    // their binary neighbours, both signs.
    quint64 seed = 42;
    // A linear congruential generator whose unsigned arithmetic wraps at 64 bits by definition.
    // The low bits of such a generator repeat quickly, so the top 31 are used; they also fit an
    // int.
    auto next = [&seed](int below) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((seed >> 33) % quint64(below));
    };
    int checked = 0;
    for (int i = 0; i < 60000; ++i) {
        // Up to 1999999 with zero to six decimals, as someone could type it. Case 0 of the switch
        // uses this value as it is.
        const double typed = next(2000000) / std::pow(10.0, next(7));
        double v = typed;
        switch (i % 4) {
        case 1:
            v = typed * (next(200000) / 1000.0);
            break;
        case 2:
            v = typed / (1 + next(20000) / 997.0);
            break;
        case 3:
            v = (next(2000000) + 0.5) / std::pow(10.0, next(7));
            // The value moves by one double, down for i % 8 == 3 and up for 7, so that it lies
            // next to a half without being typed as one.
            v = i % 8 == 3 ? std::nextafter(v, 0.0) : i % 8 == 7 ? std::nextafter(v, 1e9) : v;
            break;
        }
        if (i % 2)
            v = -v;
        const int n = next(9);
        // At 1e14 and above the cut would reach the end of the 15 digits that roundedByText works
        // on. Zero is left out as well.
        if (v == 0 || std::fabs(v) * std::pow(10.0, n) >= 1e14)
            continue;
        // Seventeen significant digits are enough to identify a double, so a value printed on
        // failure can be typed back exactly.
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << v << " n=" << n);
        ASSERT_EQ(RoundDecimals(v, n), roundedByText(v, n));
        ++checked;
    }
    // Guards the test itself: if the skip above took too many of the 60000 draws, the comparison
    // would pass while proving little.
    EXPECT_GT(checked, 50000);
}

// The verdicts round products and quotients without cleaning them first:
// for that RoundDecimals must give the same bits for a value and for its
// shown decimal, whatever the value.
TEST(Utils, RoundDecimalsOfAValueIsThatOfItsShownDecimal)
{
    quint64 seed = 7;
    // All 64 bits are returned because case 0 below uses them as the bit pattern of a double;
    // below() takes the better upper bits for small numbers.
    auto next = [&seed]() {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed;
    };
    auto below = [&next](int n) { return int((next() >> 33) % quint64(n)); };
    // Comparing bits tells -0.0 from 0.0, which == does not, and lets a NaN equal itself, which ==
    // never does.
    const auto bits = [](double x) { return std::bit_cast<quint64>(x); };
    int differing = 0;
    for (int i = 0; i < 4'000'000; ++i) {
        double v = 0;
        switch (i % 5) {
        case 0: // any double: huge, tiny, subnormal, NaN and infinities among them
            v = std::bit_cast<double>(next());
            break;
        case 1: // a product of typed decimals
            v = (below(2000000) / std::pow(10.0, below(7))) * (below(200000) / 1000.0);
            break;
        case 2: // a quotient of typed decimals
            v = (below(2000000) / std::pow(10.0, below(7))) / (1 + below(20000) / 997.0);
            break;
        case 3: { // a half at the cut, or a binary neighbour of one
            v = (below(2000000) + 0.5) / std::pow(10.0, below(9));
            const int side = below(3);
            // One draw in three stays on the half, one goes to the double below it and one to the
            // double above.
            v = side == 0 ? v : std::nextafter(v, side == 1 ? 0.0 : 1e300);
            break;
        }
        case 4: // a magnitude from 1e-30 to 1e30 with a full mantissa
            // The upper 52 bits over 2^52 give a fraction from 0 up to but not including 1, so the
            // factor lies in [1, 2) and fills the whole mantissa. The power runs from -30 to 30.
            v = (1 + double(next() >> 12) / double(1ULL << 52)) * std::pow(10.0, below(61) - 30);
            break;
        }
        // The five kinds alternate between odd and even i, so each of them is tried with both
        // signs.
        if (i % 2)
            v = -v;
        // n runs from -3 to 22, which covers places left of the point as well as more decimals
        // than a double can show.
        const int n = below(26) - 3;
        const int m = i % 3 == 0 ? 4 : 0;
        const double shown = ShownDecimal(v);
        // The counter rises only when the bits differ. The first five differences are printed, and
        // the rest are only counted, so a broken rounding does not flood the log with millions of
        // lines.
        if (bits(RoundDecimals(v, n, m)) != bits(RoundDecimals(shown, n, m)) && ++differing <= 5)
            ADD_FAILURE() << std::setprecision(17) << v << " (shown " << shown << ") n=" << n << " m=" << m;
    }
    EXPECT_EQ(differing, 0);
    // The random patterns would hardly hit these values, so each is tried by name with the whole
    // range of n.
    for (const double v : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(),
             std::numeric_limits<double>::denorm_min(), 0.0, -0.0 })
        for (int n = -3; n <= 22; ++n)
            EXPECT_EQ(bits(RoundDecimals(v, n, 0)), bits(RoundDecimals(ShownDecimal(v), n, 0)))
                << v << " n=" << n;
}

TEST(Utils, RoundUpToSignificant)
{
    // "Up" means towards plus infinity: 123 to two digits gives 130, but -123 gives -120. A value
    // that already has few enough digits stays: 100 and 20.1 must not climb a step because of
    // their binary form. 999 carries into 1000, and the last case lies beyond the range of a
    // 32-bit int.
    const struct {
        double value;
        int m;
        double expected;
    } cases[] = {
        { 0.07, 1, 0.07 }, { 20.1, 3, 20.1 }, { 100, 2, 100 }, { 101, 2, 110 }, { 123, 2, 130 },
        { 0.0123, 2, 0.013 }, { -123, 2, -120 }, { 0, 3, 0 }, { 999, 2, 1000 }, { 3e12 + 1, 1, 4e12 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " m=" << c.m);
        EXPECT_EQ(RoundUpToSignificant(c.value, c.m), c.expected);
    }
}

TEST(Utils, RandomNearValueStaysInRangeWithItsDecimals)
{
    // The result is random, so many draws are checked for what must hold for each: both ends of 90
    // to 110 are allowed, and one decimal is kept.
    for (int i = 0; i < 500; ++i) {
        const double v = RandomNearValue(100, 10, 1);
        ASSERT_GE(v, 90);
        ASSERT_LE(v, 110);
        EXPECT_DOUBLE_EQ(v, std::round(v * 10) / 10);
    }
}

TEST(Utils, IncrementTrailingNumber)
{
    // Leading zeros keep the width, so PR0099 becomes PR0100, while A9 grows to A10. Without
    // digits at the end a 1 is appended, even to "7a", whose digit stands in front. The
    // twenty-digit number is larger than a signed 64-bit integer holds.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        { "PR0099", "PR0100" }, { "A9", "A10" }, { "Obwód", "Obwód1" }, { "", "1" }, { "999", "1000" },
        { "x-12345678901234567899", "x-12345678901234567900" }, { "7a", "7a1" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IncrementTrailingNumber(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(Utils, ParseValueWithUnitAcceptsBothSeparatorsInAnyLocale)
{
    // The prefix is converted into the unit the value is kept in: 1.2 GΩ gives 1200 megaohms and
    // 12 mA gives 0.012 amperes, but 35 ms stays 35. A leading ">" is skipped. Text without a
    // usable value gives -1, and so does kΩ.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        { ">1000", 1000 }, { "1,2 GΩ", 1200 }, { "1.2 GΩ", 1200 }, { "12 mA", 0.012 }, { "5 kΩ", -1 },
        { "230 V", 230 }, { "0,45 MΩ", 0.45 }, { "35 ms", 35 }, { "?", -1 }, { "", -1 },
    };
    // The two locales use different decimal separators, so parsing that leaned on the default
    // locale would fail in one of the two rounds.
    for (const QString& locale : { QStringLiteral("pl_PL"), QStringLiteral("en_US") }) {
        QLocale::setDefault(QLocale(locale));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.text << " in " << locale.toStdString());
            EXPECT_DOUBLE_EQ(ParseValueWithUnit(QString::fromUtf8(c.text)), c.expected);
        }
    }
    QLocale::setDefault(QLocale::c());
}

TEST(Utils, SmallConversions)
{
    // Month numbers count from 1, and a number outside 1 to 12 gives an empty text.
    EXPECT_EQ(PolishMonthName(0), QString());
    EXPECT_EQ(PolishMonthName(13), QString());
    EXPECT_EQ(PolishMonthName(11), QStringLiteral("Listopada"));
    EXPECT_EQ(PolishMonthName(10), QStringLiteral("Październik"));

    EXPECT_EQ(ParseIntOrMinusOne(QStringLiteral("   ")), -1);
    EXPECT_EQ(ParseIntOrMinusOne(QStringLiteral("abc")), -1);
    EXPECT_EQ(ParseIntOrMinusOne(QString()), -1);
    EXPECT_EQ(ParseIntOrMinusOne(QStringLiteral("-42")), -42);

    EXPECT_EQ(FormatIsoDate(QDate(2024, 3, 7)), QStringLiteral("2024-03-07"));
    // The argument counts hundredths, so 5 needs its zeros filled in: 0.05.
    EXPECT_EQ(FormatTwoDecimals(772), QStringLiteral("7.72"));
    EXPECT_EQ(FormatTwoDecimals(5), QStringLiteral("0.05"));

    // Without a dash the whole text comes back. With several, only the first one splits, so "Hala
    // A - B" keeps its own.
    EXPECT_EQ(TextAfterDash(QStringLiteral("Hala A")), QStringLiteral("Hala A"));
    EXPECT_EQ(TextAfterDash(QStringLiteral("12 - Hala A - B")), QStringLiteral("Hala A - B"));
    EXPECT_EQ(TextAfterDash(QStringLiteral("Hala - ")), QString());
    EXPECT_TRUE(TextStartsWith(QString(), QString()));
    EXPECT_FALSE(TextStartsWith(QStringLiteral("ab"), QStringLiteral("abc")));

    // The separator of the program's language, whatever the system's locale says.
    QLocale::setDefault(QLocale::c());
    // Only the first separator is replaced. Polish has to be the current language here, although
    // the default locale is C.
    EXPECT_EQ(LocalizeDecimalSeparator(QStringLiteral("1.2.3")), QStringLiteral("1,2.3"));
    EXPECT_EQ(LocalizeDecimalSeparator(QStringLiteral("2.87")), QStringLiteral("2,87"));
    SetCurrentLanguage(Language::English);
    EXPECT_EQ(LocalizeDecimalSeparator(QStringLiteral("1,5")), QStringLiteral("1.5"));
    SetCurrentLanguage(Language::Polish);

    // One date format everywhere: the locale's short date with the whole year.
    const QDate day(2026, 12, 7);
    EXPECT_EQ(day.toString(ShortDateFormat(QLocale(QLocale::Polish, QLocale::Poland))), QStringLiteral("7.12.2026"));
    EXPECT_EQ(day.toString(ShortDateFormat(QLocale(QLocale::German, QLocale::Germany))), QStringLiteral("07.12.2026"));
    // The genitive "grudnia" is what a Polish date needs after the day, and Qt gives it for the
    // MMMM pattern too.
    EXPECT_EQ(QLocale(QLocale::Polish).toString(day, QStringLiteral("d MMMM yyyy")), SentenceDate(day));
    EXPECT_EQ(SentenceDate(day), QStringLiteral("7 grudnia 2026"));
}

// The list grids write dates and numbers as the language in force does,
// switched without a restart.
TEST(Utils, ListGridsFollowTheProgramsLanguage)
{
    DataSet ds;
    ds.AddField(QStringLiteral("meas_date"), FieldType::DateTime);
    ds.AddField(QStringLiteral("value"), FieldType::Float);
    ds.CreateDataSet();
    // The first row falls on midnight and is expected as a date alone; the second also has to show
    // its 09:05.
    for (const QDateTime& when : { QDateTime(QDate(2026, 12, 7), QTime(0, 0)), QDateTime(QDate(2026, 3, 17), QTime(9, 5)) }) {
        ASSERT_TRUE(ds.Append());
        ds.FieldByName(QStringLiteral("meas_date")).SetValue(when);
        ds.FieldByName(QStringLiteral("value")).SetValue(2.87);
        ASSERT_TRUE(ds.Post());
    }
    // One model serves all the languages below, so each switch must reach a model that already
    // exists.
    DataSetModel model(&ds);
    const struct {
        Language language;
        const char* day;
        const char* dayAndTime;
        const char* value;
    } cases[] = {
        { Language::English, "07/12/2026", "17/03/2026 09:05", "2.87" },
        { Language::German, "07.12.2026", "17.03.2026 09:05", "2,87" },
        { Language::Polish, "7.12.2026", "17.03.2026 09:05", "2,87" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        SetCurrentLanguage(c.language);
        EXPECT_EQ(model.data(model.index(0, 0)).toString(), QString::fromLatin1(c.day));
        EXPECT_EQ(model.data(model.index(1, 0)).toString(), QString::fromLatin1(c.dayAndTime));
        EXPECT_EQ(model.data(model.index(0, 1)).toString(), QString::fromLatin1(c.value));
    }
    // A grid given a locale of its own keeps it.
    model.setLocale(QLocale(QLocale::German, QLocale::Germany));
    // If the grid still followed the language, this switch would turn the cell into 07/12/2026.
    SetCurrentLanguage(Language::English);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("07.12.2026"));
    SetCurrentLanguage(Language::Polish);
}

TEST(Utils, ParseDottedDateTime)
{
    // The time may be left out, and day and month may have one digit.
    EXPECT_EQ(ParseDottedDateTime(QStringLiteral("07.03.2024")), WallClock(QDate(2024, 3, 7)));
    EXPECT_EQ(ParseDottedDateTime(QStringLiteral("7.3.2024 14:05:09")),
        WallClock(QDate(2024, 3, 7), QTime(14, 5, 9)));
    // A time the zone skips in spring is kept as written.
    const ScopedZone zone("Europe/Warsaw");
    // Warsaw's clocks jump from 02:00 to 03:00 on that night, so a conversion through local time
    // would move 02:30.
    EXPECT_EQ(ParseDottedDateTime(QStringLiteral("29.03.2026 02:30:00")),
        WallClock(QDate(2026, 3, 29), QTime(2, 30)));
    // A day the month does not have is refused and not carried into March; the ISO order is
    // refused too.
    EXPECT_EQ(ParseDottedDateTime(QStringLiteral("31.02.2024")), std::nullopt);
    EXPECT_EQ(ParseDottedDateTime(QStringLiteral("2024-03-07")), std::nullopt);
}

TEST(Utils, SerialPortNamesAddsConfiguredPortsQuotedAsCommaText)
{
    // The setting is split at semicolons, each name is trimmed, a repeated one is dropped, and a
    // name with a space gets quotes. Only the end of the result is checked, because ports found on
    // the machine may come first.
    const QString names = SerialPortNames(QStringLiteral("/dev/pts/7; /tmp/my port ;/dev/pts/7"));
    EXPECT_TRUE(names.endsWith(QStringLiteral("/dev/pts/7,\"/tmp/my port\""))) << names.toStdString();
    EXPECT_EQ(names.count(QStringLiteral("/dev/pts/7")), 1);
}
