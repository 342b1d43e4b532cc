// Protective-conductor continuity and equipment behind residual current
// devices.

#include "printout/kinds/kindcolumns.h"

#include "shell/settings.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

namespace
{

    // Describes the POCHR and ODBRCD tables by composing column specs and passing them to Section
    // with a legend. The resistance columns of both go through one helper, whose optional last
    // argument replaces the plain field with a report expression. Such expressions are strings
    // evaluated per row when the report runs, so a mistake in one does not show up when this code
    // compiles. ODBRCD also depends on a user setting, which decides whether two of its columns
    // are present.
    ColumnSpec ohms(const char* name, double width, const char* header, const QString& data = {})
    {
        return SymbolUnitsColumn(
            QLatin1String(name), width, QString::fromUtf8(header), QStringLiteral("[W]"), data);
    }

} // namespace

SectionDescriptor PochrSection()
{
    ColumnSpec kind = Plain("String3", 3, "Rodzaj", "przewodu");
    // Conductor kinds are words, so this column is set to the left. Set the alignment before the
    // column list below is built: the list takes a copy of the spec, and a later change would not
    // reach the section.
    kind.hAlign = report::HAlign::Left;
    return Section(QStringLiteral("POCHR"), CircuitColumn(QString::fromUtf8("Nazwa obwodu lub urządzenia")),
        ResultColumn(),
        {
            ohms("Value5", 1.5, "R<sub>d</sub>"),
            ohms("Value4", 1.5, "R<sub>z</sub>"),
            Plain("Value3", 1.5, "U", "[V]"),
            kind,
        },
        QString::fromUtf8("<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, "
                          "R<sub>z</sub> - rezystancja zmierzona, U - napięcie dotykowe dopuszczalne lub "
                          "napięcie dotykowe spodziewane, R<sub>dop</sub> - rezystancja wymagana, Ocena "
                          "pomiaru jest pozytywna jeżeli zmierzona wartość jest mniejsza lub równa warości "
                          "wymaganej R<sub>dop</sub>."));
}

SectionDescriptor OdbrcdSection()
{
    // -1 is the meter's error code; below the meter's least resistance
    // prints "<limit"; an unmeasured row prints nothing.
    const QString earth = QStringLiteral(
        "[IIF(VarToStr(<frx_values_new_view.\"value7\">) == \"\",\"\","
        "IIF((<frx_values_new_view.\"value7\"> == -1) && (<frx_values_new_view.\"isgroup\"> == 0), \"<!>\","
        "IIF((<frx_values_new_view.\"value7\"> < <OdbRCDRezMinValue>) && (<frx_values_new_view.\"isgroup\"> "
        "== 0),\"<\" + VarToStr(<OdbRCDRezMinValue>),<frx_values_new_view.\"value7\">)))]");
    // Unlike the earth expression, the limit itself counts as below range, and there is no group
    // row test. With a limit of 10, a stored 10 prints "<10", 10.5 prints as it is, and 0 or a
    // negative value prints nothing.
    const QString touch = QStringLiteral(
        "[IIF(<frx_values_new_view.\"value5\">  <= <UdMeterMinValue>, IIF(<frx_values_new_view.\"value5\"> > "
        "0, \"<\"+VarToStr(<UdMeterMinValue>),\"\"), <frx_values_new_view.\"value5\">)]");
    const auto idTd = SettingOn(&TSettings::OdbRCDShowIdTd);
    return Section(QStringLiteral("ODBRCD"), CircuitColumn(QStringLiteral("Nazwa odbiornika")),
        ResultColumn(),
        {
            ohms("Value4", 1.5, "R<sub>Edop</sub>"),
            ohms("Value7", 1.5, "R<sub>EZ</sub>", earth),
            Plain("Value5", 1.5, "U<sub>d</sub>", "[V]", touch),
            When(Plain("Value6", 1.5, "T", "[ms]"), idTd),
            When(Plain("Value2", 1.5, "I", "[mA]"), idTd),
            Plain("String1", 2, "Oznaczenie", "wyłącznika RCD"),
        },
        QString::fromUtf8("<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, "
                          "IΔ - prąd zadziałania, TΔ - czas zadziałania, U<sub>d</sub> - napięcie "
                          "dotykowe, , R<sub>Ez</sub> - zmierzona wartość rezystancji, R<sub>Edop</sub> - "
                          "dopuszczalna wartość rezystancji"));
}

} // namespace vorlix::printout
// untranslated to here
