#pragma once
// A value of a result row as the verdict rules judge it. Besides plain
// numbers a value field may hold marker codes that the grid shows as words;
// they are judged by what they mean, never by their number:
//   -1 "<!>" and -2 "!"  a reading flagged as faulty: it fails every test it takes part in
//   -3 "brak"            no reading: the same as an empty field
//   -4 "∞"               an infinite reading: above every number
//   1E101 "spełnia", 1E102 "prawidłowa"  the reading meets its condition: every test holds
// An empty field takes part in comparisons by the empty-value rule: tests
// of "at most" and "at least" hold, "less", "greater" and "equal" do not.

#include "shell/utils.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace vorlix::verdicts
{

inline constexpr double MarkFault = -1.0;
inline constexpr double MarkWarning = -2.0;
inline constexpr double MarkMissing = -3.0;
inline constexpr double MarkInfinite = -4.0;
inline constexpr double MarkMeets = 1E101;
inline constexpr double MarkCorrect = 1E102;

// Whether a stored value is a plain reading: in [0, 1E100), where no marker
// lies. Tested on its bits in one comparison: from +0 up a double orders as
// its bits do, and every negative one, -0 and a NaN lie above 1E100's bits
// (-0 is then read the long way, as the same plain number).
[[gnu::always_inline]] inline bool isPlainStored(double stored)
{
    return std::bit_cast<unsigned long long>(stored) < std::bit_cast<unsigned long long>(1E100);
}

class Reading
{
public:
    enum class Kind { Empty, Number, Infinite, Meets, Fault };

    Reading() = default;
    static Reading number(double v) { return Reading(Kind::Number, v); }
    static Reading empty() { return Reading(); }
    // Decodes a stored field value, markers included.
    static Reading fromStored(const std::optional<double>& stored)
    {
        return stored ? fromStored(*stored) : Reading();
    }
    static Reading fromStored(double stored)
    {
        // Most values are plain readings.
        if (isPlainStored(stored))
            return number(stored);
        return fromStoredMarked(stored);
    }

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }
    bool isPresent() const { return m_kind != Kind::Empty; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isFault() const { return m_kind == Kind::Fault; }
    // The plain number; only meaningful when isNumber().
    double value() const { return m_value; }
    // What goes back into the field: the number or the marker code.
    std::optional<double> toStored() const
    {
        return m_kind == Kind::Empty ? std::nullopt : std::optional<double>(m_value);
    }

    bool operator==(const Reading& o) const { return m_kind == o.m_kind && m_value == o.m_value; }

private:
    static Reading fromStoredMarked(double stored);
    Reading(Kind k, double v)
        : m_kind(k)
        , m_value(v)
    {
    }
    Kind m_kind = Kind::Empty;
    double m_value = 0.0; // the number, or the code of a marker
};

namespace detail
{
    // Equal but for a binary tail of a few units in the last place, as
    // 0.1 + 0.2 and 0.3: the same number to the user, so the same to a verdict.
    inline bool sameDecimal(double x, double y)
    {
        if (x == y)
            return true;
        // Not finite: a NaN or an infinity on either side makes the larger
        // magnitude NaN or infinite (or, for a NaN y, the difference NaN).
        const double larger = std::max(std::fabs(x), std::fabs(y));
        return std::fabs(x - y) <= 4 * std::numeric_limits<double>::epsilon() * larger
            && larger <= std::numeric_limits<double>::max();
    }

    enum class Op { Less, Greater, Equal, AtMost, AtLeast };

    // The order decides first, as it mostly does alone: sameDecimal only
    // where its answer can change the outcome.
    [[gnu::always_inline]] inline bool compareValues(double x, double y, Op op)
    {
        switch (op) {
        case Op::Less:
            return x < y && !sameDecimal(x, y);
        case Op::Greater:
            return x > y && !sameDecimal(x, y);
        case Op::Equal:
            return sameDecimal(x, y);
        case Op::AtMost:
            return x <= y || sameDecimal(x, y);
        case Op::AtLeast:
            return x >= y || sameDecimal(x, y);
        }
        return false;
    }

    // Where either side is no plain number.
    bool compareMarked(const Reading& a, const Reading& b, Op op);

    // Inlined where the rules compare: the operation is known there.
    [[gnu::always_inline]] inline bool compare(const Reading& a, const Reading& b, Op op)
    {
        return a.isNumber() && b.isNumber() ? compareValues(a.value(), b.value(), op)
                                            : compareMarked(a, b, op);
    }
} // namespace detail

// Comparisons under the empty-value rule and the meaning of the markers,
// made where the rules compare.
[[gnu::always_inline]] inline bool lessThan(const Reading& a, const Reading& b)
{
    return detail::compare(a, b, detail::Op::Less);
}
[[gnu::always_inline]] inline bool greaterThan(const Reading& a, const Reading& b)
{
    return detail::compare(a, b, detail::Op::Greater);
}
[[gnu::always_inline]] inline bool equalTo(const Reading& a, const Reading& b)
{
    return detail::compare(a, b, detail::Op::Equal);
}
[[gnu::always_inline]] inline bool atMost(const Reading& a, const Reading& b)
{
    return detail::compare(a, b, detail::Op::AtMost);
}
[[gnu::always_inline]] inline bool atLeast(const Reading& a, const Reading& b)
{
    return detail::compare(a, b, detail::Op::AtLeast);
}
// Against zero, as the rules mostly compare with a number: no number but
// zero itself is the same decimal as zero, so a plain number compares as
// it stands (infinities and NaN included).
[[gnu::always_inline]] inline bool lessThan(const Reading& a, double b)
{
    if (b == 0 && a.isNumber())
        return a.value() < 0;
    return lessThan(a, Reading::number(b));
}
[[gnu::always_inline]] inline bool greaterThan(const Reading& a, double b)
{
    if (b == 0 && a.isNumber())
        return a.value() > 0;
    return greaterThan(a, Reading::number(b));
}
[[gnu::always_inline]] inline bool atMost(const Reading& a, double b)
{
    if (b == 0 && a.isNumber())
        return a.value() <= 0;
    return atMost(a, Reading::number(b));
}
[[gnu::always_inline]] inline bool atLeast(const Reading& a, double b)
{
    if (b == 0 && a.isNumber())
        return a.value() >= 0;
    return atLeast(a, Reading::number(b));
}

// Arithmetic: an empty operand gives an empty result; a marked operand hands
// its mark on (a faulty reading before a met one); an undefined result such
// as ∞/∞ is empty. Plain results lose their binary tail (see cleanDecimal).
// The nearest double to x written with 15 significant digits, so that
// 0.1 * 3 reads 0.3 again; infinities and NaN pass unchanged. A whole
// number below 10^15 is that double already, and so is a number below 10^5
// of whole 1024ths (2.875, 0.625): t / 1024 is t × 5^10 / 10^10, a decimal
// of under 15 digits.
[[gnu::always_inline]] inline double cleanDecimal(double x)
{
    const double a = std::fabs(x);
    if (a < 1e15 && double(static_cast<long long>(x)) == x)
        return x;
    if (a < 1e5 && double(static_cast<long long>(x * 1024)) == x * 1024)
        return x;
    return ShownDecimal(x);
}

namespace detail
{
    // The operators where an operand is no plain number or the result no finite one.
    Reading addMarked(const Reading& a, const Reading& b);
    Reading subtractMarked(const Reading& a, const Reading& b);
    Reading multiplyMarked(const Reading& a, const Reading& b);
    Reading divideMarked(const Reading& a, const Reading& b);
} // namespace detail

// Two plain numbers with a finite result, as most are, without a call
// where the rules reckon.
[[gnu::always_inline]] inline Reading operator+(const Reading& a, const Reading& b)
{
    if (a.isNumber() && b.isNumber())
        if (const double r = a.value() + b.value(); std::isfinite(r))
            return Reading::number(cleanDecimal(r));
    return detail::addMarked(a, b);
}
[[gnu::always_inline]] inline Reading operator-(const Reading& a, const Reading& b)
{
    if (a.isNumber() && b.isNumber())
        if (const double r = a.value() - b.value(); std::isfinite(r))
            return Reading::number(cleanDecimal(r));
    return detail::subtractMarked(a, b);
}
[[gnu::always_inline]] inline Reading operator*(const Reading& a, const Reading& b)
{
    if (a.isNumber() && b.isNumber())
        if (const double r = a.value() * b.value(); std::isfinite(r))
            return Reading::number(cleanDecimal(r));
    return detail::multiplyMarked(a, b);
}
[[gnu::always_inline]] inline Reading operator/(const Reading& a, const Reading& b)
{
    if (a.isNumber() && b.isNumber())
        if (const double r = a.value() / b.value(); std::isfinite(r))
            return Reading::number(cleanDecimal(r));
    return detail::divideMarked(a, b);
}

// RoundDecimals of a plain number; markers and empty pass unchanged.
inline Reading roundDecimals(const Reading& r, int decimals, int significant = 0)
{
    return r.isNumber() ? Reading::number(RoundDecimals(r.value(), decimals, significant)) : r;
}

// roundDecimals(a * b) and roundDecimals(a / b) without cleaning the plain
// result first: RoundDecimals rounds a value's 15-digit decimal, which
// cleanDecimal keeps, so the rounded result is the same.
[[gnu::always_inline]] inline Reading roundedProduct(
    const Reading& a, const Reading& b, int decimals, int significant = 0)
{
    if (a.isNumber() && b.isNumber())
        if (const double r = a.value() * b.value(); std::isfinite(r))
            return Reading::number(RoundDecimals(r, decimals, significant));
    return roundDecimals(detail::multiplyMarked(a, b), decimals, significant);
}
[[gnu::always_inline]] inline Reading roundedQuotient(
    const Reading& a, const Reading& b, int decimals, int significant = 0)
{
    if (a.isNumber() && b.isNumber())
        if (const double r = a.value() / b.value(); std::isfinite(r))
            return Reading::number(RoundDecimals(r, decimals, significant));
    return roundDecimals(detail::divideMarked(a, b), decimals, significant);
}

} // namespace vorlix::verdicts
