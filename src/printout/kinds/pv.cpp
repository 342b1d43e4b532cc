// Photovoltaic strings.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

// Describes the PV table: nine equally narrow value columns, a circuit column, a result column and
// a legend, joined by Section. Four of the columns pass through a local lambda that keeps zeros
// visible, while the electrical and irradiance columns keep the zero handling their helpers give
// them.
SectionDescriptor PvSection()
{
    // Angles and temperatures are readings: a stored 0 prints "0".
    auto reading = [](const char* name, const char* header, const char* units) {
        ColumnSpec c = Plain(name, 1, header, units);
        // Zero is a real result here: the legend measures azimuth from south, so a string facing
        // due south stores 0, and a blank cell would look like a missing measurement.
        c.hideZeros = false;
        return c;
    };
    // The resistance units are spelled "[MW]" and "[W]" for the Symbol typeface, where W is drawn
    // as the ohm sign. Built with Plain, they would read as megawatts and watts.
    return Section(QStringLiteral("PV"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        {
            reading("Value9", "Azymut", "[°]"),
            reading("Value8", "Kąt", "[°]"),
            reading("Value7", "T<sub>PV</sub>", "[°C]"),
            reading("Value6", "T<sub>O</sub>", "[°C]"),
            SymbolUnitsColumn(
                QStringLiteral("Value5"), 1, QStringLiteral("R<sub>ISO</sub>"), QStringLiteral("[MW]")),
            Plain("Value4", 1, "I<sub>SC</sub>", "[A]"),
            Plain("Value3", 1, "U<sub>OC</sub>", "[V]"),
            Plain("Value2", 1, "I<sub>p</sub>", "[W/m<sup>2</sup>]"),
            SymbolUnitsColumn(
                QStringLiteral("Value1"), 1, QStringLiteral("R<sub>PE</sub>"), QStringLiteral("[W]")),
        },
        QString::fromUtf8(
            "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, R<sub>PE</sub> - ciągłość "
            "przewodów ochronnych szeregu, I<sub>p</sub> - zmierzone nasłonecznienie, U<sub>OC</sub> - "
            "napięcie obwodu otwartego szeregu, I<sub>SC</sub> - prąd zwarciowy danego szeregu, "
            "R<sub>ISO</sub> - rezystancja izolacji modułów PV, T<sub>O</sub> - temperatura otoczenia, "
            "T<sub>PV</sub> - temperatura mudułów, Kąt - kąt nachylenia modułów względem ziemi, Azymut - "
            "orientacja modułów względem południa"));
}

} // namespace vorlix::printout
// untranslated to here
