/*
 * Builds the column and section records that the table descriptors are made of. FieldColumn is the
 * base of the value columns; WithFormat, WithUnits, When and TitleRow take a record by value and
 * return the changed copy, so calls nest and a shared strip is never altered. Section puts the
 * common columns first and appends the rest. Conditions are small closures that look at the
 * protocol header or the settings when they are called, not when the descriptor is built.
 */
#include "printout/kinds/kindcolumns.h"

#include "printout/fastform.h"
#include "shell/settings.h"

namespace vorlix::printout::kinds
{

using report::Align;
using report::HAlign;

QString Field(const QString& field)
{
    return QStringLiteral("[frx_values_new_view.\"%1\"]").arg(field);
}

ColumnSpec LpColumn()
{
    ColumnSpec c;
    c.name = QStringLiteral("Lp");
    c.align = Align::Left;
    c.widthCm = 1;
    c.header = Caption::message(25130, QStringLiteral("lp."));
    c.data = Field(QStringLiteral("lp_txt"));
    return c;
}

ColumnSpec CircuitColumn(const QString& header, const QString& units)
{
    ColumnSpec c;
    c.name = QStringLiteral("Circuit");
    c.align = Align::Width;
    c.widthCm = 1;
    c.header = Caption::literal(header);
    c.units = Caption::literal(units);
    c.data = Field(QStringLiteral("circuit"));
    c.hAlign = HAlign::Left;
    return c;
}

ColumnSpec ResultColumn(const QString& units)
{
    ColumnSpec c;
    c.name = QStringLiteral("Result");
    c.align = Align::Right;
    c.widthCm = 1.5;
    c.header = Caption::message(25140, QStringLiteral("Ocena"));
    c.units = Caption::literal(units);
    c.data = Field(QStringLiteral("result"));
    return c;
}

// A non-empty data is used as it stands, so a caller must pass a whole expression, brackets
// included, as Field() returns it. The name is lower-cased for the field but kept as written for
// the column, which is the word that spans refer to.
ColumnSpec FieldColumn(
    const QString& name, double widthCm, const QString& header, const QString& units, const QString& data)
{
    ColumnSpec c;
    c.name = name;
    c.align = Align::Right;
    c.widthCm = widthCm;
    c.header = Caption::literal(header);
    c.units = Caption::literal(units);
    c.data = data.isEmpty() ? Field(name.toLower()) : data;
    // Units such as "[mA]" are written in the same square brackets as data expressions, so with
    // expressions on they would be evaluated instead of printed.
    c.unitsExpressions = false;
    return c;
}

ColumnSpec SymbolUnitsColumn(
    const QString& name, double widthCm, const QString& header, const QString& units, const QString& data)
{
    ColumnSpec c = FieldColumn(name, widthCm, header, units, data);
    c.unitsStyle = QStringLiteral("TableUnitsSymbol");
    return c;
}

ColumnSpec Plain(const char* name, double widthCm, const char* header, const char* units, const QString& data)
{
    return FieldColumn(
        QString::fromUtf8(name), widthCm, QString::fromUtf8(header), QString::fromUtf8(units), data);
}

ColumnSpec WithFormat(ColumnSpec c, const QString& unit, int multiplier)
{
    c.valueFormat = ValueFormat { unit, multiplier };
    return c;
}

ColumnSpec WithUnits(ColumnSpec c, const Caption& units)
{
    c.units = units;
    return c;
}

// Copying the strip also keeps its name and its condition, so a title comes and goes with the
// column it stands over. Two records may thus share a name; hasData tells them apart.
ColumnSpec TitleRow(ColumnSpec strip, int row, const Caption& text, const QStringList& spans)
{
    ColumnSpec c = std::move(strip);
    c.header = text;
    c.headerRow = row;
    c.spans = spans;
    c.hasHeader = true;
    c.hasUnits = false;
    c.hasData = false;
    c.headerExpressions = true;
    // Settings meant for the strip's own header are cleared, otherwise a title made from a strip
    // turned by 90 degrees would be turned too. The header style and stretch are not cleared.
    c.rotation = 0;
    c.headerHAlign.reset();
    c.headerVAlign.reset();
    c.hint.clear();
    c.valueFormat.reset();
    c.dataAfterData = nullptr;
    return c;
}

// Replaces any earlier condition; nesting two calls keeps the outer one and does not combine them.
ColumnSpec When(ColumnSpec c, SectionCondition condition)
{
    c.condition = std::move(condition);
    return c;
}

SectionCondition NetIdIs(int netId)
{
    return
        [netId](const SectionContext& ctx) { return ctx.header(QStringLiteral("net_id")).toInt() == netId; };
}

// An empty or non-numeric net_id converts to 0, so NetIdIsNot(5) holds for it.
SectionCondition NetIdIsNot(int netId)
{
    return
        [netId](const SectionContext& ctx) { return ctx.header(QStringLiteral("net_id")).toInt() != netId; };
}

SectionCondition RcdFullTest()
{
    return [](const SectionContext& ctx) { return !ctx.form.Settings().RCDTestOnly; };
}

SectionCondition IzoUnitGiga(bool giga)
{
    // Comparing with giga lets one closure serve both variants: setting 2 gives true == true for
    // gigaohms, and setting 1 gives false == false for megaohms.
    return [giga](const SectionContext& ctx) { return (ctx.form.Settings().IZOMeterUnit == 2) == giga; };
}

SectionCondition SettingOn(bool TSettings::*flag)
{
    return [flag](const SectionContext& ctx) { return ctx.form.Settings().*flag; };
}

SectionCondition BkrPower(bool power)
{
    return [power](const SectionContext& ctx) { return (ctx.form.Settings().BkrtMainValue == 1) == power; };
}

SectionDescriptor Section(const QString& prefix, const ColumnSpec& circuit, const ColumnSpec& result,
    std::vector<ColumnSpec> rest, const QString& legend)
{
    // The row is copied, so the shared table stays untouched. A prefix without a row yields a
    // default descriptor that holds just the columns and legend set below.
    const SectionDescriptor* row = SectionTableRow(prefix);
    SectionDescriptor d = row ? *row : SectionDescriptor {};
    // Replaces whatever columns the row had. Result must come before the rest, as the right-docked
    // column placed first takes the right edge.
    d.columns = { LpColumn(), SymbolColumn(), circuit, result };
    for (ColumnSpec& c : rest)
        d.columns.push_back(std::move(c));
    d.legend = legend;
    return d;
}

} // namespace vorlix::printout::kinds
