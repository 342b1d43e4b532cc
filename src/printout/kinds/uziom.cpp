// Earth resistance.

#include "printout/kinds/kindcolumns.h"

namespace vorlix::printout
{

using namespace kinds;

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

} // namespace vorlix::printout
