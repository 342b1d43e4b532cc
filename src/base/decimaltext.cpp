#include "base/decimaltext.h"

#include <charconv>
#include <cmath>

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

} // namespace

std::optional<double> ReadDecimal(const QString& text)
{
    const QStringView t = QStringView(text).trimmed();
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

} // namespace vorlix
