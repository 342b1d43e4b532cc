// Earth resistance and lightning protection.

#include "printout/kinds/kindcolumns.h"

#include "shell/settings.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

// Describes the UZIOM and ODGR tables, both comparing an earth resistance with a required one.
// Each function passes its columns and legend to Section and keeps no state. UZIOM has a fixed
// pair of value columns; ODGR adds the seasonal factor, the corrected resistance and an optional
// continuity column. The verdict rule stands in the legends as text and is not evaluated here.
SectionDescriptor UziomSection()
{
    return Section(QStringLiteral("UZIOM"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        {
            SymbolUnitsColumn(
                QStringLiteral("Value4"), 3, QStringLiteral("R<sub>w</sub>"), QStringLiteral("[W]")),
            SymbolUnitsColumn(
                QStringLiteral("Value1"), 3, QStringLiteral("R<sub>UZ</sub>"), QStringLiteral("[W]")),
        },
        QString::fromUtf8(
            "<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, R<sub>UZ</sub> "
            "- zmierzona rezystancja uziemienia, R<sub>w</sub> - rezystancja wymagana, Ocena pomiaru "
            "jest pozytywna jeżeli zmierzona wartość jest mniejsza lub równa warości wymaganej "
            "R<sub>w</sub>."));
}

SectionDescriptor OdgrSection()
{
    // Names and headers are read as Latin-1, so they must stay ASCII; the continuity header, which
    // has Polish letters, is built from UTF-8 instead. The W in the units stands for the ohm sign
    // of the Symbol typeface.
    const auto ohms = [](const char* name, const char* header) {
        return SymbolUnitsColumn(QLatin1String(name), 1.8, QLatin1String(header), QStringLiteral("[W]"));
    };
    // The corrected resistance and the factor come from Value3 and Value2 as stored, so changing
    // one does not update the other here. The continuity column depends on a setting: with it the
    // listed widths total 9, without it 7.2.
    return Section(QStringLiteral("ODGR"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        {
            When(WithUnits(FieldColumn(QStringLiteral("String1"), 1.8, QString::fromUtf8("Ciągłość"), {}),
                     Caption::yesNo(true)),
                SettingOn(&TSettings::ShowODGRCont)),
            ohms("Value4", "R<sub>w</sub>"),
            ohms("Value3", "R<sub>U</sub>"),
            FieldColumn(
                QStringLiteral("Value2"), 1.8, QStringLiteral("K<sub>R</sub>"), QStringLiteral("[-]")),
            ohms("Value1", "R<sub>UZ</sub>"),
        },
        QString::fromUtf8(
            "<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, R<sub>UZ</sub> - "
            "zmierzona rezystancja uziemienia, K<sub>R</sub> - współczynnik sezonowych zmian rezystywności "
            "gruntu, R<sub>U</sub> - rezystancja uziemienia przeliczona z uwzlędnieniem współczynnika "
            "K<sub>R</sub>, R<sub>w</sub> - rezystancja wymagana, Ocena pomiaru jest pozytywna jeżeli "
            "zmierzona wartość z uwzględnieniem współczynnika jest mniejsza lub równa warości wymaganej "
            "R<sub>w</sub>."));
}

} // namespace vorlix::printout
// untranslated to here
