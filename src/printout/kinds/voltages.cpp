// Step and touch voltage of medium-voltage installations: one table, two
// captions of the circuit column.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

namespace
{

    SectionDescriptor shockVoltage(const QString& prefix, const ColumnSpec& circuit)
    {
        return Section(prefix, circuit, ResultColumn(),
            {
                Plain("Value4", 1.5, "U<sub>d</sub>", "[V]"),
                Plain("Value3", 1.5, "U<sub>z</sub>", "[V]"),
                Plain("Value2", 1.5, "I<sub>p</sub>", "[A]"),
                Plain("Value1", 1.5, "I<sub>zw</sub>", "[A]"),
                Plain("String1", 3, "Metoda pomiaru", "badania"),
            },
            QString::fromUtf8(
                "<b>Oznaczenia</b>: lp - liczba porządkowa, Oznaczenie - symbol miejsca pomiaru, Miejsce "
                "pomiaru - identyfikacja miejsca pomiaru napięcia rażenia, Izw - prąd zwarciowy w miejscu "
                "pomiaru, Ip - prąd pomiarowy, Uz - zmierzona wartość napięcia rażenia, Ud - dopuszczalna "
                "wartość napięcia rażenia. Ocena pomiaru - ocena jest pozytywna jeżeli wartości zmierzonego "
                "napięcia jest mniejsza od wartości dopuszczalnej."));
    }

} // namespace

SectionDescriptor SnukSection()
{
    return shockVoltage(QStringLiteral("SNUK"), CircuitColumn(QStringLiteral("Miejsce pomiaru")));
}

SectionDescriptor SnurSection()
{
    return shockVoltage(QStringLiteral("SNUR"),
        CircuitColumn(QStringLiteral("Oznaczenie kabla,"), QString::fromUtf8("żyły lub powłoki")));
}

} // namespace vorlix::printout
// untranslated to here
