// Illuminance, emergency lighting time and road luminance. Group rows print
// through the shared group band, whose cells line up with these widths.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

namespace
{

    ColumnSpec circuit()
    {
        return CircuitColumn(QString::fromUtf8("Nazwa obwodu lub urządzenia"));
    }

} // namespace

SectionDescriptor OswSection()
{
    return Section(QStringLiteral("OSW"), circuit(), ResultColumn(),
        {
            Plain("Value2", 2, "E<sub>w</sub>", "[lx]"),
            Plain("Value1", 2, "E<sub>z</sub>", "[lx]"),
            Plain("String1", 5, "Rodzaj", "oświetlenia"),
        },
        QString::fromUtf8("<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, "
                          "E<sub>Z</sub> - zmierzona wartość natężenia oświetlenia, E<sub>W</sub> - wymagana "
                          "wartość natężenia oświetlenia, E<sub>śr</sub> - średnia wartość natężenia "
                          "oświetlenia."));
}

SectionDescriptor OswtSection()
{
    SectionDescriptor d = Section(QStringLiteral("OSWT"), circuit(), ResultColumn(),
        {
            Plain("Value2", 2, "t<sub>w</sub>", "[min]"),
            Plain("Value1", 2, "t", "[min]"),
        },
        QString::fromUtf8("<b>Oznaczenia:</b> lp - liczba porządkowa, t - zmierzony czas działania lampy, "
                          "tw - wymagany czas działania lampy. Ocena pomiaru - ocena jest pozytywna jeżeli "
                          "wartość zmierzonego czasu jest równa lub większa od wymaganej wartości."));
    d.footKey.clear(); // no custom foot of its own
    return d;
}

SectionDescriptor OswlSection()
{
    SectionDescriptor d = Section(QStringLiteral("OSWL"), circuit(), ResultColumn(),
        {
            Plain("Value1", 2, "L", "[cd/m<sup>2</sup>]"),
        },
        QString::fromUtf8("<b>Oznaczenia:</b> lp - liczba porządkowa, L - zmierzona wartość luminancji, "
                          "Lw - wymagany wartość luminancji, U - obliczona wartość równomierności, Uw - "
                          "wymagana wartość równomierności. Ocena pomiaru - ocena jest pozytywna jeżeli "
                          "wartość zmierzonej luminancji jest większa lub równa od wartości wymaganej, oraz "
                          "obliczona wartość równomierności jest większa lub równa od wartości wymaganej."));
    d.footKey.clear(); // no custom foot of its own
    return d;
}

} // namespace vorlix::printout
// untranslated to here
