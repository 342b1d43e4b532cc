#include "base/decimaltext.h"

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
    QString t = text.trimmed();
    if (!isPlainNumber(t))
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok); // QString::toDouble reads the C form in every locale
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace vorlix
