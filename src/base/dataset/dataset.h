#pragma once
// An in-memory table of typed rows with a cursor, the vocabulary the data
// modules are written in: FieldByName, Edit/Post/Cancel, Append/Insert,
// Delete, First/Next/Eof, Locate, filters, sort orders and events.
//
// Every posted insert, edit and delete is kept in a change log until it is
// merged (MergeChangeLog, or ApplyUpdates of SqlDataSet) or dropped
// (CancelUpdates). UndoLastChange takes back the newest entry.
//
// This class alone is the light in-memory dataset: AddField, then
// CreateDataSet. SqlDataSet loads its rows from a query and writes its log
// back to the database.
//
// Handlers may call DataSet::Abort() to cancel the operation that raised
// them; the operation then returns false and leaves the data as it was.

#include "base/dataset/field.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace vorlix
{

enum class DataSetState { Inactive, Browse, Edit, Insert };

// Pending state of a row in the change log.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

enum LocateOption { LocateCaseInsensitive = 0x1, LocatePartialKey = 0x2 };

// Thrown by DataSet::Abort(); the dataset operation catches it.
struct DataSetAbort {
};

class DataSet : public QObject
{
    Q_OBJECT
public:
    using Event = std::function<void(DataSet&)>;
    using Bookmark = quint64; // 0 = none

    explicit DataSet(QObject* parent = nullptr);
    ~DataSet() override;

    // Cancels the operation a handler was called for.
    [[noreturn]] static void Abort() { throw DataSetAbort {}; }

    // --- fields ---
    // Adds a field before the dataset is opened. Calculated fields live only
    // in memory; a SqlDataSet keeps them across reopening.
    Field& AddField(const QString& name, FieldType type, int size = 0, bool calculated = false);
    Field& AddCalcField(const QString& name, FieldType type, int size = 0)
    {
        return AddField(name, type, size, true);
    }
    // Case-insensitive, like the database's own column names. Throws DataSetError.
    Field& FieldByName(const QString& name) const;
    Field* FindField(const QString& name) const;
    int FieldCount() const { return int(m_fields.size()); }
    Field& FieldAt(int index) const { return *m_fields[size_t(index)]; }
    QStringList FieldNames() const;

    // --- opening ---
    // The in-memory dataset starts empty with the fields added so far.
    void CreateDataSet();
    // Removes every row and forgets the change log (stays open).
    void EmptyDataSet();
    // Runs the query (SqlDataSet) or reopens the in-memory rows; false on failure.
    virtual bool Open();
    virtual void Close();
    bool Active() const { return m_state != DataSetState::Inactive; }
    DataSetState State() const { return m_state; }
    // A row is being edited or inserted and not yet posted.
    bool Editing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    // The database's own text of the last failure; empty after a success.
    const QString& LastError() const { return m_lastError; }

    // --- navigation (a row in Edit/Insert state is posted first) ---
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return m_view.empty(); }
    int RecordCount() const { return int(m_view.size()); }
    // 1-based position in the current (filtered, sorted) view; 0 when empty.
    int RecNo() const;
    void SetRecNo(int recNo);
    Bookmark GetBookmark() const;
    bool GotoBookmark(Bookmark bookmark);
    bool BookmarkValid(Bookmark bookmark) const;

    // Moves to the first row whose fields (";"-separated) equal the values.
    bool Locate(const QString& keyFields, const QVariantList& keyValues, int options = 0);
    bool Locate(const QString& keyField, const QVariant& keyValue, int options = 0)
    {
        return Locate(keyField, QVariantList { keyValue }, options);
    }
    // The value of resultField in the first row whose keyField equals keyValue,
    // without moving the cursor; invalid when there is none.
    QVariant Lookup(const QString& keyField, const QVariant& keyValue, const QString& resultField) const;

    // --- editing ---
    bool Edit();
    bool Insert(); // a new row before the current one
    bool Append(); // a new row at the end
    bool Post();
    void Cancel();
    bool Delete();
    // Posts a pending edit or insert; false when a handler refused it.
    bool CheckBrowseMode();

    // --- change log ---
    // Rows with pending changes (inserted, modified or deleted).
    int ChangeCount() const;
    UpdateStatus RowUpdateStatus() const;
    // Takes back the newest change; false when the log is empty.
    bool UndoLastChange(bool followChange = true);
    // The row the newest change is about; 0 when the log is empty.
    Bookmark LastChangedRow() const { return m_log.empty() ? 0 : m_log.back().uid; }
    // Entries in the change log: a mark to take several changes back as one.
    int ChangeLogSize() const { return int(m_log.size()); }
    // Drops every pending change: rows return to their loaded values.
    void CancelUpdates();
    // Accepts every pending change as the new loaded state.
    void MergeChangeLog();
    // After a save that gave new keys: every row whose field holds a key of
    // map gets the mapped value as loaded (no change, no events), instead of
    // reading all rows back.
    void RemapStoredValues(int fieldIndex, const QHash<int, int>& map);
    // For writing rows with keys a save has just given: every row whose
    // field holds a key of map gets the mapped value in its current values
    // only (nothing logged, no events, the view as it was). Gives back what
    // the rows held, for RestoreValues to put back as it was.
    std::vector<std::pair<Bookmark, QVariant>> SwapValues(int fieldIndex, const QHash<int, int>& map);
    void RestoreValues(int fieldIndex, const std::vector<std::pair<Bookmark, QVariant>>& values);

    // --- views ---
    // Only rows for which OnFilterRecord returns true are seen while Filtered.
    std::function<bool(DataSet&)> OnFilterRecord;
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool on);
    // Rebuilds the view after the filter's conditions changed.
    void Refilter();
    // Sort order: field names separated by ';', ascending (NULL first); empty =
    // load order. Posted rows move to their place.
    QString IndexFieldNames() const { return m_indexFieldNames; }
    void SetIndexFieldNames(const QString& names);

    // --- controls ---
    // While disabled (a counter), views get no notifications. When the counter
    // returns to zero they are told what they missed: a reset when rows came,
    // went or moved, else the rows changed in place and the cursor's move, so
    // that a view keeps its current cell and its scroll position.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_controlsDisabled > 0; }

    // Runs OnCalcFields again for every row.
    void RecalcFields();

    // --- access for views (row = 0-based position in the view) ---
    QVariant ValueAt(int row, int fieldIndex) const;

    // --- events ---
    Event AfterOpen;
    Event BeforeClose;
    Event BeforeInsert;
    Event AfterInsert;
    Event BeforeEdit;
    Event BeforePost;
    Event AfterPost;
    Event AfterCancel;
    Event BeforeDelete;
    Event AfterDelete;
    Event AfterScroll;
    // Sets calculated fields of the row being calculated.
    Event OnCalcFields;

