// Insulation resistance: TN-C and TN-S circuits, power equipment, shorted
// conductors, floors and walls. Values are stored in megaohms.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

namespace
{


    // Attaches no value format; callers that want the ohm formatter wrap the result in WithFormat.
    // The "M" and "W" both rely on the Symbol units style, so a real omega does not belong in this
    // caption.
    ColumnSpec megaohms(const QString& name, double width, const QString& header)
    {
        return SymbolUnitsColumn(name, width, header, QStringLiteral("[MW]"));
    }

    // A measured column whose unit follows IZOMeterUnit: megaohms shown
    // through the ohm formatter, or gigaohms (the stored value / 1000).
    void measured(std::vector<ColumnSpec>& out, const QString& name, double width, const QString& header)
    {
        // Both variants are pushed under one name, and their conditions are exact opposites, so
        // one of them holds whatever IZOMeterUnit is. Changing one condition alone could leave the
        // field with two columns or none. The omega is typed as a letter because FieldColumn keeps
        // the ordinary units face.
        out.push_back(
            When(WithFormat(FieldColumn(name, width, header, QString::fromUtf8("[MΩ]")), Ohm, 1000000),
                IzoUnitGiga(false)));
        // The multiplier belongs to its unit text: under Ohm it is the 1000000 ohms in a megaohm,
        // here the 1000 megaohms in a gigaohm. A stored 2500 is 2.5 GΩ.
        out.push_back(When(WithFormat(FieldColumn(name, width, header, QString::fromUtf8("[GΩ]")),
                               QString::fromUtf8("GΩ"), 1000),
            IzoUnitGiga(true)));
    }

    QString sub(const char* index)
    {
        return QStringLiteral("R<sub>%1</sub>").arg(QLatin1String(index));
    }

    // Returns a report expression, not finished text: the brackets make the report choose the
    // title from the protocol's net_id, PE for 5 and PEN for any other value. It works as a header
    // because FieldColumn switches expressions off for the units alone. Both %1 places take the
    // same phase.
    QString conductorTitle(int phase)
    {
        return QStringLiteral(
            "[IIF(<frx_prot_new_view.\"net_id\"> == 5,\"R<sub>L%1-PE</sub>\",\"R<sub>L%1-PEN</sub>\")]")
            .arg(phase);
    }

    // UTF-8 bytes with Polish letters, so users must convert it with fromUtf8. It closes a legend,
    // after text ending in a comma and a space.
    const char* const AtLeastRw
        = "Ocena pomiaru jest pozytywna jeżeli każda zmierzona wartość jest większa lub "
          "równa warości wymaganej R<sub>w</sub>.";

    // Opens the legends of both circuit tables; protective is the conductor word, "PEN" or "PE".
    // The text ends in ", " so that the caller can append its own entries directly.
    QString pairsLegend(const char* protective)
    {
        QString t = QString::fromUtf8(
            "<b>Oznaczenia</b>: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, ");
        const char* const pairs[][2]
            = { { "L1-L2", "L1 i L2" }, { "L2-L3", "L2 i L3" }, { "L3-L1", "L3 i L1" } };
        for (int i = 0; i < 3; ++i)
            t += QString::fromUtf8("R<sub>%1</sub> - rezystancja zmierzona pomiędzy obwodami %2,%3")
                     .arg(QLatin1String(pairs[i][0]), QLatin1String(pairs[i][1]),
                         QLatin1String(i < 2 ? "  " : " "));
        // The first arg replaces both %1 marks with the phase and leaves %2 for the protective
        // conductor: phase 2 with "PEN" gives "L2-PEN" and "L2 i PEN".
        for (int phase = 1; phase <= 3; ++phase)
            t += QString::fromUtf8("R<sub>L%1-%2</sub> - rezystancja zmierzona pomiędzy obwodami L%1 i %2, ")
                     .arg(phase)
                     .arg(QLatin1String(protective));
        return t;
    }

} // namespace

