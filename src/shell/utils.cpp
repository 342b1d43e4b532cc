#include "shell/utils.h"

#include "base/datetext.h"

#include "shell/messages.h"
#include "shell/programlocale.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <cmath>
#include <string>

namespace vorlix {

namespace {

    // |value| = digits × 10^scale, digits without leading or trailing zeros.
    // Held in place: rounding runs per cell in verdicts and printouts.
    struct Decimal {
        bool negative = false;
        int len = 0;
        int scale = 0;
        char digits[24] = {}; // 15 digits, one more after a carry
    };

    constexpr double Powers[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
        1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };

    // Whether a is exactly what reading a decimal m × 10^-k of at most 15
    // digits gives. Both m and a power of ten up to 22 are exact doubles, so
    // one division or product rounds as reading the text would; and such a
    // decimal lies far closer to a than the next 15-digit one, so it is also
    // a's 15-digit decimal. Most measured values pass; others go the slow way.
    // Inlined: a calculation asks it of most values it makes.
    [[gnu::always_inline]] inline bool shortDecimal(double a, long long& m, int& k)
    {
        if (!(a >= 1e-8 && a < 1e36))
            return false;
        // The decade from the binary exponent, one too low at most: a wrong
        // guess only fails the check below, never passes a wrong decimal.
        const int binary = int((std::bit_cast<unsigned long long>(a) >> 52) & 0x7FF) - 1023;
        int decade = (binary * 1233) >> 12; // floor(binary × log10 2)
        if (decade >= -1 && decade < 22 && a >= Powers[decade + 1])
            ++decade;
        else if (decade < -1 && a * Powers[-decade - 1] >= 1.0)
            ++decade;
        k = 14 - decade;
        if (k < -22 || k > 22)
            return false;
        const double scaled = k >= 0 ? a * Powers[k] : a / Powers[-k];
        if (!(scaled < 1e15))
            return false;
        // scaled is at least 1e13 here, where adding a half is exact.
        m = static_cast<long long>(scaled + 0.5);
        return (k >= 0 ? double(m) / Powers[k] : double(m) * Powers[-k]) == a;
    }

    // The 15-digit decimal m × 10^-k nearest to a, where one product
    // decides it: the product is off by at most 0.11 units, so a fraction
    // clear of the half rounds as the exact value does.
    bool roundedDecimal(double a, long long& m, int& k)
    {
        if (!(a >= 1e-8 && a < 1e36))
            return false;
        const int binary = int((std::bit_cast<unsigned long long>(a) >> 52) & 0x7FF) - 1023;
        k = 14 - ((binary * 1233) >> 12);
        if (k < -22 || k > 22)
            return false;
        double scaled = k >= 0 ? a * Powers[k] : a / Powers[-k];
        if (scaled >= 1e15) {
            // The decade was one too low.
            if (--k < -22)
                return false;
            scaled = k >= 0 ? a * Powers[k] : a / Powers[-k];
        }
        if (!(scaled >= 1e14 && scaled < 1e15))
            return false;
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (fraction > 0.35 && fraction < 0.65)
            return false;
        m = static_cast<long long>(whole) + (fraction >= 0.65 ? 1 : 0);
        return m < 1'000'000'000'000'000;
    }

    void trimZeros(Decimal& d)
    {
        while (d.len > 1 && d.digits[d.len - 1] == '0') {
            --d.len;
            ++d.scale;
        }
    }

    // The decimal a user sees: 15 significant digits recover any value typed
    // with up to 15 digits exactly, without the binary tail (1.005, not 1.00499...).
    Decimal toDecimal(double value)
    {
        Decimal d;
        d.negative = value < 0;
        const double a = std::fabs(value);
        long long m = 0;
        int k = 0;
        if (shortDecimal(a, m, k)) {
            d.len = int(std::to_chars(d.digits, d.digits + sizeof d.digits, m).ptr - d.digits);
            d.scale = -k;
            trimZeros(d);
            return d;
        }
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
        const char* e = std::find(buf, res.ptr, 'e');
        for (const char* p = buf; p < e; ++p)
            if (*p != '.')
                d.digits[d.len++] = *p;
        const char* exponent = e + 1;
        if (exponent < res.ptr && *exponent == '+')
            ++exponent;
        int power = 0;
        std::from_chars(exponent, res.ptr, power);
        d.scale = power - (d.len - 1);
        trimZeros(d);
        return d;
    }

