// The fields of the older Metrel models' result frames, type by type, in the
// order the frames carry them. The decode stops after the last entry.

#include "meters/metreldecode.h"

#include <QLocale>

#include <algorithm>

namespace vorlix::metrel
{

namespace
{

    using R = RecordMetrel;

    LayoutField V(const char* label, double R::*target)
    {
        return { FieldKind::Value, label, target };
    }
    LayoutField ReadOnly(const char* label)
    {
        return { FieldKind::ReadOnly, label };
    }
    LayoutField Skip()
    {
        return { FieldKind::Skip };
    }
    LayoutField Fixed(double R::*target, double value)
    {
        return { FieldKind::Fixed, nullptr, target, nullptr, 0, value };
    }
    LayoutField Kind(FieldKind kind, const char* label = nullptr)
    {
        return { kind, label };
    }
    LayoutField Line(const char* label, double R::*target, int quantity, double R::*also = nullptr)
    {
        return { FieldKind::LineVoltage, label, target, also, quantity };
    }

    const LayoutField Multiplier = Kind(FieldKind::Multiplier);
    const LayoutField RcdFirst = Kind(FieldKind::RcdTypeFirst, "RCD Typ");
    const LayoutField RcdSecond = Kind(FieldKind::RcdTypeSecond, "RCD Typ");

    std::vector<OlderLayout> insulationByVoltage()
    {
        std::vector<OlderLayout> layouts;
        const double volts[] = { 50, 100, 250, 500, 1000 };
        for (int i = 0; i < 5; ++i)
            layouts.push_back(
                { { 317 + i }, { Fixed(&R::Uiso, volts[i]), V("Riso", &R::Riso), V("Umiso", &R::Umiso) } });
        return layouts;
    }

} // namespace

const OlderFamily& GroupFamily()
{
    static const OlderFamily family = [] {
        OlderFamily f;
        f.layouts = {
            { { 201 }, { V("ro", &R::Rho), V("Rc", &R::Rc), V("Rp", &R::Rp), V("a", &R::ProbeSpacing) } },
            { { 202, 203, 204 }, { V("Re", &R::Re), V("Rc", &R::Rc), V("Rp", &R::Rp) } },
            { { 207 }, { V("I", &R::I) } },
            { { 301, 302 }, { V("Zs", &R::Zs), V("Ik", &R::Ik), Skip(), Skip() } },
            { { 303 }, { V("RL", &R::Zs) } },
            { { 304 }, { Kind(FieldKind::PhaseTextFrom3) } },
            { { 338, 355 }, { V("R", &R::R) } },
            { { 372 }, { V("U", &R::U), V("F", &R::Freq) } },
            { { 401, 402 }, { V("Rs", &R::Rs), V("Ik", &R::Ik) } },
            { { 403 }, { V("U L-PE", &R::U), V("F", &R::Freq) } },
            { { 404 }, { V("U L-N", &R::U), V("F", &R::Freq) } },
            { { 405 }, { V("Rs", &R::Rs), V("Ud", &R::Ud), V("Idn", &R::Idn), ReadOnly("Udlimit") } },
            { { 408 },
                { V("td", &R::td), V("Ud", &R::Ud), V("Idn", &R::Idn), Skip(), Multiplier,
                    V("Faza", &R::Phase), RcdFirst, RcdSecond, ReadOnly("UdLimit") } },
            { { 416 },
                { V("Id", &R::Id), V("Ud", &R::Ud), V("td", &R::td), V("Idn", &R::Idn), V("Faza", &R::Phase),
                    RcdFirst, RcdSecond, ReadOnly("UdLimit") } },
            { { 424 }, { V("Ud", &R::Ud), V("Rs", &R::Rs), V("Idn", &R::Idn), RcdFirst, RcdSecond } },
        };
        for (OlderLayout& l : insulationByVoltage())
            f.layouts.push_back(l);
        f.multipliers = { { "x 1/2", 0.5 }, { "x 1", 1 }, { "x 5", 5 } };
        return f;
    }();
    return family;
}

const OlderFamily& PositionFamily()
{
    static const OlderFamily family {
        {
            { { 2, 36 }, { V("R", &R::R), V("R+", &R::RPlus), V("R-", &R::RMinus) } },
            { { 6 }, { V("Ud", &R::Ud), V("Rs", &R::Rs), ReadOnly("UdLimit"), V("Idn", &R::Idn), RcdFirst } },
            { { 7 },
                { V("td", &R::td), V("Ud", &R::Ud), Skip(), V("Idn", &R::Idn), Skip(), Multiplier,
                    V("Faza", &R::Phase), RcdFirst } },
            { { 8 },
                { V("Id", &R::Id), V("Ud", &R::Ud), V("td", &R::td), Skip(), V("Idn", &R::Idn),
                    V("Faza", &R::Phase), RcdFirst } },
            { { 9 }, { V("td", &R::td), V("Ud", &R::Ud), V("Idn", &R::Idn), RcdFirst } },
            { { 11, 43 }, { V("Re", &R::Re), V("Rc", &R::Rc), V("Rp", &R::Rp) } },
            { { 12 }, { V("Re", &R::Re), V("Rall", &R::Rall), V("Rc", &R::Rc), V("Rp", &R::Rp) } },
            { { 13 }, { V("Re", &R::Re) } },
            { { 14 }, { V("ro", &R::Rho), V("Rc", &R::Rc), V("Rp", &R::Rp) } },
            { { 20 }, { V("U", &R::U), Skip(), Skip() } },
            { { 21, 22 }, { V("I", &R::I) } },
            { { 23 },
                { V("U", &R::U), V("THD", &R::THD), Skip(), Skip(), Skip(), Skip(), Skip(), Skip(), Skip(),
                    Skip(), Skip(), Skip(), Skip() } },
            { { 24 },
                { V("I", &R::I), V("THD", &R::THD), Skip(), Skip(), Skip(), Skip(), Skip(), Skip(), Skip(),
                    Skip(), Skip(), Skip(), Skip() } },
            { { 27 }, { V("Rs", &R::Rs), V("Ik", &R::Ik) } },
            { { 28, 29 }, { V("Zs", &R::Zs), V("Ik", &R::Ik), Skip(), Skip(), V("Faza", &R::Phase) } },
            { { 30 }, { V("Zs", &R::Zs), V("Ik", &R::Ik), Skip(), Skip() } },
            { { 33 },
                { Skip(), Kind(FieldKind::PhaseText), Line("U12", &R::U12, 17, &R::U),
                    Line("U23", &R::U23, 18), Line("U31", &R::U31, 19) } },
            { { 40, 41, 42 }, { V("Riso", &R::Riso), V("Umiso", &R::Umiso), V("Uiso", &R::Uiso) } },
        },
        { { "x1/2", 0.5 }, { "x1", 1 }, { "x5", 5 } },
    };
    return family;
}

const OlderLayout* FindLayout(const OlderFamily& family, int type)
{
    for (const OlderLayout& layout : family.layouts)
        if (std::find(layout.types.begin(), layout.types.end(), type) != layout.types.end())
            return &layout;
    return nullptr;
}

QString NumberText(double value)
{
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace vorlix::metrel
