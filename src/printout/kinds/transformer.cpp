// Transformer tests: insulation of oil and dry transformers (absorption
// ratio), winding resistance per tap.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

namespace
{

    // Temperatures and taps are readings: a stored 0 prints as "0".
    ColumnSpec reading(const char* name, const char* header, const char* units)
    {
        ColumnSpec c
            = FieldColumn(QLatin1String(name), 2, QString::fromUtf8(header), QString::fromUtf8(units));
        // Without this a transformer at 0 degrees or a tap numbered 0 would leave an empty cell,
        // as if nothing had been recorded.
        c.hideZeros = false;
        return c;
    }

    // Returns a new vector on each call, so SNTRRI can append its oil temperature column without
    // changing what TRRI gets. A column added here shows up in both tables.
    std::vector<ColumnSpec> absorption()
    {
        // Both ratios are read from stored fields, Value5 for the required one and Value4 for the
        // obtained one; nothing is divided here. For example, 300 after 60 seconds and 200 after
        // 15 belong with a ratio of 1.5.
        return {
            FieldColumn(QStringLiteral("Value5"), 2,
                QStringLiteral("R<sub>60</sub>/R<sub>15</sub><sub>w</sub>"), QStringLiteral("[-]")),
            FieldColumn(QStringLiteral("Value4"), 2, QStringLiteral("R<sub>60</sub>/R<sub>15</sub>"),
                QStringLiteral("[-]")),
            SymbolUnitsColumn(
                QStringLiteral("Value3"), 2, QStringLiteral("R<sub>60</sub>"), QStringLiteral("[MW]")),
            SymbolUnitsColumn(
                QStringLiteral("Value2"), 2, QStringLiteral("R<sub>15</sub>"), QStringLiteral("[MW]")),
        };
    }

    // Shared by both insulation tables, so the wording has to hold for oil and dry transformers
    // alike.
    QString absorptionLegend()
    {
        return QString::fromUtf8(
            "<b>Oznaczenia</b>: lp - liczba porządkowa, Uzwojenie - oznaczenie mierzonych uzwojeń, R15 - "
            "zmierzona "
            "wartość rezystancji po 15 sekundach, R60 - zmierzona wartość rezystancji po 60 sekundach, "
            "R15/R60 - "
            "wskaźnik absorpcji, R15/R60w - wymagany wskaźnik absorpcji. Ocena pomiaru - ocena jest "
            "pozytywna "
            "jeżeli wartość obliczonego wskaźnika absorpcji jest większa od dopuszczalnej wartości.");
    }

} // namespace

SectionDescriptor SntrriSection()
{
    // The vector must be complete before the Section call, which moves it away; a column pushed
    // afterwards would not reach the table. Four shared columns and the temperature make five, 10
    // cm in all.
    std::vector<ColumnSpec> rest = absorption();
    rest.push_back(reading("Value1", "Temperatura oleju", "[<sup>o</sup>C]"));
    SectionDescriptor d = Section(QStringLiteral("SNTRRI"), CircuitColumn(QStringLiteral("Nazwa obwodu")),
        ResultColumn(), std::move(rest), absorptionLegend());
    // "Temperatura oleju" takes two lines in its 2 cm.
    d.headerGrows = true;
    return d;
}

SectionDescriptor TrriSection()
{
    // The same four columns as SNTRRI but no temperature, so the listed columns take 8 cm and the
    // header keeps the height Section gives it.
    return Section(QStringLiteral("TRRI"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        absorption(), absorptionLegend());
}

SectionDescriptor SntrruSection()
{
    // A real ohm sign for the number format, while the units below spell it as W for the Symbol
    // typeface. The two spellings are not interchangeable.
    const QString ohm = QString::fromUtf8("Ω");
    std::vector<ColumnSpec> rest;
    // Three resistance readings share the header R and differ just in the field they show. The
    // names run downwards, Value5 to Value3, and the pushes keep that order, so temperature and
    // tap follow as Value2 and Value1.
    for (const char* name : { "Value5", "Value4", "Value3" })
        rest.push_back(WithFormat(
            SymbolUnitsColumn(QLatin1String(name), 2, QStringLiteral("R"), QStringLiteral("[W]")), ohm, 1));
    rest.push_back(reading("Value2", "Temperatura", "[<sup>o</sup>C]"));
    rest.push_back(reading("Value1", "Zaczep", "[-]"));
    return Section(QStringLiteral("SNTRRU"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        std::move(rest),
        QString::fromUtf8("<b>Oznaczenia</b>: lp - liczba porządkowa, Uzwojenie - oznaczenie mierzonych "
                          "uzwojeń, Zaczep - numer "
                          "mierzonego zaczepu, R - zmierzona wartość rezystancji uzwojenia. Ocena pomiaru - "
                          "ocena jest pozytywna "
                          "jeżeli wartości zmierzonych rezystancji są mniejsze od wartości dopuszczonej."));
}

} // namespace vorlix::printout
// untranslated to here