    double fromDecimal(const Decimal& d)
    {
        double value = 0;
        if (d.len <= 15 && d.scale >= -22 && d.scale <= 22) {
            long long m = 0;
            for (int i = 0; i < d.len; ++i)
                m = m * 10 + (d.digits[i] - '0');
            value = d.scale >= 0 ? double(m) * Powers[d.scale] : double(m) / Powers[-d.scale];
        } else {
            char text[64];
            std::memcpy(text, d.digits, size_t(d.len));
            text[d.len] = 'e';
            const auto end = std::to_chars(text + d.len + 1, text + sizeof text, d.scale).ptr;
            std::from_chars(text, end, value);
        }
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
        Decimal r;
        r.negative = d.negative;
        r.scale = keepScale;
        char firstDropped = '0';
        if (drop <= d.len) {
            r.len = int(d.len - drop);
            std::memcpy(r.digits, d.digits, size_t(r.len));
            firstDropped = d.digits[r.len];
        }
        // d is not zero, so some dropped digit is not zero.
        const bool up = mode == Rounding::HalfAwayFromZero ? firstDropped >= '5' : !d.negative;
        if (r.len == 0)
            r.digits[r.len++] = '0';
        if (up) {
            int i = r.len;
            while (i > 0 && r.digits[i - 1] == '9')
                r.digits[--i] = '0';
            if (i == 0) {
                std::memmove(r.digits + 1, r.digits, size_t(r.len));
                r.digits[0] = '1';
                ++r.len;
            } else {
                ++r.digits[i - 1];
            }
        }
        return r;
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

    // RoundDecimals on the digits of the value's decimal, where the scaled
    // value cannot decide it. Apart, so that the quick ways need no frame
    // for the digits.
    [[gnu::noinline]] double roundByDigits(double value, int n)
    {
        double result = value;
        long long digits = 0;
        int k = 0;
        if (n >= 0 && n <= 22 && shortDecimal(std::fabs(value), digits, k)) {
            // The same rounding on the decimal's digits as integers.
            if (k > n) {
                const int drop = k - n;
                if (drop > 15) {
                    result = 0.0; // every digit dropped, the first of them a zero
                } else {
                    const long long unit = static_cast<long long>(Powers[drop]);
                    const long long kept = digits / unit + (digits % unit >= unit / 2 ? 1 : 0);
                    result = kept == 0 ? 0.0 : double(kept) / Powers[n];
                    if (kept != 0 && value < 0)
                        result = -result;
                }
            }
        } else {
            result = fromDecimal(roundAt(toDecimal(value), -n, Rounding::HalfAwayFromZero));
        }
        return result;
    }

    // Whether product, a × p rounded, is a × p exactly, for p a power of ten
    // up to 10^8 (of at most 19 significant bits) and a below 10^8: Dekker's
    // product, a split into halves whose products with p are exact, gives
    // what the rounding lost without a call to fma.
    bool exactProduct(double a, double p, double product)
    {
        const double t = a * 134217729.0; // 2^27 + 1
        const double high = t - (t - a);
        const double low = a - high;
        return (high * p - product) + low * p == 0;
    }

    bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

    // RoundDecimals to n decimals alone; the significant digits are the
    // caller's, so that the usual rounding takes no test of them on its way.
    double roundToDecimals(double value, int n)
    {
        const double a = std::fabs(value);
        // Below 1e15 (so finite, and no NaN) the cast to an integer is exact and truncates.
        if (n >= 0 && a < 1e15) {
            // A whole number of up to 15 digits is its own decimal: nothing to drop.
            if (value == double(static_cast<long long>(value)))
                return value == 0 ? 0.0 : value;
            if (n <= 8) {
                // Scaled to the kept digits: a fraction clear of the half rounds as the
                // value's 15-digit decimal does (the two differ by under 1e-6 here),
                // and the kept digits over the power of ten read as that decimal would.
                const double scaled = a * Powers[n];
                if (scaled < 1e8) {
                    const double floor = double(static_cast<long long>(scaled));
                    const double fraction = scaled - floor;
                    // A half exactly (the product without a rounding) is a decimal of
                    // under 15 digits ending in 5: it rounds up.
                    const bool half = fraction == 0.5 && exactProduct(a, Powers[n], scaled);
                    if (half || std::fabs(fraction - 0.5) > 1e-6) {
                        const double kept = fraction >= 0.5 ? floor + 1 : floor;
                        return kept == 0 ? 0.0 : (value < 0 ? -kept : kept) / Powers[n];
                    }
                }
            }
            return roundByDigits(value, n);
        }
        if (std::isnan(value) || value == 0)
            return 0.0;
        return std::isfinite(value) ? roundByDigits(value, n) : value;
    }

} // namespace

double RoundDecimals(double value, int n, int m)
{
    const double rounded = roundToDecimals(value, n);
    return m > 0 ? RoundUpToSignificant(rounded, m) : rounded;
}

double ShownDecimal(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    long long m = 0;
    int k = 0;
    if (shortDecimal(std::fabs(value), m, k))
        return value;
    if (roundedDecimal(std::fabs(value), m, k)) {
        const double shown = k >= 0 ? double(m) / Powers[k] : double(m) * Powers[-k];
        return value < 0 ? -shown : shown;
    }
    // Only a value next to the largest double has no 15-digit neighbour.
    const double shown = fromDecimal(toDecimal(value));
    return shown == 0.0 ? value : shown;
}

double RoundUpToSignificant(double value, int m)
{
    if (value == 0)
        return 0.0;
    if (!std::isfinite(value))
        return value;
    long long digits = 0;
    int k15 = 0;
    if (shortDecimal(std::fabs(value), digits, k15)) {
        // The same on the decimal's digits as integers: value = digits × 10^-k15.
        // Its count of digits, up to 15, counted from the top: the decimal
        // has mostly all 15.
        int count = 15;
        while (count > 1 && digits < static_cast<long long>(Powers[count - 1]))
            --count;
        const int lead = count - 1 - k15;
        const bool powerOfTen = digits == static_cast<long long>(Powers[count - 1]);
        const int keepScale = (powerOfTen ? lead : lead + 1) - m;
        const int drop = keepScale + k15;
        if (drop <= 0 || digits % static_cast<long long>(Powers[std::min(drop, 15)]) == 0)
            return value; // no digit but zeros below the kept ones
        const long long kept
            = (drop >= 16 ? 0 : digits / static_cast<long long>(Powers[drop])) + (value > 0 ? 1 : 0);
        if (kept < 1'000'000'000'000'000 && keepScale >= -22 && keepScale <= 22) {
            if (kept == 0)
                return 0.0;
            const double result
                = keepScale >= 0 ? double(kept) * Powers[keepScale] : double(kept) / Powers[-keepScale];
            return value < 0 ? -result : result;
        }
    }
    Decimal d = toDecimal(value);
    // k = ceil(log10 |value|): one above the leading digit, except for an exact power of ten.
    const int lead = d.scale + d.len - 1;
    const int k = d.len == 1 && d.digits[0] == '1' ? lead : lead + 1;
    return fromDecimal(roundAt(d, k - m, Rounding::Ceiling));
}

double RandomNearValue(double base, double percent, int n, const std::function<double()>& uniform)
{
    const double u = uniform ? uniform() : QRandomGenerator::global()->generateDouble();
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

QStringList SplitQuotedFields(const QString& text, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += text.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

QStringList SplitCommaText(const QString& text)
{
    return text.isEmpty() ? QStringList() : SplitQuotedFields(text, QLatin1Char(','));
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
    // untranslated from here: the Polish names; callers show them through LoadStrOfText
    static const char* const names[] = { "Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec", "Lipiec",
        "Sierpień", "Wrzesień", "Październik", "Listopada", "Grudzień" };
    // untranslated to here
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
    // Most values are plain numbers: nothing below would change them.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
            || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('e')
            || c == QLatin1Char('E') || c == QLatin1Char(' ');
    });
    if (plain) {
        bool ok = false;
        const double value = QLocale::c().toDouble(QStringView(text).trimmed(), &ok);
        return ok ? value : -1;
    }
    QString t = text;
    t.remove(QLatin1Char('?'));
    t.remove(QChar(0x03A9)); // Greek capital omega
    t.remove(QChar(0x2126)); // ohm sign
    double factor = 1;
    const struct {
        const char* unit;
        double factor;
    } units[]
        = { { ">", 1 }, { "M", 1 }, { "G", 1000 }, { "V", 1 }, { "mA", 0.001 }, { "A", 1 }, { "ms", 1 } };
    for (const auto& u : units) {
        const QLatin1String unit(u.unit);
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
    // The program's locale, not the system's: a Polish screen shows "2,87" on any machine.
    const QString sep = ProgramLocale().decimalPoint();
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

QString FormatIsoDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDateTime> ParseDottedDateTime(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    QTime time(0, 0);
    if (m.hasCaptured(4))
        time = QTime(
            m.captured(4).toInt(), m.captured(5).toInt(), m.hasCaptured(6) ? m.captured(6).toInt() : 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return WallClock(date, time);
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
