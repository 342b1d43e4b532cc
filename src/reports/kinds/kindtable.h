#pragma once
// The tables of the kind pages: one descriptor per measurement kind, data
// only. It holds the columns left to right (heading and units texts, the
// field or rule a cell prints, width, alignment, docking, script procedures),
// the headings over several columns and the foot's legend. The page's bands
// are the common form of reports/kindpages.h; one builder
// (kindtablebuilder.h) puts every table into its page.

#include "reportengine/reporttypes.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vorlix::reports::kinds
{

enum class Dock { Left, Right, Fill };

enum CellFlag : unsigned {
    Symbol = 1, // set in a Symbol style; the text holds the Greek letters it prints
    Hidden = 2, // stored hidden; a script shows it
    TopLine = 4, // the name stands in the first heading line of a page with several
    TwoLines = 8, // the name covers the first two heading lines
    SpansTwo = 16, // one heading over this column and the next
    Shared = 32, // under the heading of the column before
    NoMemo = 64, // nothing in this line over the column
    Turned = 128, // the name reads upwards, from the foot of its line
    TurnedCentred = 256, // a turned name centred along its line
    TurnedTop = 512, // a turned name against the column's left edge
};

// A heading or units memo over a column.
struct Cell {
    QString text;
    QString name; // where something addresses it; else a made-up name
    unsigned flags = 0;
    int net = 0; // on this network (net_id) the cell prints netText
    QString netText;
};

struct Column {
    QString name; // the data memo's name where something addresses it
    Cell heading;
    Cell units;
    QString field; // the kind dataset's field the data memo prints
    double mm = 10;
    report::HAlign align = report::HAlign::Center;
    Dock dock = Dock::Right;
    QStringList scripts; // procedures by name (kindscript.h)
    bool zeroBlank = false;
    // A computed cell: the rule that makes its text (kindscript.h).
    QString rule;
    bool hidden = false;
};

// A heading over several columns, on one heading line (the line after the
// last heading line is the units line).
struct Span {
    int line = 0;
    int first = 0; // column index
    int count = 1;
    QString text;
    QString name;
    unsigned flags = 0;
    double mm = 0; // 0: the columns' widths together
};

struct KindTable {
    int kind = 0;
    std::vector<Column> columns;
    std::vector<Span> spans;
    // The legend: a default table foot by name, else the text in markup
    // (<sub>), else the legend of another kind.
    QString defaultFoot;
    QString legend;
    int legendOf = 0;
    bool legendBold = false;
    bool fixedRows = false; // rows of 5 mm that neither grow nor keep with the header
    int headerLines = 1; // heading lines in the header band, below the caption
    // Heights of the heading lines in their own bands where not 5 mm: two
    // lines of text under a span, turned names.
    std::vector<double> lineMm;
};

// The 36 tables in the order the results page prints them.
const std::vector<KindTable>& KindTables();
const KindTable* KindTableOf(int kind);

// For the data files.
KindTable table(int kind);
Cell cell(const char* text, const char* name = "", unsigned flags = 0, int net = 0, const char* netText = "");
Cell none();
Column col(const char* name, Cell heading, Cell units, const char* field, double mm, report::HAlign align,
    Dock dock, QStringList scripts, bool zeroBlank, const char* rule = "", bool hidden = false);
void AddInstallationTables(std::vector<KindTable>& tables);
void AddEquipmentTables(std::vector<KindTable>& tables);

} // namespace vorlix::reports::kinds
