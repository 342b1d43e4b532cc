// Kinds whose required values follow from the disconnection current Ia of
// the circuit's protective device: 4 (SWZ), 31 (SWZL) and 11 (POCHR).

#include "verdicts/protectioncatalogue.h"
#include "verdicts/rowcalc.h"

namespace vorlix::verdicts
{

namespace
{

    const QString NotTested = QStringLiteral("Nie badano");

    // Ia for the row's device by its rating in (value1) and time (value6),
    // or 0 when one of them is not a plain number. Inlined: its frame would
    // cost more than what it does.
    [[gnu::always_inline]] inline double deviceCurrent(
        RowCalc& c, double ref, bool isRcd, const Reading& multiplier, const Reading& in, const Reading& time)
    {
        if (!in.isNumber() || !time.isNumber())
            return 0.0;
        return c.engine.DisconnectionCurrent(static_cast<int>(ref), isRcd,
            multiplier.isNumber() ? multiplier.value() : 1.0, time.value(), in.value());
    }

    // earth_kr of the header; an empty one becomes 1.0 first. Inlined, as
    // deviceCurrent.
    [[gnu::always_inline]] inline Reading earthCoefficient(RowCalc& c)
    {
        if (double kr = 0; c.headInto(HeaderField::earth_kr, kr))
            return Reading::number(kr);
        if (!c.setEarthKr(1.0))
            throw CalcFailure {};
        return Reading::number(1.0);
    }

    // Links the description in string1 to the catalogue: a text typed by hand
    // or marked with "?" gets the device's id and type once it matches one
    // exactly, and keeps the "?" while it matches none.
    void linkDeviceByDescription(RowCalc& c)
    {
        // A text the row holds in place is read without a copy, and written
        // back unchanged would be no write.
        QString own;
        const QString& held = c.text(MeasField::string1, own);
        const bool inPlace = &held != &own;
        if (held.isEmpty()) {
            c.writeField(MeasField::ref1, QVariant());
            return;
        }
        // An unlinked text counts as marked; only a marked one is copied to lose its "?".
        const bool marked = held.back() == QLatin1Char('?');
        if (double ref = 0; !marked && c.numInto(MeasField::ref1, ref))
            return;
        if (marked)
            own = held.chopped(1);
        const QString& s = marked ? own : held;
        ProtectionCatalogue* catalogue = c.engine.catalogue();
        const auto device = catalogue ? catalogue->findByDescription(s) : std::nullopt;
        if (device) {
            c.writeWhole(MeasField::ref1, device->id);
            c.writeWhole(MeasField::vinteger1, device->type);
            if (marked || !inPlace)
                c.writeField(MeasField::string1, s);
        } else if (!marked || !inPlace) {
            // A text in place that matches none keeps its "?" as it is, without a copy made to compare.
            c.writeField(MeasField::string1, QString(s + QLatin1Char('?')));
        }
    }

    // value4 := wspwk x value5 / value2 unless typed by hand (vinteger2 1),
    // from ia and u as value2 and value5 read now. Inlined, as deviceCurrent.
    [[gnu::always_inline]] inline void requiredFromVoltage(RowCalc& c, const Reading& ia, const Reading& u)
    {
        if (ia.isEmpty() || u.isEmpty() || c.numIs(MeasField::vinteger2, 1.0))
            return;
        if (greaterThan(ia, 0)) {
            c.write(4,
                RowCalc::require(
                    roundedQuotient(c.headReading(HeaderField::wspwk) * u, ia, c.settings.SSWZsDecimals)));
        } else {
            c.clear(4);
        }
    }

    // The networks TN (1-3) and TT (4); an empty net_id counts here too.
    void earthedNetwork(RowCalc& c)
    {
        const Reading ia = c.v(2);
        const Reading u = c.v(5);
        if (ia.isEmpty() || u.isEmpty())
            return;
        requiredFromVoltage(c, ia, u);
        const Reading z = c.v(3);
        if (greaterThan(z, 0))
            c.write(7, roundedProduct(z, earthCoefficient(c), c.settings.SSWReDecimals));
        else
            c.clear(7);
    }

