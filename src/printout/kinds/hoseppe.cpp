// Filling-hose resistance and protective equipment.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

// The row reads from the left: inspection result, measured, permitted, verdict, the reverse of the
// list below. The verdict is the stored result field; nothing here compares Value1 with Value2,
// the legend just states the rule. "Wynik" and "oględzin" are one caption split over the header
// and units cells.
SectionDescriptor RwezySection()
{
    // Names and headers pass through QLatin1String, so they must be ASCII. The "[W]" becomes an
    // ohm sign through the Symbol units style.
    auto ohms = [](const char* name, const char* header) {
        return SymbolUnitsColumn(QLatin1String(name), 1.3, QLatin1String(header), QStringLiteral("[W]"));
    };
    return Section(QStringLiteral("RWEZY"), CircuitColumn(QString::fromUtf8("Nazwa badanego węża")),
        ResultColumn(),
        {
            ohms("Value2", "R<sub>dop</sub>"),
            ohms("Value1", "R<sub>Z</sub>"),
            FieldColumn(
                QStringLiteral("String1"), 2.5, QStringLiteral("Wynik"), QString::fromUtf8("oględzin")),
        },
        QString::fromUtf8(
            "<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, "
            "R<sub>z</sub> - rezystancja zmierzona, R<sub>dop</sub> - rezystancja dopuszczalna, "
            "Ocena pomiaru jest pozytywna jeżeli każda zmierzona wartość jest mniejsza lub "
            "równa warości wymaganej R<sub>dop</sub>."));
}

// Listed from the verdict leftwards, so the printed row runs test voltage, time, measured leakage,
// permitted leakage. The legend's rule is strict here: a leakage equal to the limit does not count
// as a pass, unlike the hose table, where equality passes.
SectionDescriptor PpeSection()
{
    return Section(QStringLiteral("PPE"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        {
            Plain("Value4", 2, "I<sub>ud</sub>", "[mA]"),
            Plain("Value3", 2, "I<sub>u</sub>", "[mA]"),
            Plain("Value2", 2, "t", "[min]"),
            Plain("Value1", 2, "U<sub>p</sub>", "[kV]"),
        },
        QString::fromUtf8(
            "<b>Oznaczenia</b>: lp - liczba porządkowa, Up - napięcie probiercze, t - czas "
            "próby, Iu - zmierzony prąd upływu, Iud - dopuszczalny prąd upływu. Ocena pomiaru - "
            "ocena jest pozytywna jeżeli wartość zmierzonego prądu upływu jest mniejsza od "
            "maksymalnie dopuszczanej wartości."));
}

} // namespace vorlix::printout
// untranslated to here
