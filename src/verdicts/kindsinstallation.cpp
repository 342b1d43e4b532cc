// Insulation of circuits (2, 3), RCDs (5), earthing resistance (6) and
// cable insulation (7).

#include "verdicts/rowcalc.h"

namespace vorlix::verdicts
{

namespace
{

    struct BreakTimes {
        double twice, fiveTimes; // ms
    };
    constexpr BreakTimes GeneralType { 150, 40 };
    constexpr BreakTimes SelectiveType { 200, 150 };

    bool judgedByMultiple(double multiple)
    {
        return multiple == 0.5 || multiple == 2 || multiple == 5;
    }

    // Permissible insulation resistance per kilometre by material [MΩ].
    double permissibleCableResistance(const QString& material)
    {
        if (material == QLatin1String("Gumowa"))
            return 75;
        if (material == QLatin1String("Polietylenowa") || material == QLatin1String("Bezhalogenowa"))
            return 100;
        return 20;
    }

    struct TemperatureCurve {
        const char* material;
        double atMost4;
        double below20[4]; // a3, a2, a1, a0
        double above20[4];
        double above28;
    };

    // The polynomials are used with exactly these digits; they meet the
    // constants at 4, 20 and 28 °C only approximately.
    const TemperatureCurve Curves[] = {
        { "Gumowa", 0.47,
            { 1.00465313028732e-05, 0.00045549311095008, 0.0172032874063319, 0.394111675126907 },
            { 0.000729166666634227, -0.0518749999976466, 1.26583333327692, -9.39999999955346 }, 1.38 },
        { "Papierowa", 0.21,
            { 0.000240323604060863, -0.00574729574570761, 0.0681529489968378, 0.0117766497462525 },
            { -0.00317708333321388, 0.240312499991329, -5.80541666645867, 46.3999999983528 }, 2.51 },
        { "Polwinitowa", 0.11,
            { 2.63060490693497e-05, 0.00237766648537673, -0.0144861916848045, 0.130634517766522 },
            { 0.0022656250000453, -0.149843750003285, 3.50687500007873, -27.325000000623 }, 3.125 },
    };

    double polynomial(const double (&a)[4], double t)
    {
        return a[0] * t * t * t + a[1] * t * t + a[2] * t + a[3];
    }

} // namespace

// The temperature coefficient of an insulation material at t °C.
double cableTemperatureCoefficient(const QString& material, double t)
{
    for (const TemperatureCurve& c : Curves) {
        if (material != QLatin1String(c.material))
            continue;
        if (t <= 4)
            return c.atMost4;
        if (t < 20)
            return polynomial(c.below20, t);
        if (t == 20)
            return 1.0;
        if (t <= 28)
            return polynomial(c.above20, t);
        return c.above28;
    }
    return 1.0;
}

void ruleInsulation(RowCalc& c)
{
    if (c.isRemark())
        return;
    const Reading required = c.v(11);
    for (int n = 1; n <= 10; ++n) {
        const Reading r = c.v(n);
        if (r.isPresent() && !atLeast(r, required)) {
            c.verdict(false);
            return;
        }
    }
    c.verdict(true);
}

// A row of an automatic test names the multiple of IΔn it tested at
// (value9) and whether the device stayed on (value10 1). At 2 and 5 IΔn the
// device must trip within the break time of EN 61008-1 / EN 61009-1 for its
// type; at half IΔn it must not trip at all. A row at IΔn, or of a multiple
// we do not know, is judged as one typed by hand.
void ruleRcd(RowCalc& c)
{
    if (c.isRemark())
        return;
    const bool selective = c.numIs(MeasField::value8, 1.0);
    const Reading multiple = c.v(9);
    if (multiple.isNumber() && judgedByMultiple(multiple.value())) {
        const Reading time = c.v(3);
        const bool stayedOn = c.numIs(MeasField::value10, 1.0) || time.kind() == Reading::Kind::Infinite;
        const bool button = c.strIs(MeasField::string2, AnswerYes);
        if (multiple.value() == 0.5) {
            c.verdict(stayedOn && button);
            return;
        }
        const BreakTimes& limits = selective ? SelectiveType : GeneralType;
        const double limit = multiple.value() == 2 ? limits.twice : limits.fiveTimes;
        c.verdict(!stayedOn && time.isNumber() && atMost(time, limit) && button);
        return;
    }
    const double limit = selective ? 500 : 200;
    const Reading rated = c.v(1);
    const Reading tripped = c.v(2);
    c.verdict(atMost(tripped, rated) && atLeast(tripped, rated / Reading::number(2)) && atMost(c.v(3), limit)
        && c.strIs(MeasField::string2, AnswerYes));
}

void ruleEarthing(RowCalc& c)
{
    const Reading corrected = c.v(2) * c.v(1);
    c.write(3, corrected);
    if (c.isRemark())
        return;
    const Reading permitted = c.v(4);
    c.verdict(greaterThan(corrected, 0) && greaterThan(permitted, 0) && atMost(corrected, permitted)
        && !c.strIs(MeasField::string1, AnswerNo));
}

void ruleCable(RowCalc& c)
{
    double felv = 0;
    const bool control = c.headInto(HeaderField::kableFELV, felv) && felv != 0;
    const bool continuity = c.strIs(MeasField::string1, AnswerYes);
    if (control) {
        // Control cables compare the measured resistance directly.
        if (c.isRemark())
            return;
        const Reading measured = c.v(3);
        const Reading permitted = c.v(5);
        c.verdict(greaterThan(measured, 0) && greaterThan(permitted, 0) && continuity
            && atLeast(measured, permitted));
        return;
    }

    // The material as the row holds it: all it decides is taken before the row is written.
    QString own;
    const QString& material = c.text(MeasField::string2, own);
    const Reading permitted = Reading::number(permissibleCableResistance(material));
    const Reading length = c.v(1);
    const Reading measured = c.v(3);
    const bool reckoned = greaterThan(length, 0) && greaterThan(measured, 0);
    double k = 1.0;
    if (reckoned && c.headIs(HeaderField::kableTcalc, 1.0)) {
        double t = 0.0;
        c.headInto(HeaderField::meas_temp, t);
        k = cableTemperatureCoefficient(material, t);
    }
    c.write(5, permitted);

    Reading perKm;
    if (reckoned) {
        const int decimals = c.settings.KABLER1kmDecimals;
        if (greaterThan(length, 1000) || c.headIs(HeaderField::kableLcalc, 1.0)) {
            const Reading perMetre = measured / Reading::number(1000);
            // A product rounds as its cleaned decimal does (see roundedProduct):
            // by a k of 1 the product by the length is rounded as it stands.
            perKm = k == 1.0 ? roundedProduct(perMetre, length, decimals, 4)
                             : roundedProduct(Reading::number(k), perMetre * length, decimals, 4);
        } else {
            perKm = roundedProduct(Reading::number(k), measured, decimals, 4);
        }
    }
    c.write(4, perKm);

    if (c.isRemark())
        return;
    c.verdict(greaterThan(perKm, 0) && greaterThan(permitted, 0) && continuity && atLeast(perKm, permitted));
}

} // namespace vorlix::verdicts