    // The IT network: the first earth fault, then value4 and value7.
    void isolatedNetwork(RowCalc& c)
    {
        const Reading current = c.v(8);
        const Reading resistance = c.v(9);
        if (greaterThan(current, 0) && greaterThan(resistance, 0)) {
            const Reading limit = RowCalc::require(
                c.settings.SWZITLeakageMethod == 1 ? c.headReading(HeaderField::voltage_uo) : c.v(5));
            const Reading touch = current * resistance / Reading::number(1000);
            c.writeField(
                MeasField::string2, atMost(touch, limit) ? c.settings.ResultYes : c.settings.ResultNo);
        } else {
            c.writeField(MeasField::string2, NotTested);
        }

        if (!c.numIs(MeasField::vinteger2, 1.0)) {
            const Reading ia = c.v(2);
            if (greaterThan(ia, 0)) {
                const double m = c.headIs(HeaderField::itneutral, 1.0) ? 1.0 : 1.732;
                c.write(4,
                    RowCalc::require(roundedQuotient(c.headReading(HeaderField::wspwk) * Reading::number(m)
                            * c.headReading(HeaderField::voltage_uo),
                        Reading::number(2) * ia, c.settings.SSWZsDecimals)));
            } else {
                c.write(4, Reading::number(0));
            }
        }

        const Reading z = c.v(3);
        if (z.isEmpty())
            c.clear(7);
        else if (z.isFault() || (z.isNumber() && z.value() < 0))
            c.write(7, z); // a flagged reading is carried over as it is
        else if (greaterThan(z, 0))
            c.write(7, roundedProduct(z, earthCoefficient(c), c.settings.SSWReDecimals));
    }

    // Ia from the device into value2 (kinds 4 and 31). Inlined, as deviceCurrent.
    [[gnu::always_inline]] inline void disconnectionCurrentStep(RowCalc& c)
    {
        double ref = 0;
        const bool linked = c.numInto(MeasField::ref1, ref);
        Reading in = c.v(1);
        Reading time = c.v(6);
        if (!linked || in.isEmpty() || time.isEmpty()) {
            c.clear(2);
            return;
        }
        Reading multiplier = c.v(10);
        if (multiplier.isEmpty()) {
            c.writeWithHandler(valueField(10), 1.0); // runs the row once more, nested
            // The readings as the nested run left them.
            multiplier = c.v(10);
            in = c.v(1);
            time = c.v(6);
        }
        double type = 0;
        const bool isRcd = c.numInto(MeasField::vinteger1, type) && type != 0;
        const double ia = deviceCurrent(c, ref, isRcd, multiplier, in, time);
        if (ia > 0)
            c.write(2, Reading::number(ia));
        else
            c.clear(2);
    }

} // namespace

void ruleDisconnection(RowCalc& c)
{
    linkDeviceByDescription(c);
    disconnectionCurrentStep(c);

    double net = 0;
    const bool netKnown = c.headInto(HeaderField::net_id, net);
    if (!netKnown || net <= 4)
        earthedNetwork(c);
    else
        isolatedNetwork(c);

    if (c.isRemark() || !netKnown || net < 1 || net > 5)
        return;
    const Reading z = c.v(3);
    const Reading limit = c.v(4);
    bool ok = greaterThan(c.v(1), 0) && greaterThan(c.v(2), 0) && greaterThan(z, 0);
    if (net < 4)
        ok = ok && atMost(z, limit);
    else
        ok = ok && atMost(c.v(7), limit) && (net == 4 || c.strIs(MeasField::string2, c.settings.ResultYes));
    c.verdict(ok);
}

void ruleLineImpedance(RowCalc& c)
{
    disconnectionCurrentStep(c);
    requiredFromVoltage(c, c.v(2), c.v(5));

    // No remark test: the verdict replaces "Uwagi" too.
    const Reading limit = c.v(4);
    const Reading loops[] = { c.v(7), c.v(8), c.v(9) };
    if (limit.isEmpty() || (loops[0].isEmpty() && loops[1].isEmpty() && loops[2].isEmpty())) {
        c.setResult(QStringLiteral("Brak"));
        return;
    }
    bool ok = greaterThan(limit, 0);
    for (const Reading& z : loops)
        if (z.isPresent())
            ok = ok && greaterThan(z, 0) && atMost(z, limit);
    c.verdict(ok);
}

void ruleConductorContinuity(RowCalc& c)
{
    double ref = 0;
    const bool linked = c.numInto(MeasField::ref1, ref);
    const Reading in = c.v(1);
    const Reading time = c.v(6);
    if (linked && in.isPresent() && time.isPresent()) {
        double type = 0;
        const bool residual = c.numInto(MeasField::vinteger1, type) && type != 0;
        const double ia = deviceCurrent(c, ref, residual, Reading::number(residual ? 1.0 : 0.0), in, time);
        if (ia > 0)
            c.write(2, Reading::number(ia));
        else
            c.clear(2);
    }

    const Reading ia = c.v(2);
    if (ia.isPresent() && !equalTo(ia, Reading::number(0))) {
        if (double manual = 0; c.numInto(MeasField::vinteger2, manual) && manual != 1) {
            c.write(5, RowCalc::require(roundedQuotient(c.v(3), ia, c.settings.SSWZsDecimals)));
        }
    }

    if (c.isRemark())
        return;
    c.verdict(atLeast(c.v(5), c.v(4)));
}

} // namespace vorlix::verdicts
