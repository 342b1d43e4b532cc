/*
 * Turns report values held in a QVariant into printed text, and into numbers or dates for further
 * use. valueToText chooses the form by type, sending floating-point values to numberToText and
 * dates through valueToDateTime. formatDateTime works apart from them: it walks a pattern from
 * left to right and takes names from the Polish tables here or from the given locale. A value that
 * cannot be read gives empty text, 0 or an invalid QDateTime, and valueToNumber can also report it
 * through ok.
 */
#include "reportengine/valuetext.h"

#include "base/datetext.h"

#include <QtMath>
#include <array>

namespace vorlix::report
{

namespace
{

    // untranslated from here: the Polish names; other languages take their locale's
    const std::array<const char*, 12> kMonthNames = { "styczeń", "luty", "marzec", "kwiecień", "maj",
        "czerwiec", "lipiec", "sierpień", "wrzesień", "październik", "listopad", "grudzień" };
    // The form that follows a day number, as in "5 marca 2024"; the table above holds the names as
    // they stand alone.
    const std::array<const char*, 12> kMonthGenitive = { "stycznia", "lutego", "marca", "kwietnia", "maja",
        "czerwca", "lipca", "sierpnia", "września", "października", "listopada", "grudnia" };
    const std::array<const char*, 12> kMonthShort
        = { "sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru" };
    // Sunday first, as the pattern letters count them.
    const std::array<const char*, 7> kDayNames
        = { "niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota" };
    const std::array<const char*, 7> kDayShort = { "N", "Pn", "Wt", "Śr", "Cz", "Pt", "So" };
    // untranslated to here

    QString two(int v)
    {
        return QString::number(v).rightJustified(2, QLatin1Char('0'));
    }

    // Qt counts Monday as 1 to Sunday as 7; the remainder turns 7 into 0, where the day tables
    // have Sunday.
    int dayIndex(const QDate& d)
    {
        return d.dayOfWeek() % 7;
    }

} // namespace

QString numberToText(double value, const QLocale& locale)
{
    if (qIsNaN(value) || qIsInf(value))
        return {};
    // Negative zero compares equal to 0 as well, so it prints without a sign.
    if (value == 0)
        return QStringLiteral("0");
    // The bound keeps the cast well within qlonglong. From 1e15 on, a whole number takes the
    // general form below and prints as "1E15".
    if (std::abs(value) < 1e15 && value == std::floor(value))
        return QString::number(static_cast<qlonglong>(value));
    QString text = QString::number(value, 'g', 15);
    // Rewrites the exponent without a plus sign or leading zeros: 1.5e-7 arrives as "1.5e-07",
    // toInt reads -7, and with a decimal comma the result is "1,5E-7".
    const int e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mantissa = text.left(e);
        int exponent = text.mid(e + 1).toInt();
        text = mantissa + QLatin1Char('E') + QString::number(exponent);
    }
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

// Goes by the stored type only: a Bool counts as a number, while text does not, even if it
// consists of digits.
bool isNumeric(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isDateTime(const QVariant& value)
{
    const int t = value.typeId();
    return t == QMetaType::QDateTime || t == QMetaType::QDate || t == QMetaType::QTime;
}

QDateTime valueToDateTime(const QVariant& value)
{
    // Printed as the wall clock it was stored with, never moved by the zone.
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return WallClockOf(value.toDateTime());
    case QMetaType::QDate:
        return WallClock(value.toDate());
    case QMetaType::QTime:
        // A time alone needs some date to become a QDateTime; valueToText leaves that date out
        // again.
        return WallClock(QDate(1899, 12, 30), value.toTime());
    case QMetaType::QString: {
        const QString s = value.toString().trimmed();
        // A date of ten characters, alone or with " HH:mm:ss" (or "T" and the time).
        for (const auto& [format, separators] : { std::pair { "yyyy-MM-dd", " T" }, { "dd.MM.yyyy", " " } }) {
            // A failed match only moves on to the next format; text that fits neither ends as an
            // invalid QDateTime.
            const QDate date = QDate::fromString(s.left(10), QString::fromLatin1(format));
            if (!date.isValid())
                continue;
            if (s.size() == 10)
                return WallClock(date);
            const QTime time = QTime::fromString(s.mid(11), QStringLiteral("HH:mm:ss"));
            // 19 is ten characters of date, one separator and eight of time. "2024-03-05T14:30:00"
            // is read, while "05.03.2024T14:30:00" is not, as the dotted form takes only a space.
            // The size is tested first, so s[10] exists when it is read.
            if (s.size() == 19 && QByteArrayView(separators).contains(s[10].toLatin1()) && time.isValid())
                return WallClock(date, time);
        }
        return {};
    }
    default:
        return {};
    }
}

double valueToNumber(const QVariant& value, bool* ok)
{
    if (ok)
        *ok = true;
    // Null counts as a proper 0 and leaves ok true, as blank text does below.
    if (value.isNull() || !value.isValid())
        return 0;
    if (isNumeric(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString) {
        QString s = value.toString().trimmed();
        if (s.isEmpty())
            return 0;
        // "1,5" and "1.5" both give 1.5. A grouped "1.234,5" becomes "1.234.5", which fails: the
        // result is 0 and ok is false.
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        bool good = false;
        const double d = s.toDouble(&good);
        if (ok)
            *ok = good;
        return good ? d : 0;
    }
    if (ok)
        *ok = false;
    return 0;
}

QString valueToText(const QVariant& value, const QLocale& locale)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    // Handled ahead of the default branch, where isNumeric would accept a Bool and print it as 1
    // or 0.
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberToText(value.toDouble(), locale);
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: {
        const QDateTime dt = valueToDateTime(value);
        if (value.typeId() == QMetaType::QTime)
            return dt.time().toString(QStringLiteral("HH:mm:ss"));
        QString text = dt.date().toString(QStringLiteral("dd.MM.yyyy"));
        // A stored time of exactly midnight looks the same as no time, so only the date is
        // printed.
        if (dt.time() != QTime(0, 0))
            text += dt.time().toString(QStringLiteral(" HH:mm:ss"));
        return text;
    }
    default:
        if (isNumeric(value))
            return QString::number(value.toLongLong());
        return value.toString();
    }
}

