/*
 * Takes the readings that the inline paths of the header hand on: stored values outside [0,
 * 1E100), comparisons where a side is no plain number, and arithmetic with a marked or empty
 * operand or a result that is not finite. fromStoredMarked turns marker codes into kinds;
 * comparison and arithmetic then settle the kinds in a fixed order before they use a number.
 */
#include "verdicts/reading.h"

#include <algorithm>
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

    // An infinite reading holds its code -4 as value, which would rank below zero if it were used
    // as it stands.
    double asDouble(const Reading& r)
    {
        return r.kind() == Reading::Kind::Infinite ? std::numeric_limits<double>::infinity() : r.value();
    }

    template <typename Op> Reading arith(const Reading& a, const Reading& b, Op op)
    {
        // Empty is tested before the marks, so empty plus faulty is empty, whereas in
        // compareMarked the fault decides first.
        if (a.isEmpty() || b.isEmpty())
            return Reading::empty();
        if (const Reading* m = markOf(a, b, Reading::Kind::Fault))
            return *m;
        if (const Reading* m = markOf(a, b, Reading::Kind::Meets))
            return *m;
        const double r = op(asDouble(a), asDouble(b));
        // 5 - ∞ gives minus infinity, which has no kind of its own, and ∞ - ∞ gives NaN.
        if (std::isnan(r) || r == -std::numeric_limits<double>::infinity())
            return Reading::empty();
        // Also reached from plain numbers: 1 / 0, or 1E200 * 1E200, which overflows.
        if (std::isinf(r))
            return Reading::fromStored(MarkInfinite);
        return Reading::number(cleanDecimal(r));
    }

} // namespace

bool detail::compareMarked(const Reading& a, const Reading& b, Op op)
{
    // A faulty reading fails every test, also against an empty limit.
    if (a.isFault() || b.isFault())
        return false;
    if (a.isEmpty() || b.isEmpty()) {
        // Two empty readings also count as equal; with one side empty, Equal fails.
        if (a.isEmpty() && b.isEmpty())
            return op != Op::Less && op != Op::Greater;
        return op == Op::AtMost || op == Op::AtLeast;
    }
    if (a.kind() == Reading::Kind::Meets || b.kind() == Reading::Kind::Meets)
        return true;
    return compareValues(asDouble(a), asDouble(b), op);
}

Reading Reading::fromStoredMarked(double v)
{
    if (std::isnan(v))
        return {};
    if (v < 0 && v >= -4.5) {
        // Both codes become a fault, but each is kept so that toStored writes back the same one.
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
    // Negative values between the codes, such as -2.5, end here as plain numbers.
    return number(v);
}

Reading detail::addMarked(const Reading& a, const Reading& b)
{
    return arith(a, b, [](double x, double y) { return x + y; });
}
Reading detail::subtractMarked(const Reading& a, const Reading& b)
{
    return arith(a, b, [](double x, double y) { return x - y; });
}
Reading detail::multiplyMarked(const Reading& a, const Reading& b)
{
    return arith(a, b, [](double x, double y) { return x * y; });
}
Reading detail::divideMarked(const Reading& a, const Reading& b)
{
    return arith(a, b, [](double x, double y) { return x / y; });
}

} // namespace vorlix::verdicts
