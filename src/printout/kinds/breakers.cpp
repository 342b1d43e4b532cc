// Contactors and relays, circuit breakers: the resistances of closed and
// open contacts side by side.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

namespace
{


    // The name does double duty: FieldColumn lower-cases it to find the data field, so n = 3 gives
    // column "Value3" reading value3. Units go through QLatin1String and must stay ASCII; an ohm
    // is therefore written "W" with symbolFace true, while amperes and volts need the ordinary
    // face.
    ColumnSpec column(int n, const char* header, const char* units, bool symbolFace)
    {
        const QString name = QStringLiteral("Value%1").arg(n);
        return symbolFace ? SymbolUnitsColumn(name, 0.9, QString::fromUtf8(header), QLatin1String(units))
                          : FieldColumn(name, 0.9, QString::fromUtf8(header), QLatin1String(units));
    }

    // Value12 leftwards to Value4: the open contacts in MΩ, the closed ones in Ω.
    std::vector<ColumnSpec> contacts(bool formatted)
    {
        // Ordered by field number from Value4 up, so titles[n - 4] must stay in step with the
        // loop: n = 4 takes the closed contact of L1, n = 12 takes titles[8], the open pair L3-L1.
        const char* const titles[] = { "R<sub>styk L1</sub>", "R<sub>styk L2</sub>", "R<sub>styk L3</sub>",
            "R<sub>sk L1</sub>", "R<sub>sk L2</sub>", "R<sub>sk L3</sub>", "R<sub>ss L1-L2</sub>",
            "R<sub>ss L2-L3</sub>", "R<sub>ss L3-L1</sub>" };
        std::vector<ColumnSpec> out;
        // Columns dock to the right in the order they are pushed, so counting down puts Value12
        // beside the verdict and lets the row read upwards from Value4.
        for (int n = 12; n >= 4; --n) {
            // Fields 7 to 12 hold megaohms and 4 to 6 ohms; the caption and the multiplier both
            // hang on this flag and must change together.
            const bool open = n >= 7;
            ColumnSpec c = column(n, titles[n - 4], open ? "[MW]" : "[W]", true);
            out.push_back(formatted ? WithFormat(c, Ohm, open ? 1000000 : 1) : c);
        }
        return out;
    }

    QString legend(bool coil)
    {
        QString t = QString::fromUtf8(
            "lp - liczba porządkowa, Symbol - oznaczenie na rysunku, U<sub>n</sub> - napięcie znamionowe, "
            "I<sub>n</sub> - prąd znamionowy, ");
        if (coil)
            t += QString::fromUtf8("R<sub>c</sub> - rezystancja cewki stycznika, ");
        for (int phase = 1; phase <= 3; ++phase)
            t += QString::fromUtf8("R<sub>styk L%1</sub> - rezystancji zwartych styków fazy L%1, ")
                     .arg(phase);
        // One arg(phase) fills both %1 places; the second arg then fills %2 with the spacing,
        // which is double after L2.
        for (int phase = 1; phase <= 3; ++phase)
            t += QString::fromUtf8(
                "R<sub>sk L%1</sub> - rezystancji izolacji pomiędzy rozwartymi stykami fazy L%1,%2")
                     .arg(phase)
                     .arg(QLatin1String(phase == 2 ? "  " : " "));
        const char* const pairs[] = { "L1-L2", "L2-L3", "L3-L1" };
        for (const char* p : pairs)
            t += QString::fromUtf8(
                     "R<sub>ss %1</sub> - rezystancji izolacji pomiędzy rozwartymi stykami fazy %1,")
                     .arg(QLatin1String(p))
                + (p == pairs[2] ? QString() : QStringLiteral(" "));
        return (coil ? QStringLiteral("<b>Oznaczenia</b>: ") : QStringLiteral("Oznaczenia: ")) + t;
    }

} // namespace

// The coil resistance sits in Value3, between the contacts and the rated values, and legend(true)
// explains it. The contact values carry no value format here.
SectionDescriptor StyczSection()
{
    std::vector<ColumnSpec> rest = contacts(false);
    rest.push_back(column(3, "R<sub>c</sub>", "[W]", true));
    rest.push_back(column(2, "I<sub>n</sub>", "[A]", false));
    rest.push_back(column(1, "U<sub>n</sub>", "[V]", false));
    return Section(QStringLiteral("STYCZ"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        std::move(rest), legend(true));
}

// Value3 has no column in this table, so the legend leaves the coil out. The contact columns carry
// the ohm format, with multiplier 1000000 for the open ones and 1 for the closed ones.
SectionDescriptor WylSection()
{
    std::vector<ColumnSpec> rest = contacts(true);
    rest.push_back(column(2, "I<sub>n</sub>", "[A]", false));
    rest.push_back(column(1, "U<sub>n</sub>", "[V]", false));
    return Section(QStringLiteral("WYL"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        std::move(rest), legend(false));
}

} // namespace vorlix::printout
// untranslated to here