signals:
    // For views; not emitted while controls are disabled.
    void reset();
    // Rows first to last (view positions) changed in place.
    void rowsChanged(int first, int last);
    void rowInserted(int row);
    void rowRemoved(int row);
    void currentChanged(int row);

protected:
    struct Row {
        Bookmark uid = 0;
        QVariantList values;
        // Empty while equal to values. Emptied by assigning an empty list: clear()
        // of a list the change log shares allocates a fresh buffer.
        QVariantList original;
        UpdateStatus status = UpdateStatus::Unmodified;
        bool deleted = false;
    };

    // Freshly loaded values: rows of width cells in field order, side by
    // side in blocks, one allocation per block instead of one per row.
    struct CellBlock {
        std::unique_ptr<QVariant[]> cells;
        int rows = 0;
    };
    // Replaces every row by the loaded cells. A row's list reads its cells in
    // place (a list over raw data, kept alive by the dataset) until the row
    // is changed, when the list takes a copy of its own.
    void LoadRows(std::vector<CellBlock>&& blocks, int width);
    // Makes the dataset open in Browse state on the loaded rows and runs the events.
    void FinishOpen();
    void SetLastError(const QString& text) { m_lastError = text; }
    struct ColumnDef {
        QString name;
        FieldType type;
        int size;
    };
    // Makes the columns the data fields, in this order, followed by the
    // calculated fields. Fields of the same name are kept (with their handlers);
    // other non-calculated fields are dropped. Repeated names get "_1", "_2"...
    void SetDataFields(const std::vector<ColumnDef>& columns);
    const std::vector<std::unique_ptr<Row>>& Rows() const { return m_rows; }
    // Sets one field of rows as stored (their loaded value too), without events.
    void SetStoredValues(int fieldIndex, const std::vector<std::pair<Bookmark, QVariant>>& values);
    // Takes freshly loaded values (in field order) for one unchanged row, as
    // a reopening would for that row: its calculated fields again, the view
    // sorted and filtered again, the cursor kept on its row. False when the
    // row is gone or changed, or the dataset is not browsing.
    bool ReloadRow(Bookmark uid, QVariantList values);
    static const QVariantList& OriginalValues(const Row& row)
    {
        return row.original.isEmpty() ? row.values : row.original;
    }

