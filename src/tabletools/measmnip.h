#pragma once
// The bulk operations on the result rows of the table shown in the editor:
// fill a column, copy rows, add the rows of a cable, create and insert
// circuit groups, consolidate one column into several, and move rows
// through the clipboard. Widget-free: the editor's grid is reached through
// MeasGridView, the clipboard through QMimeData.
//
// Every operation keeps the data module quiet (no insert question), works on
// the selected rows together with the current one in table order, renumbers
// once at the end and leaves the rows it wrote selected.

#include "verdicts/gridcolumn.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QMimeData;

namespace vorlix
{

class DataSet;
class TPData;

// What the table tools read of the editor's result grid and ask of it.
class MeasGridView
{
public:
    virtual ~MeasGridView() = default;
    // The focused column; an empty field when there is none.
    virtual GridColumn CurrentColumn() const = 0;
    // Ids of the selected rows with the current one, in table order.
    virtual QVariantList WorkingIds() const = 0;
    // How many rows are selected (the current row alone counts as none).
    virtual int SelectedCount() const = 0;
    // Fields of the visible columns, in column order.
    virtual QStringList VisibleFields() const = 0;
    // The rows of these ids become the selection; the last one the current row.
    virtual void Select(const QVariantList& ids) = 0;
    // The title of a field's column, as a message names it; empty for none.
    virtual QString ColumnTitle(const QString& field) const { return field; }
};

enum class FillKind { Text, Number, Choice };

// The insulation value generators, by the conductors of the circuit.
enum class RndGenerator { OnePhase, OnePhaseFromThree, TwoPhase, ThreePhase, ThreePhaseWithoutN };

struct FillOptions {
    enum Range { AllRows, SelectedRows, NewRows };
    QString value; // text template or number (ValueEdit)
    QString choice; // the chosen item of a choice column
    bool autoNum = false;
    QString autoNumStart = QStringLiteral("1");
    double spread = 0; // percent
    int decimals = 0;
    Range range = AllRows;
    int newCount = 1;
    bool atEnd = true;
};

struct CableOptions {
    int measType = 3; // 0..13, see CableConductorPairs
    QString description;
    QString isolation;
    int wires = 4;
    QString profile = QStringLiteral("2,5");
    double length = 100;
    QString continuity = QStringLiteral("Tak");
    QString resistance;
    bool atEnd = true;
};

struct GroupOptions {
    int copies = 1;
    bool overwrite = false; // "Nadpisuj zaznaczone wiersze"
    bool atEnd = true;
    bool allValues = true; // "Wszystkie wartości"
};

// Where a paste puts its rows.
enum class PastePlace { BelowCurrent = 0, AtEnd = 1, FillSelected = 2 };

class MeasMnip
{
public:
    MeasMnip(TPData& data, MeasGridView& grid);

    // --- fill ---
    // The value kind of a column: a pick list makes a choice, "value..." a number.
    static FillKind ValueKind(const GridColumn& column);
    // The column's label on the fill page ("W" as "Ohm" under the Symbol font).
    static QString FieldLabel(const GridColumn& column);
    // The decimals of a typed number; -1 when the text is no number.
    static int DecimalPlaces(const QString& text);
    // The text a template gives a row's old value and running number.
    static QString FillText(const QString& templ, const QString& old, const QString& number);
    // False when the user declined the question for many rows.
    bool FillValues(const FillOptions& options);

    // --- copy ---
    void CopyRows(int copies, bool atEnd);

    // --- cable ---
    static QStringList CableConductorPairs(int measType, int wires);
    static QString CableTitle(const CableOptions& options);
    void AddCable(const CableOptions& options);

    // --- circuit groups (the database module's circuts_* datasets) ---
    // The new group's description; empty when none was made.
    QString CreateCircuitGroup();
    // Inserts the group current in circuts_groups_sql.
    void InsertCircuitGroup(const GroupOptions& options);
    // Copies a member circuit's values into the row being edited when the
    // circuit is of the table's kind; false (nothing copied) otherwise.
    bool CopyCircuitValues(DataSet& member);

    // --- consolidate ---
    // The fixed merge rules: "name;lines;pairs;targets".
    static const QStringList& MergeRules();
    // Moves the current value column's values of each run of rows into the
    // targets of the run's first row.
    void ConsolidateValues(const QStringList& targets);

    // --- insulation value generators ---
    // Kinds 2 and 3 for every generator; 16 for the three-phase ones.
    static bool Accepts(RndGenerator generator, int kind);
    // Writes random values near the base of the settings into the
    // conductor-pair columns of the working rows, group rows left out;
    // false when the table's kind is not accepted or there is no row.
    bool GenerateValues(RndGenerator generator);
    // Numbers in [0, 1) for every random value; unset, the program's generator.
    std::function<double()> Uniform;

    // --- clipboard ---
    static QString TableFormat() { return QStringLiteral("VORLIX.TABLE"); }
    // The selected rows in the program's format and as text (null with no table).
    QMimeData* CopyToClipboard();
    // The focused column of the selected rows as text.
    QMimeData* CopyColumnToClipboard();
    // True when data can be pasted into a table.
    static bool CanPaste(const QMimeData* data);
    // The caller keeps a second paste from starting while one runs (it
    // reads pending window messages between rows).
    void Paste(const QMimeData* data, PastePlace place);
    // A pasted cell as a number ("1,5GΩ" -> 1500); -1 when it is no finite number.
    static double ParsePastedValue(const QString& text);

    // Appends a row after the current one (mode 1 measurement, 3 group) with
    // its lp set; left in edit state. False when the data module refused.
    bool AppendAfterCurrent(int mode);
    // Numbers the table once and selects the rows written.
    void Finish(const QVariantList& select);

private:
    class Refusals;
    void PasteRows(QString block, PastePlace place, Refusals& refusals, QVariantList& pasted);
    void PasteText(const QString& text, PastePlace place, Refusals& refusals, QVariantList& pasted);
    QString ColumnTitle(const QString& field) const;
    DataSet& Rows() const;
    int Kind() const;
    QVariant CurrentId() const;
    // Every row its own lp, 10000 apart, in the order shown.
    void RekeyInTableOrder();
    bool Step(int value);
    static QString QuoteCell(const QString& text);
    // The fields a row copy writes as text, in column order: the visible columns but the
    // running number.
    QStringList CopiedFields() const;

    TPData& m_data;
    MeasGridView& m_grid;
};

} // namespace vorlix
