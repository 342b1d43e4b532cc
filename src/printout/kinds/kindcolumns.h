#pragma once
// Pieces the kind descriptors are written with: the four common columns,
// value and text columns on a result-row field, and the conditions that
// pick a column variant (net system, settings switches).

#include "printout/sectiondescriptor.h"

namespace vorlix
{
class TSettings;
}

namespace vorlix::printout::kinds
{

// The result-row field as a data expression: [frx_values_new_view."value4"].
QString Field(const QString& field);

ColumnSpec LpColumn();
ColumnSpec CircuitColumn(const QString& header, const QString& units = {});
// The verdict, 1.5 cm at the right edge; units "Pomiaru" unless told otherwise.
ColumnSpec ResultColumn(const QString& units = QStringLiteral("Pomiaru"));

// A right-docked column on a field; its units print as written (expressions off).
// The field defaults to the lower-case column word ("Value4" -> value4).
ColumnSpec FieldColumn(const QString& name, double widthCm, const QString& header, const QString& units,
    const QString& data = {});
// The same with its units in the Symbol face ("[W]" prints as ohms).
ColumnSpec SymbolUnitsColumn(const QString& name, double widthCm, const QString& header, const QString& units,
    const QString& data = {});
// FieldColumn on UTF-8 literals, as the descriptors write their columns.
ColumnSpec Plain(
    const char* name, double widthCm, const char* header, const char* units, const QString& data = {});
ColumnSpec WithFormat(ColumnSpec c, const QString& unit, int multiplier);
ColumnSpec WithUnits(ColumnSpec c, const Caption& units);
// The strip's title alone on another header row: the strip's docking and
// width, no units or data cell; over the named strips when spans is given.
ColumnSpec TitleRow(ColumnSpec strip, int row, const Caption& text, const QStringList& spans = {});
ColumnSpec When(ColumnSpec c, SectionCondition condition);

// The protocol's net system (empty reads as 0).
SectionCondition NetIdIs(int netId);
SectionCondition NetIdIsNot(int netId);
// The full residual current device test (RCDTestOnly off).
SectionCondition RcdFullTest();
// IZOMeterUnit 2 (gigaohms) or any other value (megaohms).
SectionCondition IzoUnitGiga(bool giga);
// A yes/no switch of the settings, read when the section is built.
SectionCondition SettingOn(bool TSettings::*flag);
// BkrtMainValue 1 (power) or any other value (capacitance).
SectionCondition BkrPower(bool power);

// The section's table row with these columns: Lp, Symbol, Circuit, Result, then the rest.
SectionDescriptor Section(const QString& prefix, const ColumnSpec& circuit, const ColumnSpec& result,
    std::vector<ColumnSpec> rest, const QString& legend);

} // namespace vorlix::printout::kinds

namespace vorlix::printout
{
SectionDescriptor LanSection();
SectionDescriptor SprSection();
SectionDescriptor ToolsSection();
SectionDescriptor SpawSection();
SectionDescriptor StyczSection();
SectionDescriptor WylSection();
SectionDescriptor SntrriSection();
SectionDescriptor TrriSection();
SectionDescriptor SntrruSection();
SectionDescriptor SwzSection();
SectionDescriptor SwzlSection();
SectionDescriptor RcdSection();
SectionDescriptor KableSection();
SectionDescriptor KablesterSection();
SectionDescriptor RitncSection();
SectionDescriptor RitnsSection();
SectionDescriptor RiurzSection();
SectionDescriptor PnkSection();
SectionDescriptor PatSection();
SectionDescriptor RizwarteSection();
SectionDescriptor RipodlogSection();
SectionDescriptor UziomSection();
SectionDescriptor OdgrSection();
SectionDescriptor OswSection();
SectionDescriptor OswtSection();
SectionDescriptor OswlSection();
SectionDescriptor PochrSection();
SectionDescriptor OdbrcdSection();
SectionDescriptor RwezySection();
SectionDescriptor PpeSection();
SectionDescriptor SnukSection();
SectionDescriptor SnurSection();
SectionDescriptor RloSection();
SectionDescriptor RoSection();
SectionDescriptor PvSection();
SectionDescriptor AkuSection();
SectionDescriptor BkrSection();
} // namespace vorlix::printout
