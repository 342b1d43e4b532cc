/*
 * Turns the constant column tables into the list of grid columns for one set of switches.
 * GridLayoutOf finds the table row of the kind, puts the common columns around it and passes each
 * definition whose condition holds to fromDef, which fills in a GridColumn. Conditions decide
 * whether a column exists, while the shown setting only decides whether an existing one is
 * visible. Titles and hints are translated on the way; stored values are not, apart from the
 * decimal mark in numeric pick lists.
 */
#include "verdicts/gridlayouts.h"

#include "shell/messages.h"
#include "shell/utils.h"
#include "verdicts/gridlayoutdefs.h"

#include <QCoreApplication>

namespace vorlix
{

using namespace gridlayout;

namespace
{

    // The network tests come in opposite pairs so that alternatives for one field never appear
    // together. The default netId 0 counts as a TN network: NetUpTo3, NetTNorIT and NetNotIT hold,
    // the other three don't.
    bool applies(When when, const GridSwitches& s)
    {
        switch (when) {
        case When::Always:
            return true;
        case When::NetIT:
            return s.netId == 5;
        case When::NetNotIT:
            return s.netId != 5;
        case When::NetAbove3:
            return s.netId > 3;
        case When::NetUpTo3:
            return s.netId <= 3;
        case When::NetTNorIT:
            return s.netId < 4 || s.netId == 5;
        case When::NetTT:
            return s.netId == 4 || s.netId > 5;
        case When::Felv:
            return s.kableFELV > 0;
        case When::NoFelv:
            return s.kableFELV <= 0;
        case When::RcdFull:
            return !s.rcdTestOnly;
        case When::OdgrCont:
            return s.showOdgrCont;
        case When::BkrtPower:
            return s.bkrtMainValue == 1;
        case When::BkrtCapacity:
            return s.bkrtMainValue != 1;
        }
        // Reached only by a value outside the enumeration; such a column is left out.
        return false;
    }

    bool shown(Shown when, const GridSwitches& s)
    {
        switch (when) {
        case Shown::Always:
            return true;
        case Shown::Never:
            return false;
        case Shown::OdbRcdIdTd:
            return s.odbRcdShowIdTd;
        case Shown::TrriK:
            return s.trriShowK;
        }
        return true;
    }

    // The tables hold UTF-8 text with Polish letters and signs such as "Δ", so the encoding is
    // named explicitly.
    QString text(const char* s)
    {
        return QString::fromUtf8(s);
    }

    // Titles and hints follow the program's language; values (pick lists, ticks) never do.
    QString title(const char* s)
    {
        // The source text is itself the key within this context, and translate returns it
        // unchanged when there is no translation.
        return *s ? QCoreApplication::translate("vorlix::GridLayout", s) : QString();
    }

    GridColumn column(const QString& field, const QString& header, const QString& caption, bool symbolFont,
        ColumnAlign align, bool readOnly, Width width)
    {
        GridColumn c;
        c.field = field;
        c.header = header;
        c.caption = caption;
        c.titleFont = symbolFont ? QStringLiteral("Symbol") : QStringLiteral("Arial");
        c.align = align;
        c.readOnly = readOnly;
        c.widthBase = width.base;
        c.widthMin = width.min;
        c.widthMax = width.max;
        return c;
    }

    // List, menu and tick settings are applied in turn over the basic column, so a later one can
    // override an earlier one.
    GridColumn fromDef(const Col& d, const GridSwitches& s)
    {
        GridColumn c = column(text(d.field), title(d.header), title(d.caption), d.symbol,
            d.left ? ColumnAlign::Left : ColumnAlign::Centre, d.extra & ReadOnly, d.width);
        c.visible = shown(d.shown, s);
        c.ellipsis = d.extra & Ellipsis;
        if (d.list != List::None) {
            // Empty parts are kept, so "\nA\nB" gives three items, the first one blank.
            QStringList items = text(d.items).split(QLatin1Char('\n'));
            // Numbers in the language's notation, item by item: the separator helper changes one mark per
            // text.
            if (c.field.startsWith(QLatin1String("value")))
                for (QString& item : items)
                    item = LocalizeDecimalSeparator(item);
            c.pickList = items;
            // DropDown sets both flags, Auto only autoDropDown, DropDownNoAuto only pickListOnly,
            // and Plain neither.
            c.pickListOnly = d.list == List::DropDown || d.list == List::DropDownNoAuto;
            c.autoDropDown = d.list == List::DropDown || d.list == List::Auto;
        }
        // Comes after the list so that a menu turns autoDropDown on whatever the list kind chose.
        if (d.menu != GridMenu::None) {
            c.menu = d.menu;
            c.autoDropDown = true;
        }
        if (*d.check) {
            // "1;0" gives "1" for ticked and "0" for cleared. A missing second part would give an
            // empty string, as value() checks the index.
            const QStringList values = text(d.check).split(QLatin1Char(';'));
            c.checkBox = true;
            c.checkedValue = values.value(0);
            c.uncheckedValue = values.value(1);
        }
        if (*d.hint)
            c.setHint(title(d.hint));
        return c;
    }

} // namespace

void GridColumn::setHint(const QString& text)
{
    headerHint = text;
    // Index -1 takes the part after the last bar; a text without a bar is returned whole.
    hint = text.section(QLatin1Char('|'), -1);
}

// Takes the items as they are, with no change of decimal mark, and leaves pickListOnly alone.
void GridColumn::setPickList(const QString& items)
{
    pickList = items.split(QLatin1Char('\n'));
    autoDropDown = true;
}

std::vector<GridColumn> GridLayoutOf(const GridSwitches& s)
{
    std::vector<GridColumn> cols;
    // Equal base, minimum and maximum hold the width at 40.
    cols.push_back(column(QStringLiteral("lp_txt"), {}, LoadStringOrDefault(25130, QStringLiteral("Lp")),
        false, ColumnAlign::Left, true, { 40, 40, 40 }));

    const KindLayout* found = nullptr;
    for (std::span<const KindLayout> table : { InstallationLayouts(), DeviceLayouts() })
        for (const KindLayout& k : table)
            if (k.kind == s.kind)
                found = &k;
    // A kind found in neither table skips to the result column.
    if (found) {
        const KindLayout& k = *found;
        if (k.lead != Lead::None) {
            const bool designation = k.lead == Lead::Designation;
            GridColumn c = column(QStringLiteral("symbol"), {},
                designation ? title("Oznaczenie") : title("Symbol"), false,
                ColumnAlign::Centre, false, WFlex);
            // The designation ignores the symbol switch; the symbol column is added either way and
            // only hidden by it.
            c.visible = designation || s.showSymbol;
            cols.push_back(c);
        }
        const QString circuit
            = k.circuitTextId ? LoadStringOrDefault(k.circuitTextId, title(k.circuit)) : title(k.circuit);
        GridColumn c = column(
            QStringLiteral("circuit"), {}, circuit, false, ColumnAlign::Left, false, { 200, -1, -1 });
        c.ellipsis = true;
        cols.push_back(c);
        for (const Col& d : k.cols)
            if (applies(d.when, s))
                cols.push_back(fromDef(d, s));
    }

    GridColumn result = column(QStringLiteral("result"), LoadStringOrDefault(25140, QStringLiteral("Ocena")),
        LoadStringOrDefault(25150, QStringLiteral("Tak/Nie")), false, ColumnAlign::Centre, false, WFlex);
    // These words are stored in the rows, so they bypass title().
    result.setPickList(QStringLiteral("Tak\nNie\nUwagi"));
    result.menu = GridMenu::Result;
    cols.push_back(result);
    return cols;
}

} // namespace vorlix