private:
    friend class Field;
    // Small, as there is one for every row appended: only an edit keeps the
    // row as it was, in m_logBefore (in log order).
    struct LogEntry {
        enum Kind : quint8 { Inserted, Modified, Deleted } kind;
        UpdateStatus beforeStatus;
        Bookmark uid;
    };
    struct LogBefore {
        QVariantList values;
        QVariantList original;
    };

    // In line: every field read of a row asks for it.
    Row* CurrentRow() const
    {
        return m_cursor >= 0 && m_cursor < int(m_view.size()) ? m_view[size_t(m_cursor)] : nullptr;
    }
    Row* ReadRow() const { return m_probe ? m_probe : CurrentRow(); } // the probed row, or the current one
    Row* FindRow(Bookmark uid) const;
    size_t NaturalIndex(Bookmark uid) const;
    int ViewIndex(Bookmark uid) const;
    void RebuildView();
    // The view in the order of its one numeric sort field; false where that
    // does not apply.
    bool SortViewByNumber();
    // Asks the memory for what a pass over rows (row pointers) reads a few
    // rows on: the row objects and the cells of fields (a bit per field
    // index, modulo 64).
    template <class List> static void FetchAhead(const List& rows, size_t i, quint64 fields);
    bool Accepts(Row* row);
    bool LessInOrder(const Row* a, const Row* b) const;
    bool StaysInOrder(int pos) const;
    // Whether a field of the sort order differs from the values the row was edited from; a row
    // whose key did not change keeps its place without comparing it with its neighbours.
    bool SortKeyChanged(const QVariantList& before, const Row& row) const;
    void CalcRow(Row* row);
    void SetCursor(int index, bool fireScroll);
    void Scrolled();
    bool StartInsert(bool append);
    void RemoveRowObject(Bookmark uid);
    void NotifyReset();
    void NotifyRowChanged(int row);
    // Called before the view gains, loses or reorders rows.
    void ViewChanging();
    void NotifyMissed();
    void FieldAssigned(Field& field);
    bool RunHandler(const Event& handler);
    QVariantList NullRow() const;
    void ClearLog()
    {
        m_log.clear();
        m_logBefore.clear();
    }

    // Drops every row with the change log and the cells the rows were loaded into.
    void DropRows();

    std::vector<std::unique_ptr<Field>> m_fields;
    // Declared before everything that may read them: rows, log, edit backup.
    std::vector<CellBlock> m_cellBlocks;
    QHash<QString, Field*> m_fieldsByName;
    QHash<QString, Field*> m_fieldsByLowerName;
    std::vector<std::unique_ptr<Row>> m_rows; // load order, deleted rows included
    std::vector<Row*> m_view; // visible rows in view order
    std::vector<int> m_sortFields;
    std::vector<LogEntry> m_log;
    std::vector<LogBefore> m_logBefore;
    DataSetState m_state = DataSetState::Inactive;
    int m_cursor = -1;
    bool m_eof = true;
    bool m_bof = true;
    Row* m_probe = nullptr;
    // The fields read of probed rows (a bit per index, modulo 64): which
    // cells a filter reads, to fetch them ahead for the next rows.
    mutable quint64 m_probedFields = 0;
    bool m_calculating = false;
    bool m_calcInLoadedCells = false; // see FinishOpen
    QVariantList m_editBackup;
    Bookmark m_nextUid = 1;
    bool m_filtered = false;
    QString m_indexFieldNames;
    int m_controlsDisabled = 0;
    // What the views missed while their controls were off: the view as it
    // was before its first change (row uids), the rows changed in place
    // (view positions, while the view itself is unchanged) and the cursor.
    bool m_missedView = false;
    std::vector<Bookmark> m_viewBefore;
    int m_missedFirst = -1;
    int m_missedLast = -1;
    int m_cursorBefore = -1;
    QString m_lastError;
};

// Disables a dataset's controls for the scope, on every way out.
class ControlsOff
{
public:
    explicit ControlsOff(DataSet& ds)
        : m_ds(ds)
    {
        m_ds.DisableControls();
    }
    ~ControlsOff() { m_ds.EnableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    DataSet& m_ds;
};

} // namespace vorlix