// Letters count in either case, and the length of a run picks the form. For 5 March 2024, 14:07,
// "dd.mm.yyyy hh:mm" gives "05.03.2024 14:07": the first mm is the month, the second follows an
// hour and is the minutes.
QString formatDateTime(const QString& pattern, const QDateTime& value, const QLocale& names)
{
    if (!value.isValid())
        return {};
    const bool polish = names.language() == QLocale::Polish;
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    // Decides what m means. Punctuation leaves it set, so it survives the colon in "hh:mm"; the
    // other pattern letters handled in the switch clear it.
    bool lastWasHour = false;
    const int n = pattern.size();
    int i = 0;
    auto run = [&](QChar c) {
        int k = i;
        while (k < n && pattern[k].toLower() == c)
            ++k;
        return k - i;
    };
    while (i < n) {
        const QChar ch = pattern[i];
        const QChar lc = ch.toLower();
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            int k = pattern.indexOf(ch, i + 1);
            // A quote left open takes the rest of the pattern as literal text, and i then lies
            // past the end, which stops the loop.
            if (k < 0)
                k = n;
            out += pattern.mid(i + 1, k - i - 1);
            i = k + 1;
            continue;
        }
        // Tested before single letters, or the m in "am/pm" would be read as a month or minutes.
        if (pattern.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        if (pattern.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            out += t.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p");
            i += 3;
            continue;
        }
        // Only ASCII letters form runs; any other character is taken one at a time.
        const int len = (lc.isLetter() && lc.unicode() < 128) ? run(lc) : 1;
        switch (lc.unicode()) {
        case 'd':
            if (len == 1)
                out += QString::number(d.day());
            else if (len == 2)
                out += two(d.day());
            else if (len == 3)
                out += polish ? QString::fromUtf8(kDayShort[dayIndex(d)])
                              : names.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else if (len == 4)
                out += polish ? QString::fromUtf8(kDayNames[dayIndex(d)]) : names.dayName(d.dayOfWeek());
            else if (len == 5)
                out += d.toString(QStringLiteral("dd.MM.yyyy"));
            else if (polish)
                out += QString::number(d.day()) + QLatin1Char(' ')
                    + QString::fromUtf8(kMonthGenitive[d.month() - 1]) + QLatin1Char(' ')
                    + QString::number(d.year());
            else
                out += names.toString(d,
                    names.language() == QLocale::German ? QStringLiteral("d. MMMM yyyy")
                                                        : QStringLiteral("d MMMM yyyy"));
            lastWasHour = false;
            break;
        case 'm':
            // Three or more letters name the month even after an hour; only m and mm can be
            // minutes.
            if (lastWasHour && len <= 2) {
                out += len == 1 ? QString::number(t.minute()) : two(t.minute());
            } else if (len == 1) {
                out += QString::number(d.month());
            } else if (len == 2) {
                out += two(d.month());
            } else if (len == 3) {
                out += polish ? QString::fromUtf8(kMonthShort[d.month() - 1])
                              : names.standaloneMonthName(d.month(), QLocale::ShortFormat);
            } else {
                out += polish ? QString::fromUtf8(kMonthNames[d.month() - 1])
                              : names.standaloneMonthName(d.month());
            }
            lastWasHour = false;
            break;
        case 'y':
            // For 2024, y and yy give 2024 % 100 = "24"; three letters or more give the full year,
            // padded to four digits.
            out += len <= 2 ? two(d.year() % 100)
                            : QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
            lastWasHour = false;
            break;
        case 'h':
            out += len == 1 ? QString::number(t.hour()) : two(t.hour());
            lastWasHour = true;
            break;
        case 'n':
            out += len == 1 ? QString::number(t.minute()) : two(t.minute());
            lastWasHour = false;
            break;
        case 's':
            out += len == 1 ? QString::number(t.second()) : two(t.second());
            lastWasHour = false;
            break;
        case 'z':
            // 7 milliseconds print as "7" for z or zz and as "007" from zzz on.
            out += len < 3 ? QString::number(t.msec())
                           : QString::number(t.msec()).rightJustified(3, QLatin1Char('0'));
            lastWasHour = false;
            break;
        case 't':
            out += t.toString(len == 1 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
            lastWasHour = false;
            break;
        case 'c':
            out += d.toString(QStringLiteral("dd.MM.yyyy"));
            // The same rule as in valueToText: midnight leaves the date alone.
            if (t != QTime(0, 0))
                out += t.toString(QStringLiteral(" HH:mm:ss"));
            lastWasHour = false;
            break;
        // The slash stands for the date separator, so "dd/mm/yyyy" prints "05.03.2024"; a real
        // slash has to be quoted in the pattern.
        case '/':
            out += QLatin1Char('.');
            break;
        default:
            // Unknown letters and punctuation are copied from the pattern itself, which keeps
            // their case.
            out += pattern.mid(i, len);
            break;
        }
        i += len;
    }
    return out;
}

} // namespace vorlix::report
