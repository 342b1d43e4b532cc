// Cable lines: power cables, and signal cables of FELV protocols.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

namespace
{


    // formatted is false for the required value and true for the measured and per-kilometre ones,
    // which go through the ohm formatter with 1000000 ohms to the megaohm.
    ColumnSpec megaohms(const char* name, double width, const char* header, bool formatted)
    {
        ColumnSpec c
            = SymbolUnitsColumn(QLatin1String(name), width, QLatin1String(header), QStringLiteral("[MW]"));
        return formatted ? WithFormat(c, Ohm, 1000000) : c;
    }

    ColumnSpec text(const char* name, double width, const char* header, const char* units)
    {
        return FieldColumn(QLatin1String(name), width, QString::fromUtf8(header), QString::fromUtf8(units));
    }

    // Both cable tables share this body so that common columns stay alike. With felv the
    // per-kilometre resistance and the length drop out and the signal address joins at the left
    // end. Pushes run from the verdict leftwards, so each condition must stay at its place in the
    // sequence.
    SectionDescriptor cableSection(const QString& prefix, bool felv)
    {
        std::vector<ColumnSpec> rest { megaohms("Value5", 1.2, "R<sub>w</sub>", false) };
        if (!felv)
            rest.push_back(megaohms("Value4", 1.2, "R<sub>1km</sub>", true));
        rest.push_back(megaohms("Value3", 1.4, "R<sub>z</sub>", true));
        rest.push_back(text("Value2", 1.4, "Przekrój", "S[mm<sup>2</sup>]"));
        if (!felv)
            rest.push_back(text("Value1", 1.4, "Długość", "L[m]"));
        // The blank units given to text() are replaced afterwards, because FieldColumn can set
        // only a literal caption and this cell needs the yes/no one.
        rest.push_back(WithUnits(text("String1", 1.4, "Ciągłość", ""), Caption::yesNo(true)));
        rest.push_back(text("String2", 2.3, "Rodzaj izolacji", ""));
        if (felv)
            rest.push_back(text("String3", 2.3, "Adres sygnału", ""));
        // The circuit title is one phrase over two cells: the header ends in a comma and the units
        // cell carries on.
        return Section(prefix,
            CircuitColumn(QStringLiteral("Oznaczenie kabla,"), QString::fromUtf8("żyły lub powłoki")),
            ResultColumn(), std::move(rest),
            QString::fromUtf8(
                "<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, L - "
                "długość, S - przekrój, R<sub>z</sub> - rezystancja zmierzona, R<sub>1km</sub> - "
                "rezystancja przeliczona na 1 km oraz z uwzględnieniem temperatury, Rw - "
                "rezystancja wymagana."));
    }

} // namespace

SectionDescriptor KableSection()
{
    return cableSection(QStringLiteral("KABLE"), false);
}

SectionDescriptor KablesterSection()
{
    return cableSection(QStringLiteral("KABLESTER"), true);
}

} // namespace vorlix::printout
// untranslated to here