// Printed from the left the row is L1-L2, L2-L3, L3-L1, the three phases to the protective
// conductor, the required value and the verdict, so everything is pushed in reverse.
SectionDescriptor RitncSection()
{
    // The required value has no gigaohm variant: it stays in megaohms even when IZOMeterUnit turns
    // the measured columns to gigaohms.
    std::vector<ColumnSpec> rest { megaohms(QStringLiteral("Value11"), 1.4, sub("W")) };
    // The phases live in Value4 to Value6, hence phase + 3: phase 3 reads Value6 and is pushed
    // first.
    for (int phase = 3; phase >= 1; --phase)
        measured(rest, QStringLiteral("Value%1").arg(phase + 3), 1.4, conductorTitle(phase));
    measured(rest, QStringLiteral("Value3"), 1.4, sub("L3-L1"));
    measured(rest, QStringLiteral("Value2"), 1.4, sub("L2-L3"));
    measured(rest, QStringLiteral("Value1"), 1.4, sub("L1-L2"));
    return Section(QStringLiteral("RITNC"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        std::move(rest),
        pairsLegend("PEN") + QString::fromUtf8("R<sub>w</sub> - rezystancja wymagana, ")
            + QString::fromUtf8(AtLeastRw));
}

// Ten measured fields give twenty column records, plus the limit; after the unit conditions eleven
// remain. At 0.9 cm each they take 9.9 cm, close to the 9.8 cm of the seven 1.4 cm columns in the
// TN-C table.
SectionDescriptor RitnsSection()
{
    std::vector<ColumnSpec> rest { megaohms(QStringLiteral("Value11"), 0.9, sub("W")) };
    // Indexed by field number less one, so the order mirrors the stored fields: Value1 is L1-L2
    // and Value10 is N-PE.
    const char* const titles[]
        = { "L1-L2", "L2-L3", "L3-L1", "L1-PE", "L2-PE", "L3-PE", "L1-N", "L2-N", "L3-N", "N-PE" };
    for (int n = 10; n >= 1; --n)
        measured(rest, QStringLiteral("Value%1").arg(n), 0.9, sub(titles[n - 1]));
    QString legend = pairsLegend("PE");
    for (int phase = 1; phase <= 3; ++phase)
        legend += QString::fromUtf8("R<sub>L%1-N</sub> - rezystancja zmierzona pomiędzy obwodami L%1 i N, ")
                      .arg(phase);
    legend += QString::fromUtf8(
                  "R<sub>N-PE</sub> - rezystancja zmierzona pomiędzy obwodami N i PE, R<sub>w</sub> - "
                  "rezystancja wymagana, ")
        + QString::fromUtf8(AtLeastRw);
    return Section(QStringLiteral("RITNS"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        std::move(rest), legend);
}

// The limit is the eleventh title here, so the loop reaches it first and it lands beside the
// verdict without a separate push. Limit and measurements alike go through the ohm formatter and
// do not follow IZOMeterUnit.
SectionDescriptor RiurzSection()
{
    const char* const titles[]
        = { "U-V", "V-W", "W-U", "U-PE", "V-PE", "W-PE", "U-N", "V-N", "W-N", "N-PE", "W" };
    std::vector<ColumnSpec> rest;
    for (int n = 11; n >= 1; --n)
        rest.push_back(
            WithFormat(megaohms(QStringLiteral("Value%1").arg(n), 0.9, sub(titles[n - 1])), Ohm, 1000000));
    return Section(QStringLiteral("RIURZ"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        std::move(rest),
        QString::fromUtf8(
            "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Rw - rezystancja "
            "wymagana."));
}

// The measured value gets the ohm format and the limit does not. Neither follows IZOMeterUnit, so
// the captions stay in megaohms.
SectionDescriptor RizwarteSection()
{
    return Section(QStringLiteral("RIZWARTE"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        {
            megaohms(QStringLiteral("Value11"), 0.9, sub("W")),
            WithFormat(megaohms(QStringLiteral("Value1"), 0.9, sub("Z")), Ohm, 1000000),
        },
        QString::fromUtf8("<b>Oznaczenia</b>: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Rz - "
                          "rezystancja zmierzona, Rw - rezystancja wymagana, ")
            + QString::fromUtf8(AtLeastRw));
}

// The one table here with two limits: the legend accepts a value from R wmin to R wmax, both ends
// included. The resistances print without a value format. Temperature and humidity use the
// ordinary units face, where "%" and the raised "o" keep their shapes; in the Symbol face the
// letter C would change.
SectionDescriptor RipodlogSection()
{
    return Section(QStringLiteral("RIPODLOG"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        {
            megaohms(QStringLiteral("Value11"), 1.4, sub("wmax")),
            megaohms(QStringLiteral("Value10"), 1.4, sub("wmin")),
            FieldColumn(QStringLiteral("Value3"), 1.4, QStringLiteral("w"), QStringLiteral("[%]")),
            FieldColumn(
                QStringLiteral("Value2"), 1.4, QStringLiteral("T"), QStringLiteral("[<sup>o</sup>C]")),
            megaohms(QStringLiteral("Value1"), 1.4, sub("z")),
        },
        QString::fromUtf8(
            "<b>Oznaczenia</b>: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Rz - rezystancja "
            "zmierzona, "
            "T - temperatura podczas pomiarów, w - wilgotność podczas pomiarów, R<sub>wmin</sub> - minimalna "
            "wymagana wartość rezystancji,R<sub>wmax</sub> - maksymalna wymagana wartość rezystancji, Ocena "
            "pomiaru jest pozytywna jeżeli zmierzona wartość jest większa lub równa minimalnej warości "
            "wymaganej "
            "R<sub>wmin</sub> oraz jest mniejsza lub równa maksymalnej warości wymaganej R<sub>wmax</sub>."));
}

} // namespace vorlix::printout
// untranslated to here
