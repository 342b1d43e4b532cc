// Power tools and welders: one tall row per device, its cells composed of
// several lines (composedcells.h).

#include "printout/composedcells.h"
#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

namespace
{

    ColumnSpec composed(ColumnSpec c, MemoAfterData handler)
    {
        c.dataAfterData = std::move(handler);
        return c;
    }

    // A title and units over strips that only the data row splits.
    ColumnSpec titleOnly(const char* name, double width, const char* header, const char* units)
    {
        ColumnSpec c
            = FieldColumn(QLatin1String(name), width, QString::fromUtf8(header), QString::fromUtf8(units));
        c.hasData = false;
        return c;
    }

    ColumnSpec dataOnly(const char* name, double width, const QString& data)
    {
        ColumnSpec c = FieldColumn(QLatin1String(name), width, {}, {});
        c.data = data; // the unit strips have no field of their own
        c.hasHeader = false;
        c.hasUnits = false;
        return composed(c, ToolsCellOnAfterData);
    }

    QString rLegend()
    {
        return QString::fromUtf8(
            "lp - liczba porządkowa, Symbol - oznaczenie na rysunku, R<sub>Z</sub> - zmierzona "
            "wartość rezystancji izolacji , R<sub>W</sub> - wymagana wartość rezystancji "
            "izolacji.");
    }

} // namespace

SectionDescriptor ToolsSection()
{
    ColumnSpec result = composed(ResultColumn(), ToolsCellOnAfterData);
    result.widthCm = 5;
    result.dataHAlign = report::HAlign::Left;
    ColumnSpec circuit
        = composed(CircuitColumn(QStringLiteral("Nazwa, typ, nr fabryczny")), ToolsCellOnAfterData);
    ColumnSpec cls
        = FieldColumn(QStringLiteral("String1"), 1.5, QStringLiteral("Klasa"), QStringLiteral("Klasa"));
    return Section(QStringLiteral("TOOLS"), circuit, result,
        {
            titleOnly("Value6", 1.5, "Rw", "wymagana"),
            dataOnly("Value6U", 0.7, {}),
            dataOnly("Value6V", 0.8, Field(QStringLiteral("value2"))),
            titleOnly("Value5", 1.5, "Rz", "zmierzona"),
            dataOnly("Value5U", 0.7, {}),
            dataOnly("Value5V", 0.8, Field(QStringLiteral("value1"))),
            cls,
        },
        QStringLiteral("<b>Oznaczenia:</b> ") + rLegend());
}

SectionDescriptor SpawSection()
{
    auto value = [](const char* name, const char* units) {
        return composed(
            FieldColumn(QLatin1String(name), 2, QString::fromUtf8("Wartość"), QLatin1String(units)),
            WelderCellOnAfterData);
    };
    return Section(QStringLiteral("SPAW"),
        composed(
            CircuitColumn(QString::fromUtf8("Nazwa obwodu lub wielość mierzona")), WelderCellOnAfterData),
        composed(ResultColumn(), WelderCellOnAfterData),
        { value("Value2", "wymagana"), value("Value1", "zmierzona") },
        QStringLiteral("Oznaczenia: ") + rLegend());
}

} // namespace vorlix::printout
// untranslated to here
