// Kinds judged by one measured value against its limit, and the
// transformer insulation kind 26 with its absorption ratio.

#include "verdicts/rowcalc.h"

namespace vorlix::verdicts
{

namespace
{

    // Both values present: the verdict of the test; otherwise result is cleared.
    void judgeOrClear(RowCalc& c, const Reading& a, const Reading& b, bool ok)
    {
        if (a.isEmpty() || b.isEmpty())
            c.setResult(QString(QLatin1String("")));
        else
            c.verdict(ok);
    }

    void illuminance(RowCalc& c)
    {
        double ref = 0;
        const bool typed = c.numInto(MeasField::ref1, ref);
        const Reading measured = c.v(1);
        const Reading required = c.v(2);
        // ref1 is the lighting type chosen in the illuminance dialog. Without a
        // required value above zero (no norm chosen) there is nothing to judge.
        const bool requirement = (!typed || ref >= 0) && greaterThan(required, 0);
        if (!requirement) {
            c.setResult(QString(QLatin1String("")));
            return;
        }
        if (measured.isEmpty() || required.isEmpty())
            c.verdict(false);
        else
            c.verdict(atLeast(measured, required));
    }

} // namespace

void ruleSingleComparison(RowCalc& c)
{
    if (c.isRemark())
        return;
    double kind = 0;
    c.numInto(MeasField::type_id, kind);
    switch (static_cast<int>(kind)) {
    case 8:
        illuminance(c);
        break;
    case 12: {
        const Reading re = c.v(7);
        c.verdict(atMost(c.v(5), 500) && lessThan(re, c.v(4)) && atLeast(re, 0));
        break;
    }
    case 14:
        c.verdict(atMost(c.v(1), c.v(4)));
        break;
    case 17:
    case 37:
        c.verdict(atMost(c.v(1), c.v(2)));
        break;
    case 20:
        c.verdict(atLeast(c.v(1), c.v(11)));
        break;
    case 21: {
        const Reading r = c.v(1);
        c.verdict(atLeast(r, c.v(10)) && atMost(r, c.v(11)));
        break;
    }
    case 23: {
        const Reading leakage = c.v(3);
        const Reading permitted = c.v(4);
        if (leakage.isPresent() && permitted.isPresent())
            c.verdict(atMost(leakage, permitted));
        break;
    }
    case 24:
    case 25: {
        const Reading measured = c.v(1);
        const Reading required = c.v(2);
        judgeOrClear(c, measured, required, atLeast(measured, required));
        break;
    }
    case 32: {
        const Reading measured = c.v(1);
        const Reading permitted = c.v(2);
        judgeOrClear(c, measured, permitted, atMost(measured, permitted));
        break;
    }
    case 33: {
        const Reading leakage = c.v(3);
        const Reading permitted = c.v(4);
        judgeOrClear(c, leakage, permitted, atMost(leakage, permitted));
        break;
    }
    default:
        break;
    }
}

void ruleTransformerInsulation(RowCalc& c)
{
    // No remark test: the verdict replaces "Uwagi" too.
    const Reading r15 = c.v(2);
    const Reading r60 = c.v(3);
    if (r15.isEmpty() || r60.isEmpty())
        return;
    Reading ratio = c.v(4);
    if (!(r15.isNumber() && r15.value() == 0)) {
        // ∞/∞ has no ratio: value4 is cleared and the ratio test fails.
        ratio = roundedQuotient(r60, r15, 2);
        c.write(4, ratio);
    }
    c.verdict(greaterThan(r15, 1) && greaterThan(r60, 1) && greaterThan(ratio, c.v(5)));
}

} // namespace vorlix::verdicts
