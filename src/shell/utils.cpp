#include "shell/utils.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <string>

namespace vorlix {

namespace {

    // |value| = digits × 10^scale, digits without leading or trailing zeros.
    struct Decimal {
        bool negative = false;
        std::string digits;
        int scale = 0;
    };

    // The decimal a user sees: 15 significant digits recover any value typed
    // with up to 15 digits exactly, without the binary tail (1.005, not 1.00499...).
    Decimal toDecimal(double value)
    {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
        std::string text(buf, res.ptr);
        const auto e = text.find('e');
        Decimal d;
        d.negative = value < 0;
        for (size_t i = 0; i < e; ++i)
            if (text[i] != '.')
                d.digits += text[i];
        d.scale = std::stoi(text.substr(e + 1)) - int(d.digits.size() - 1);
        while (d.digits.size() > 1 && d.digits.back() == '0') {
            d.digits.pop_back();
            ++d.scale;
        }
        return d;
    }

    double fromDecimal(const Decimal& d)
    {
        std::string text = d.digits + 'e' + std::to_string(d.scale);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        if (value == 0)
            return 0.0;
        return d.negative ? -value : value;
    }

    // Adds one to a run of decimal digits, growing it on a carry out of the top.
    std::string incrementDigits(std::string digits)
    {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            return "1" + digits;
        ++digits[i - 1];
        return digits;
    }

    enum class Rounding { HalfAwayFromZero, Ceiling };

    // Keeps the digits down to 10^keepScale.
    Decimal roundAt(const Decimal& d, int keepScale, Rounding mode)
    {
        if (d.scale >= keepScale)
            return d;
        const long long drop = (long long)keepScale - d.scale;
        const long long len = (long long)d.digits.size();
        std::string kept;
        char firstDropped = '0';
        if (drop <= len) {
            kept = d.digits.substr(0, size_t(len - drop));
            firstDropped = d.digits[size_t(len - drop)];
        }
        // d is not zero, so some dropped digit is not zero.
        bool up = mode == Rounding::HalfAwayFromZero ? firstDropped >= '5' : !d.negative;
        if (kept.empty())
            kept.push_back('0');
        if (up)
            kept = incrementDigits(kept);
        return { d.negative, kept, keepScale };
    }

    QString quotedForCommaText(const QString& s)
    {
        bool needs = s.isEmpty();
        for (QChar c : s)
            if (c <= QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('"'))
                needs = true;
        if (!needs)
            return s;
        QString q = s;
        q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + q + QLatin1Char('"');
    }

    bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

double RoundDecimals(double value, int n, int m)
{
    if (std::isnan(value) || value == 0)
        return 0.0;
    double result = value;
    if (std::isfinite(value))
        result = fromDecimal(roundAt(toDecimal(value), -n, Rounding::HalfAwayFromZero));
    return m > 0 ? RoundUpToSignificant(result, m) : result;
}

double RoundUpToSignificant(double value, int m)
{
    if (value == 0)
        return 0.0;
    if (!std::isfinite(value))
        return value;
    Decimal d = toDecimal(value);
    // k = ceil(log10 |value|): one above the leading digit, except for an exact power of ten.
    const int lead = d.scale + int(d.digits.size()) - 1;
    const int k = d.digits == "1" ? lead : lead + 1;
    return fromDecimal(roundAt(d, k - m, Rounding::Ceiling));
}

double RandomNearValue(double base, double percent, int n)
{
    const double u = QRandomGenerator::global()->generateDouble();
    const double f = u < 0.5 ? -u : 1 - u;
    return RoundDecimals(base + base * (percent * 2 / 100) * f, n, 0);
}

QString TextAfterDash(const QString& text)
{
    const qsizetype i = text.indexOf(QLatin1String(" - "));
    return i < 0 ? text : text.mid(i + 3);
}

QString SerialPortNames(const QString& extraPorts)
{
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << info.portName();
    for (const QString& part : extraPorts.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    QStringList quoted;
    for (const QString& name : names)
        quoted << quotedForCommaText(name);
    return quoted.join(QLatin1Char(','));
}

QString FormatTwoDecimals(int hundredths)
{
    const long long v = hundredths;
    const long long a = v < 0 ? -v : v;
    return QStringLiteral("%1%2.%3")
        .arg(v < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString PolishMonthName(int month)
{
    static const char* const names[] = { "Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec",
                                         "Lipiec", "Sierpień", "Wrzesień", "Październik", "Listopada",
                                         "Grudzień" };
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf8(names[month - 1]);
}

QString IncrementTrailingNumber(const QString& text)
{
    qsizetype start = text.size();
    while (start > 0 && isAsciiDigit(text.at(start - 1)))
        --start;
    if (start == text.size())
        return text + QLatin1Char('1');
    // Increment the run as text: any length, leading zeros kept.
    return text.left(start) + QString::fromStdString(incrementDigits(text.mid(start).toStdString()));
}

double ParseValueWithUnit(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('?'));
    t.remove(QChar(0x03A9)); // Greek capital omega
    t.remove(QChar(0x2126)); // ohm sign
    double factor = 1;
    const struct {
        const char* unit;
        double factor;
    } units[] = { { ">", 1 }, { "M", 1 }, { "G", 1000 }, { "V", 1 }, { "mA", 0.001 }, { "A", 1 }, { "ms", 1 } };
    for (const auto& u : units) {
        const QString unit = QLatin1String(u.unit);
        if (t.contains(unit)) {
            t.remove(unit);
            factor = u.factor;
        }
    }
    // Meters and files write either separator, whatever the user's locale.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(t.trimmed(), &ok);
    return ok ? value * factor : -1;
}

QString LocalizeDecimalSeparator(const QString& text)
{
    const QString sep = QLocale().decimalPoint();
    QString result = text;
    if (sep == QLatin1String(",")) {
        const qsizetype i = result.indexOf(QLatin1Char('.'));
        if (i >= 0)
            result[i] = QLatin1Char(',');
    } else if (sep == QLatin1String(".")) {
        const qsizetype i = result.indexOf(QLatin1Char(','));
        if (i >= 0)
            result[i] = QLatin1Char('.');
    }
    return result;
}

bool TextStartsWith(const QString& text, const QString& prefix)
{
    return text.startsWith(prefix, Qt::CaseSensitive);
}

QString FormatIsoDate(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

std::optional<QDateTime> ParseDottedDateTime(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    QTime time(0, 0);
    if (m.hasCaptured(4))
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.hasCaptured(6) ? m.captured(6).toInt() : 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

int ParseIntOrMinusOne(const QString& text)
{
    if (text.isEmpty())
        return -1;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : -1;
}

} // namespace vorlix
