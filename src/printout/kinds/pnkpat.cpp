// Cable voltage test and appliance tests.

#include "printout/kinds/kindcolumns.h"
#include "printout/reportscript.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

// Describes two printed tables, PNK and PAT, as data. Each function shapes its value columns with
// local lambdas, then hands them to Section together with a circuit column, a result column and a
// legend. No verdict is computed here: PAT's pass criterion appears as legend text, and the specs
// just name fields such as Value1. The two functions share no state, so their call order is free.
SectionDescriptor PnkSection()
{
    // The header is read as UTF-8 but the units as Latin-1, so units passed here must stay ASCII,
    // as "[min]" and "probiercza" are. A letter such as ł is two UTF-8 bytes and would come out as
    // two wrong characters.
    auto column = [](const char* name, double width, const char* header, const char* units) {
        return FieldColumn(QLatin1String(name), width, QString::fromUtf8(header), QLatin1String(units));
    };
    // The units are spelled with a plain m because in the Symbol typeface that letter is drawn as
    // the micro sign. Through FieldColumn the same text would read as milliamperes.
    auto microamperes = [](const char* name, const char* header) {
        return SymbolUnitsColumn(QLatin1String(name), 1.2, QLatin1String(header), QStringLiteral("[mA]"));
    };
    return Section(QStringLiteral("PNK"),
        CircuitColumn(QStringLiteral("Oznaczenie kabla"), QString::fromUtf8("żyły lub powłoki")),
        ResultColumn(),
        {
            microamperes("Value4", "I<sub>ud</sub>"),
            microamperes("Value3", "I<sub>u</sub>"),
            column("Value2", 1.4, "T", "[min]"),
            column("Value1", 1.4, "U<sub>p</sub>", "[kV]"),
            column("String1", 2.3, "Metoda", "probiercza"),
        },
        QString::fromUtf8(
            "Oznaczenia: lp - liczba porządkowa, Symbol - oznaczenie na rysunku, Metoda probiercza, "
            "Up - napięcie probiercze, T - czas próby, Iu - prąd upływu, Iud - dopuszczalny prąd "
            "upływu."));
}

SectionDescriptor PatSection()
{
    auto value = [](const char* name, const char* units) {
        ColumnSpec c
            = FieldColumn(QLatin1String(name), 2, QString::fromUtf8("Wartość"), QLatin1String(units));
        // Both PAT columns get this handler, the required value as well as the measured one,
        // although its name mentions Value1 alone.
        c.dataAfterData = PATDataValue1MemoOnAfterData;
        return c;
    };
    return Section(QStringLiteral("PAT"),
        CircuitColumn(QString::fromUtf8("Opis czynności lub nazwa mierzonego parametru")), ResultColumn({}),
        { value("Value2", "wymagana"), value("Value1", "zmierzona") },
        QString::fromUtf8(
            "<b>Oznaczenia</b>: lp - liczba porządkowa, Opis pomiaru - opis rodzaju czynności pomiarowej, "
            "Wartość "
            "zmierzona - zmierzona wartość wielości badanej, Wartość wymagana - wymagana wartość wielkości "
            "wymaganej, Ocena pomiaru - ocena jest pozytywna jeżeli wartość zmierzona jest odpowiednia w "
            "odniesieniu do wartości wymaganej."));
}

} // namespace vorlix::printout
// untranslated to here
