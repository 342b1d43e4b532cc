#include "base/decimaltext.h"

#include "base/datetext.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace vorlix
{

namespace
{

    bool isDigit(QChar c)
    {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    }

    // [+-]? (digits ([.,] digits?)? | [.,] digits) ([eE] [+-]? digits)?, the
    // whole text. Checked by hand: importers call this for every cell.
    bool isPlainNumber(QStringView t)
    {
        qsizetype i = 0;
        const qsizetype n = t.size();
        const auto digits = [&] {
            const qsizetype from = i;
            while (i < n && isDigit(t[i]))
                ++i;
            return i - from;
        };
        const auto separator = [&] { return i < n && (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(',')); };
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        if (digits() > 0) {
            if (separator()) {
                ++i;
                digits();
            }
        } else {
            if (!separator())
                return false;
            ++i;
            if (digits() == 0)
                return false;
        }
        if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
            ++i;
            if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
                ++i;
            if (digits() == 0)
                return false;
        }
        return i == n;
    }

    bool isBlank(QChar c)
    {
        return c.isSpace();
    }

    // "1 234 567" or "1,234": two groups at least, the first of one to three
    // digits without a leading zero, every further one of three. Blanks also
    // take a first group of four: the Polish locale writes "1234 567".
    bool groupedByThrees(QStringView whole, const std::function<bool(QChar)>& separator)
    {
        const qsizetype firstMax = separator(QLatin1Char(' ')) ? 4 : 3;
        int groups = 0;
        qsizetype from = 0;
        for (qsizetype i = 0; i <= whole.size(); ++i) {
            if (i < whole.size() && !separator(whole[i]))
                continue;
            const QStringView group = whole.mid(from, i - from);
            if (group.isEmpty() || group.size() > (groups == 0 ? firstMax : 3)
                || !std::all_of(group.begin(), group.end(), isDigit))
                return false;
            if (groups == 0 ? group[0] == QLatin1Char('0') : group.size() != 3)
                return false;
            ++groups;
            from = i + 1;
        }
        return groups >= 2;
    }

} // namespace

std::optional<double> ReadDecimal(QStringView text)
{
    const QStringView t = text.trimmed();
    if (!isPlainNumber(t))
        return std::nullopt;
    // Plain ASCII by now; the C form, whatever the process locale.
    char buffer[64];
    if (t.size() < qsizetype(sizeof buffer)) {
        for (qsizetype i = 0; i < t.size(); ++i)
            buffer[i] = t[i] == QLatin1Char(',') ? '.' : char(t[i].unicode());
        double value = 0;
        const char* end = buffer + t.size();
        // from_chars takes no '+' and no digitless mantissa such as "5." with an exponent
        const char* begin = buffer[0] == '+' ? buffer + 1 : buffer;
        const auto [ptr, error] = std::from_chars(begin, end, value);
        if (error == std::errc() && ptr == end)
            return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    QString c = t.toString();
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = c.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> ReadTypedNumber(const QString& text, const QLocale& locale)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    QString plain;
    if (!t.isEmpty() && (t[0] == QLatin1Char('-') || t[0] == QChar(0x2212))) {
        plain += QLatin1Char('-');
        ++i;
    } else if (!t.isEmpty() && t[0] == QLatin1Char('+')) {
        ++i;
    }
    qsizetype e = i;
    while (e < t.size() && t[e] != QLatin1Char('e') && t[e] != QLatin1Char('E'))
        ++e;
    const QStringView mantissa = QStringView(t).mid(i, e - i);
    const QStringView exponent = e < t.size() ? QStringView(t).mid(e + 1) : QStringView();

    const QChar decimal = locale.decimalPoint() == QLatin1String(".") ? QLatin1Char('.') : QLatin1Char(',');
    const QChar other = decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    const QString groupText = locale.groupSeparator();
    // Only "." or "," can be told from a decimal separator; a blank always groups.
    const bool otherGroups = groupText.size() == 1 && groupText[0] == other;
    qsizetype decimals = 0, others = 0;
    bool blanks = false;
    for (const QChar c : mantissa) {
        if (c == decimal)
            ++decimals;
        else if (c == other)
            ++others;
        else if (isBlank(c))
            blanks = true;
        else if (!isDigit(c))
            return std::nullopt;
    }
    const auto isOther = [other](QChar c) { return c == other; };
    // The separator of the decimals, and what groups the whole part.
    QChar point;
    std::function<bool(QChar)> grouping;
    if (decimals > 1) {
        return std::nullopt;
    } else if (decimals == 1) {
        if (others > 0 && (!otherGroups || blanks))
            return std::nullopt;
        point = decimal;
        if (others > 0)
            grouping = isOther;
    } else if (others > 0) {
        if (otherGroups && !blanks && groupedByThrees(mantissa, isOther))
            grouping = isOther;
        else if (others == 1)
            point = other;
        else
            return std::nullopt;
    }
    if (blanks)
        grouping = isBlank;

    const qsizetype at = point.isNull() ? -1 : mantissa.indexOf(point);
    const QStringView whole = at < 0 ? mantissa : mantissa.left(at);
    const QStringView fraction = at < 0 ? QStringView() : mantissa.mid(at + 1);
    if (!std::all_of(fraction.begin(), fraction.end(), isDigit))
        return std::nullopt;
    if (grouping && std::any_of(whole.begin(), whole.end(), grouping)) {
        if (!groupedByThrees(whole, grouping))
            return std::nullopt;
    } else if (!std::all_of(whole.begin(), whole.end(), isDigit)) {
        return std::nullopt;
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    for (const QChar c : whole)
        if (isDigit(c))
            plain += c;
    if (at >= 0)
        plain += QLatin1Char('.') + fraction.toString();
    if (e < t.size()) {
        if (exponent.isEmpty())
            return std::nullopt;
        plain += QLatin1Char('e') + exponent.toString();
    }
    // The form ReadDecimal reads: sign, digits, one point, exponent.
    return ReadDecimal(plain);
}

std::optional<double> ReadTypedNumber(const QString& text)
{
    return ReadTypedNumber(text, DisplayLocale());
}

QString TypedNumberText(double value, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

QString TypedNumberText(double value)
{
    return TypedNumberText(value, DisplayLocale());
}

QString DisplayNumberText(double value)
{
    return DisplayLocale().toString(value, 'g', 15);
}

QString NotANumberText(const QString& text)
{
    return QCoreApplication::translate("vorlix::TypedNumber", "\"%1\" nie jest liczbą. Wpisz liczbę, np. %2.")
        .arg(text.trimmed(), DisplayLocale().toString(0.7));
}

} // namespace vorlix
