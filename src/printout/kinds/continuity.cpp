// Conductor continuity and soil resistivity: one measured and one required
// value per row.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

SectionDescriptor RloSection()
{
    return Section(QStringLiteral("RLO"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        {
            SymbolUnitsColumn(
                QStringLiteral("Value2"), 2, QStringLiteral("R<sub>w</sub>"), QStringLiteral("[W]")),
            SymbolUnitsColumn(
                QStringLiteral("Value1"), 2, QStringLiteral("R<sub>Z</sub>"), QStringLiteral("[W]")),
        },
        QString::fromUtf8(
            "<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, "
            "R<sub>Z</sub> - rezystancja zmierzona, R<sub>w</sub> - rezystancja wymagana, Ocena "
            "pomiaru jest pozytywna jeżeli zmierzona wartość jest mniejsza lub równa warości "
            "wymaganej R<sub>w</sub>."));
}

SectionDescriptor RoSection()
{
    // The omega is a real letter in the table font, printed as typed.
    const QString ohmMetres = QString::fromUtf8("[Ωm]");
    return Section(QStringLiteral("RO"), CircuitColumn(QStringLiteral("Miejsce pomiaru")), ResultColumn(),
        {
            FieldColumn(QStringLiteral("Value2"), 2, QStringLiteral("Ro<sub>w</sub>"), ohmMetres),
            FieldColumn(QStringLiteral("Value1"), 2, QStringLiteral("Ro<sub>Z</sub>"), ohmMetres),
        },
        QString::fromUtf8("<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, "
                          "Ro<sub>z</sub> - zmierzona wartość rezystywności gruntu, Ocena pomiaru jest "
                          "pozytywna jeżeli zmierzona wartość jest mniejsza lub równa warości wymaganej."));
}

} // namespace vorlix::printout
// untranslated to here
