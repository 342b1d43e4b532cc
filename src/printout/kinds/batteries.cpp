// Batteries and capacitor banks.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

// Builds the battery table: a circuit column, a result column and five value columns listed from
// Value5 down to Value1. Only Value2, the required resistance, is given its own print expression.
// In it a row with isgroup 0 gets Chr(8804) in front when ShowGreaterSign is 1; a row with another
// isgroup prints value2 without the sign, whatever the variable says.
SectionDescriptor AkuSection()
{
    // "≤" before the required resistance when the report variable says so.
    const QString required = QStringLiteral(
        "[IIF(<frx_values_new_view.\"isgroup\"> == 0,IIF(<ShowGreaterSign>==1,Chr(8804),\"\"),\"\")]"
        "[frx_values_new_view.\"value2\"]");
    SectionDescriptor d = Section(QStringLiteral("AKU"), CircuitColumn(QStringLiteral("Nazwa obwodu")),
        ResultColumn(),
        {
            Plain("Value5", 1.5, "Q", "[%]"),
            Plain("Value4", 1.5, "T", "[<sup>o</sup>C]"),
            Plain("Value3", 1.5, "U", "[V]"),
            Plain("Value2", 1.5, "R<sub>ww</sub>", "[mΩ]", required),
            Plain("Value1", 1.5, "R<sub>wz</sub>", "[mΩ]"),
        },
        QString::fromUtf8(
            "<b>Oznaczenia</b>: lp - liczba porządkowa, Typ akumulatora, Rwz - rezystancja wewnętrzna "
            "zmierzona, Rww - maksymalna rezystancja wewnętrzna wymagana, U - napięcie zmierzone, T - "
            "temperatura pracy, Q - zmierzona pojemność, Ocena pomiaru - ocena jest pozytywna jeżeli "
            "wartości zmierzonej rezystancji wewnętrznej jest mniejsza od wartości wymaganej, napięcie jest "
            "większe od wartości minimalnej oraz zachowana jest odpowiednia wartość pojemności."));
    // Batteries carry no drawing symbol.
    std::erase_if(d.columns, [](const ColumnSpec& c) { return c.symbol; });
    // The symbol columns are dropped from the finished descriptor, so the filter covers whatever
    // Section put into the list, not just the five columns given here.
    return d;
}

// Builds the capacitor bank table from ten fields, Value10 down to Value1, as thirteen column
// entries: Value3 to Value1 are entered twice, once for each measure.
SectionDescriptor BkrSection()
{
    // Both conditions come from the same helper with opposite flags and are shared by the three
    // phases, so the phases switch titles together.
    const auto power = BkrPower(true);
    const auto capacitance = BkrPower(false);
    std::vector<ColumnSpec> rest;
    for (const int n : { 10, 9, 8, 7 }) {
        // Value10 is the required time t_w and has no phase; the formula would make it L4. For the
        // others n - 6 gives the phase: 9 is L3, 7 is L1.
        const QString header
            = n == 10 ? QStringLiteral("t<sub>w</sub>") : QStringLiteral("t<sub>L%1</sub>").arg(n - 6);
        rest.push_back(FieldColumn(QStringLiteral("Value%1").arg(n), 0.9, header, QStringLiteral("[s]")));
    }
    // Contact resistances, with the phase as n - 3: Value6 is L3, Value4 is L1.
    for (const int n : { 6, 5, 4 })
        rest.push_back(FieldColumn(QStringLiteral("Value%1").arg(n), 0.9,
            QStringLiteral("R<sub>L%1</sub>").arg(n - 3), QString::fromUtf8("[Ω]")));
    // The same fields either way; only the titles follow the bank's measure.
    for (const int n : { 3, 2, 1 }) {
        // Here the field number is itself the phase. Value3 goes in as P_L3 in kW under the power
        // condition, then as Q_L3 in μF under the capacitance one.
        rest.push_back(When(FieldColumn(QStringLiteral("Value%1").arg(n), 0.9,
                                QStringLiteral("P<sub>L%1</sub>").arg(n), QStringLiteral("[kW]")),
            power));
        rest.push_back(When(FieldColumn(QStringLiteral("Value%1").arg(n), 0.9,
                                QStringLiteral("Q<sub>L%1</sub>").arg(n), QString::fromUtf8("[μF]")),
            capacitance));
    }
    // The legend spells out the header symbols by hand, so renaming t_w, t_L, R_L or Q_L above
    // means changing it here too.
    return Section(QStringLiteral("BKR"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        std::move(rest),
        QString::fromUtf8(
            "<b>Oznaczenia</b>: lp - liczba porządkowa, Typ akumulatora, Q<sub>L1</sub> - pojemność "
            "zmierzona "
            "w fazie L1, Q<sub>L2</sub> - pojemność zmierzona w fazie L2, Q<sub>L3</sub> - pojemność "
            "zmierzona "
            "w fazie L3, R<sub>L1</sub> - rezystancja zwartych styków stycznika zasilającego w fazie L1, "
            "R<sub>L2</sub> - rezystancja zwartych styków stycznika zasilającego w fazie L2, R<sub>L3</sub> "
            "- "
            "rezystancja zwartych styków stycznika zasilającego w fazie L3, t<sub>L1</sub> - czas "
            "rozładowania "
            "kondensatora w fazie L1, t<sub>L2</sub> - czas rozładowania kondensatora w fazie L2, "
            "t<sub>L3</sub> - czas rozładowania kondensatora w fazie L3, t<sub>w</sub> - wymagany czas "
            "rozładowania kondensatora, Ocena pomiaru - ocena jest pozytywna jeżeli wartości zmierzonej "
            "rezystancji styków jest mniejsza lub równa wartości wymaganej, oraz czas rozładowania jest "
            "mniejszy od wartości wymaganej."));
}

} // namespace vorlix::printout
// untranslated to here
