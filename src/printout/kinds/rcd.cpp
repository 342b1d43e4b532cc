// Residual current devices.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

SectionDescriptor RcdSection()
{
    // Up to the meter's lower limit prints "<limit"; a stored 0 prints " 0 "
    // on an ordinary row (a text, so not hidden); no value prints nothing.
    const QString ud = QStringLiteral(
        "[IIF(VarToStr(<frx_values_new_view.\"value4\">) == \"\",\"\","
        "IIF((<frx_values_new_view.\"value4\">  <= <UdMeterMinValue>) && (<frx_values_new_view.\"value4\"> > "
        "0), "
        "\"<\"+VarToStr(<UdMeterMinValue>),IIF((<frx_values_new_view.\"value4\">  == 0) && "
        "(<frx_values_new_view.\"isgroup\"> == 0),\" 0 \",<frx_values_new_view.\"value4\">)))]");
    const auto full = RcdFullTest();
    return Section(QStringLiteral("RCD"), CircuitColumn(QStringLiteral("Nazwa obwodu lub urządzenia")),
        ResultColumn(),
        {
            When(Plain("Value4", 1.3, "U<sub>d</sub>", "[V]", ud), full),
            When(Plain("Value3", 1.3, "T<sub>Δ</sub>", "[ms]"), full),
            When(Plain("Value2", 1.3, "I<sub>Δ</sub>", "[mA]"), full),
            Plain("Value1", 1.3, "I<sub>ΔN</sub>", "[mA]"),
            Plain("Value7", 1.3, "I<sub>n</sub>", "[A]"),
            Plain("String2", 1.3, "Przycisk", "TEST"),
            Plain("String1", 2.5, "Typ", "Zabezp."),
        },
        QString::fromUtf8(
            "<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, "
            "I<sub>n</sub> - prąd znamionowy, I<sub>ΔN</sub> - znamionowy prąd różnicowy, "
            "I<sub>Δ</sub> - prąd zadziałania, t<sub>Δ</sub> - czas zadziałania, U<sub>d</sub> - "
            "napięcie dotykowe."));
}

} // namespace vorlix::printout
// untranslated to here
