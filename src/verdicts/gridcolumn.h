#pragma once
// One column of the editor's result grid as a kind's layout describes it,
// and the grid that a layout is built into. Widget-free: the editor's grid
// implements ResultGrid and turns each column into view settings.

#include <QString>
#include <QStringList>

#include <vector>

namespace vorlix
{

enum class ColumnAlign { Left, Centre };

// The drop-down menus a column can offer; the grid owns the menus.
enum class GridMenu { None, Result, Kr, Rdop };

struct GridColumn {
    QString field; // m_values field the column edits
    QString header; // header rows, top first, separated by "|"; empty for none
    QString caption; // the row below the header rows; may hold a line break
    QString titleFont; // "Arial", or "Symbol" where W stands for the ohm sign
    ColumnAlign align = ColumnAlign::Left; // cells and title
    bool readOnly = false;
    int widthBase = 64;
    int widthMin = -1; // -1: no limit
    int widthMax = -1;
    int fontSize = 8;
    bool visible = true;
    bool ellipsis = false; // a button that opens the column's picker

    QStringList pickList; // an empty item is an empty string
    bool pickListOnly = false; // only the list's items can be chosen
    bool autoDropDown = false; // the list or menu opens on entering the cell

    GridMenu menu = GridMenu::None;

    bool checkBox = false;
    QString checkedValue; // field value of the ticked state
    QString uncheckedValue;

    QString headerHint; // one part per header row, separated by "|"
    QString hint; // the caption's hint

    QStringList headerRows() const
    {
        return header.isEmpty() ? QStringList() : header.split(QLatin1Char('|'));
    }

    // A hint T: the header hint is T, the caption hint its part after the last "|".
    void setHint(const QString& text);
    // Items as one text, one per line; the list opens on entering the cell.
    void setPickList(const QString& items);
};

// The grid a layout is built into.
class ResultGrid
{
public:
    virtual ~ResultGrid() = default;
    // Forgets the selected rows and removes every column.
    virtual void ClearLayout() = 0;
    // Whether the grid stretches its columns to fill its width.
    virtual bool StretchColumns() const = 0;
    virtual void SetStretchColumns(bool on) = 0;
    virtual void AddColumn(const GridColumn& column) = 0;
    // A whole layout's columns; a grid may take them in one step.
    virtual void AddColumns(const std::vector<GridColumn>& columns)
    {
        for (const GridColumn& column : columns)
            AddColumn(column);
    }
    // Leading columns that stay in place when the grid scrolls sideways.
    virtual void SetFixedColumns(int count) = 0;
};

} // namespace vorlix
