#pragma once
// What a result section of the printout is made of: its prefix, kind, foot
// keys and the columns the builder creates on its header, units and data
// bands. One descriptor per measurement kind; the builder is shared.

#include "reportengine/reporttypes.h"

#include <QStringList>

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vorlix::report
{
class Engine;
class MemoView;
} // namespace vorlix::report

namespace vorlix::printout
{

inline const QString Ohm = QString::fromUtf8("Ω");

class SectionContext;
using SectionCondition = std::function<bool(const SectionContext&)>;
using MemoAfterData = std::function<void(report::Engine&, report::MemoView&)>;

// A title: catalogue text messageId (text when the catalogue has none), or
// the literal text when messageId is 0.
struct Caption {
    int messageId = 0;
    QString text;
    bool bracketed = false; // printed in square brackets, as units are

    static Caption literal(const QString& t) { return { 0, t }; }
    static Caption message(int id, const QString& def) { return { id, def }; }
    // "Tak/Nie" in the language of the labels, as the grid heads these columns.
    static Caption yesNo(bool bracketed) { return { 25150, QStringLiteral("Tak/Nie"), bracketed }; }
    QString resolve() const;
};

// Marks a data memo for the script's value formatting (FormatValueOnAfterData).
struct ValueFormat {
    QString unit;
    int multiplier = 1;
};

// One vertical strip of a section: up to three memos named
// <K>_<name>_Header_MemoView, <K>_<name>_Units_MemoView, <K>_<name>_Data_MemoView.
struct ColumnSpec {
    QString name;
    report::Align align = report::Align::Left;
    double widthCm = 1; // ignored for the fill column and the symbol column
    Caption header;
    Caption units;
    QString data;
    report::HAlign hAlign = report::HAlign::Center;
    report::VAlign vAlign = report::VAlign::Top;
    report::StretchMode stretch = report::StretchMode::MaxHeight;

    // Empty: the row's default (TableHeader, TableUnits, TableData).
    QString headerStyle;
    QString unitsStyle;
    QString dataStyle;
    // Bracketed units ("[MW]") print as they stand with expressions off.
    bool headerExpressions = true;
    bool unitsExpressions = true;
    bool dataExpressions = true;
    bool hideZeros = true;
    bool allowHtmlTags = true;

    bool hasHeader = true;
    bool hasUnits = true;
    bool hasData = true;
    // The symbol column: made only when the protocol shows symbols, as wide
    // as the setting PrintColumnWidthSymbol.
    bool symbol = false;
    std::optional<ValueFormat> valueFormat;
    // The data memo's own after-data handler, in place of a value format.
    MemoAfterData dataAfterData;
    // Made only when this holds (net system variants, settings switches).
    SectionCondition condition;

    // The data memo's column word when it differs (a variant printing another field).
    QString dataName;
    // The header band the title stands on (index into headerBandNames());
    // its memo takes that band's row word: LANHeader2 makes LAN_Lp_Header2_MemoView.
    int headerRow = 0;
    // A title over several strips: the columns whose data strips it covers.
    // Its width is theirs together, so its edges are the edges below it.
    QStringList spans;
    // The header memo turned by 90 degrees (reads bottom to top).
    int rotation = 0;
    // Per-row alignment where a row differs from the column's.
    std::optional<report::HAlign> headerHAlign;
    std::optional<report::VAlign> headerVAlign;
    std::optional<report::StretchMode> headerStretch;
    std::optional<report::HAlign> dataHAlign;
    // Shown by the preview over the header memo; never printed.
    QString hint;
    // Closes the header box from below (a title over several unit cells).
    bool headerBottomLine = false;
};

// The column every section with a symbol uses.
ColumnSpec SymbolColumn();

struct SectionDescriptor {
    QString prefix;
    int kindId = 0;
    // The stored foot: settings slot of "TableFoot_" + footKey; empty for none.
    QString footKey;
    QString footFlag; // registry name of the flag, for reference
    // Header bands in chain order; empty means { prefix + "Header" }.
    QStringList headerBands;
    // Their heights in cm where a row is taller than 0.5 cm (turned titles).
    std::vector<double> headerHeightsCm;
    // The header rows grow to their titles (one wraps in its column).
    bool headerGrows = false;
    // Rich views of the foot; empty means prefix + "FooterRich" / "FooterRichDoc".
    QString footerRich;
    QString footerRichDoc;
    std::vector<ColumnSpec> columns;
    // The template's foot text, in the markup of a rich view (HTML subset).
    QString legend;
    // Runs after the columns, before the foot, for what a kind does differently.
    std::function<void(SectionContext&)> hook;

    QStringList headerBandNames() const;
    QString footerRichName() const;
    QString footerRichDocName() const;
};

// The 39 sections in build order: prefix, kind id and foot keys. Columns are
// filled only for kinds whose descriptor is built (see SectionDescriptorOf).
const std::vector<SectionDescriptor>& SectionTable();
// The descriptor with its columns for a prefix; the bare table row for a
// kind whose columns are not defined yet.
const SectionDescriptor& SectionDescriptorOf(const QString& prefix);
// The section prefix whose bands print rows of a kind (kind 7: KABLE or KABLESTER by kableFELV).
QString SectionPrefixOfKind(int kindId, bool kableFelv);

// The bare table row of a prefix (bands and foot keys, no columns).
const SectionDescriptor* SectionTableRow(const QString& prefix);

// Columns of the kinds, one function per kind (kinds/).
SectionDescriptor InspSection();

} // namespace vorlix::printout
