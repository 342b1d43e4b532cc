#include "verdicts/reading.h"

#include "shell/utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vorlix::verdicts
{

namespace
{

    // Codes travel through text and SQL floats; a marker is its code to 12 digits.
    bool isCode(double v, double code)
    {
        return v == code || std::fabs(v - code) <= std::fabs(code) * 1e-12;
    }

    // Marks rank for arithmetic: a faulty operand wins over a met one.
    const Reading* markOf(const Reading& a, const Reading& b, Reading::Kind k)
    {
        if (a.kind() == k)
            return &a;
        if (b.kind() == k)
            return &b;
        return nullptr;
    }

    double asDouble(const Reading& r)
    {
        return r.kind() == Reading::Kind::Infinite ? std::numeric_limits<double>::infinity() : r.value();
    }

    template <typename Op> Reading arith(const Reading& a, const Reading& b, Op op)
    {
        if (a.isEmpty() || b.isEmpty())
            return Reading::empty();
        if (const Reading* m = markOf(a, b, Reading::Kind::Fault))
            return *m;
        if (const Reading* m = markOf(a, b, Reading::Kind::Meets))
            return *m;
        const double r = op(asDouble(a), asDouble(b));
        if (std::isnan(r) || r == -std::numeric_limits<double>::infinity())
            return Reading::empty();
        if (std::isinf(r))
            return Reading::fromStored(MarkInfinite);
        return Reading::number(cleanDecimal(r));
    }

    // Equal but for a binary tail of a few units in the last place, as
    // 0.1 + 0.2 and 0.3: the same number to the user, so the same to a verdict.
    bool sameDecimal(double x, double y)
    {
        if (x == y)
            return true;
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        return std::fabs(x - y)
            <= 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(x), std::fabs(y));
    }

    enum class Op { Less, Greater, Equal, AtMost, AtLeast };

    bool compare(const Reading& a, const Reading& b, Op op)
    {
        // A faulty reading fails every test, also against an empty limit.
        if (a.isFault() || b.isFault())
            return false;
        if (a.isEmpty() || b.isEmpty()) {
            if (a.isEmpty() && b.isEmpty())
                return op != Op::Less && op != Op::Greater;
            return op == Op::AtMost || op == Op::AtLeast;
        }
        if (a.kind() == Reading::Kind::Meets || b.kind() == Reading::Kind::Meets)
            return true;
        const double x = asDouble(a);
        const double y = asDouble(b);
        const bool same = sameDecimal(x, y);
        switch (op) {
        case Op::Less:
            return !same && x < y;
        case Op::Greater:
            return !same && x > y;
        case Op::Equal:
            return same;
        case Op::AtMost:
            return same || x < y;
        case Op::AtLeast:
            return same || x > y;
        }
        return false;
    }

} // namespace

Reading Reading::fromStored(const std::optional<double>& stored)
{
    if (!stored || std::isnan(*stored))
        return {};
    const double v = *stored;
    if (v < 0 && v >= -4.5) {
        if (isCode(v, MarkFault) || isCode(v, MarkWarning))
            return Reading(Kind::Fault, isCode(v, MarkWarning) ? MarkWarning : MarkFault);
        if (isCode(v, MarkMissing))
            return {};
        if (isCode(v, MarkInfinite))
            return Reading(Kind::Infinite, MarkInfinite);
    } else if (v >= 1E100) {
        if (isCode(v, MarkMeets))
            return Reading(Kind::Meets, MarkMeets);
        if (isCode(v, MarkCorrect))
            return Reading(Kind::Meets, MarkCorrect);
    }
    if (std::isinf(v))
        return v > 0 ? Reading(Kind::Infinite, MarkInfinite) : Reading();
    return number(v);
}

std::optional<double> Reading::toStored() const
{
    if (m_kind == Kind::Empty)
        return std::nullopt;
    return m_value;
}

bool lessThan(const Reading& a, const Reading& b)
{
    return compare(a, b, Op::Less);
}
bool greaterThan(const Reading& a, const Reading& b)
{
    return compare(a, b, Op::Greater);
}
bool equalTo(const Reading& a, const Reading& b)
{
    return compare(a, b, Op::Equal);
}
bool atMost(const Reading& a, const Reading& b)
{
    return compare(a, b, Op::AtMost);
}
bool atLeast(const Reading& a, const Reading& b)
{
    return compare(a, b, Op::AtLeast);
}

Reading operator+(const Reading& a, const Reading& b)
{
    return arith(a, b, [](double x, double y) { return x + y; });
}
Reading operator-(const Reading& a, const Reading& b)
{
    return arith(a, b, [](double x, double y) { return x - y; });
}
Reading operator*(const Reading& a, const Reading& b)
{
    return arith(a, b, [](double x, double y) { return x * y; });
}
Reading operator/(const Reading& a, const Reading& b)
{
    return arith(a, b, [](double x, double y) { return x / y; });
}

double cleanDecimal(double x)
{
    return ShownDecimal(x);
}

Reading roundDecimals(const Reading& r, int decimals, int significant)
{
    if (!r.isNumber())
        return r;
    return Reading::number(RoundDecimals(r.value(), decimals, significant));
}

} // namespace vorlix::verdicts
