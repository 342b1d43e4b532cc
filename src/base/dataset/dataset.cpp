/*
 * Keeps a dataset's field list, opens and closes it, runs its handlers and tells views what
 * changed. Opening drops the old rows, may load cell blocks, and ends in FinishOpen, which
 * calculates fields, builds the view and places the cursor before views and handlers hear of it.
 * Fields and rows are owned by unique_ptr, while the name maps and the view hold raw pointers to
 * them and must be cleared or rebuilt along with their owners. While controls are disabled,
 * changes are gathered in the m_missed members, and NotifyMissed reports them once the counter is
 * back at zero.
 */
#include "base/dataset/dataset.h"

#include <algorithm>
#include <limits>

namespace vorlix
{

DataSet::DataSet(QObject* parent)
    : QObject(parent)
{
}

DataSet::~DataSet() = default;

// --- fields ---

Field& DataSet::AddField(const QString& name, FieldType type, int size, bool calculated)
{
    // Rows get their cells by the field count, so existing rows would have no cell for a field
    // added now.
    if (Active())
        throw DataSetError(QStringLiteral("Cannot add field %1 to an open dataset").arg(name));
    if (FindField(name))
        throw DataSetError(QStringLiteral("Duplicate field name '%1'").arg(name));
    auto field = std::make_unique<Field>(this, name, type, size, calculated);
    field->m_index = int(m_fields.size());
    // The reference stays good after the move and when the vector grows, as only the pointer
    // moves, not the field.
    Field& ref = *field;
    m_fields.push_back(std::move(field));
    m_fieldsByName.insert(name, &ref);
    m_fieldsByLowerName.insert(name.toLower(), &ref);
    return ref;
}

Field* DataSet::FindField(const QString& name) const
{
    // The exact spelling is tried first, which spares making a lower-case copy of the name.
    if (Field* f = m_fieldsByName.value(name))
        return f;
    return m_fieldsByLowerName.value(name.toLower());
}

Field& DataSet::FieldByName(const QString& name) const
{
    if (Field* f = FindField(name))
        return *f;
    throw DataSetError(QStringLiteral("Field '%1' not found").arg(name));
}

QStringList DataSet::FieldNames() const
{
    QStringList names;
    for (const auto& f : m_fields)
        names << f->FieldName();
    return names;
}

void DataSet::SetDataFields(const std::vector<ColumnDef>& columns)
{
    std::vector<std::unique_ptr<Field>> old = std::move(m_fields);
    m_fields.clear();
    QSet<QString> used;
    for (const ColumnDef& c : columns) {
        QString name = c.name;
        // Compares without case and tries numbers until one is free: id, ID, id become id, ID_1,
        // id_2.
        for (int n = 1; used.contains(name.toLower()); ++n)
            name = c.name + QLatin1Char('_') + QString::number(n);
        used.insert(name.toLower());
        // Fields already taken over leave a null pointer in old, hence the test of f. Reusing the
        // object keeps pointers to the field valid.
        auto it = std::find_if(old.begin(), old.end(), [&](const std::unique_ptr<Field>& f) {
            return f && !f->Calculated() && f->FieldName().compare(name, Qt::CaseInsensitive) == 0;
        });
        std::unique_ptr<Field> field;
        if (it != old.end()) {
            field = std::move(*it);
            field->m_name = name;
            field->m_type = c.type;
            field->m_size = c.size;
        } else {
            field = std::make_unique<Field>(this, name, c.type, c.size, false);
        }
        m_fields.push_back(std::move(field));
    }
    // A calculated field whose name a column now uses is not carried over; it is destroyed with
    // old on return.
    for (auto& f : old)
        if (f && f->Calculated() && !used.contains(f->FieldName().toLower()))
            m_fields.push_back(std::move(f));
    m_fieldsByName.clear();
    m_fieldsByLowerName.clear();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        Field* f = m_fields[i].get();
        f->m_index = int(i);
        m_fieldsByName.insert(f->FieldName(), f);
        m_fieldsByLowerName.insert(f->FieldName().toLower(), f);
    }
}

QVariantList DataSet::NullRow() const
{
    // Sized exactly: resize() would round a row's block up to a power of two.
    return QVariantList(qsizetype(m_fields.size()));
}

// --- opening ---

void DataSet::CreateDataSet()
{
    if (Active())
        Close();
    DropRows();
    FinishOpen();
}

void DataSet::DropRows()
{
    // Has to come first, as it reads row uids through the view. The cell blocks go last, because
    // lists in the rows, the log and the edit backup may still read them in place.
    ViewChanging();
    m_view.clear();
    m_rows.clear();
    ClearLog();
    m_editBackup = QVariantList();
    m_cellBlocks.clear();
}

void DataSet::EmptyDataSet()
{
    if (!Active())
        return;
    m_state = DataSetState::Browse;
    DropRows();
    // The scroll event waits until the end flags are set and the views are reset.
    SetCursor(-1, false);
    m_eof = m_bof = true;
    NotifyReset();
    Scrolled();
}

bool DataSet::Open()
{
    if (!Active())
        CreateDataSet();
    return true;
}

void DataSet::Close()
{
    if (!Active())
        return;
    // Runs while the rows and the cursor are still there for the handler to read.
    RunHandler(BeforeClose);
    m_state = DataSetState::Inactive;
    DropRows();
    m_cursor = -1;
    m_eof = m_bof = true;
    NotifyReset();
}

void DataSet::LoadRows(std::vector<CellBlock>&& blocks, int width)
{
    DropRows();
    m_cellBlocks = std::move(blocks);
    size_t count = 0;
    for (const CellBlock& block : m_cellBlocks)
        count += size_t(block.rows);
    m_rows.reserve(count);
    for (const CellBlock& block : m_cellBlocks)
        for (int r = 0; r < block.rows; ++r) {
            auto row = std::make_unique<Row>();
            row->uid = m_nextUid++;
            // Points into the block without copying: with a width of 3, row 2 starts at cell 6.
            // Each block must therefore hold rows times width cells.
            row->values = QVariantList(QArrayDataPointer<QVariant>::fromRawData(
                block.cells.get() + size_t(r) * size_t(width), width));
            m_rows.push_back(std::move(row));
        }
}

void DataSet::FinishOpen()
{
    m_state = DataSetState::Browse;
    ClearLog();
    m_lastError.clear();
    if (OnCalcFields) {
        // Rows just loaded read their cells in place, in blocks nothing else
        // refers to yet: calculated values go straight into them, without a
        // copy of every row.
        m_calcInLoadedCells = !m_cellBlocks.empty();
        for (auto& row : m_rows)
            CalcRow(row.get());
        m_calcInLoadedCells = false;
    }
    // Comes after the calculation, so that a filter can read calculated values.
    RebuildView();
    m_cursor = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
    NotifyReset();
    RunHandler(AfterOpen);
    Scrolled();
}

// --- notifications and handlers ---

bool DataSet::RunHandler(const Event& handler)
{
    // A missing handler counts as consent. Only DataSetAbort is caught; other exceptions reach the
    // caller.
    if (!handler)
        return true;
    try {
        handler(*this);
    } catch (const DataSetAbort&) {
        return false;
    }
    return true;
}

void DataSet::NotifyReset()
{
    if (ControlsDisabled()) {
        // Every row may have changed; a change of the view itself was noted before it.
        m_missedFirst = 0;
        // Stands for "to the last row"; NotifyMissed cuts it to the size of the view.
        m_missedLast = std::numeric_limits<int>::max();
        return;
    }
    emit reset();
    emit currentChanged(m_cursor);
}

void DataSet::NotifyRowChanged(int row)
{
    if (row < 0)
        return;
    if (!ControlsDisabled()) {
        emit rowsChanged(row, row);
        return;
    }
    // One range covers all the changes: rows 7 and then 3 give 3 to 7, with the rows between
    // reported too. -1 means none yet and would win the min, hence the test.
    m_missedFirst = m_missedFirst < 0 ? row : std::min(m_missedFirst, row);
    m_missedLast = std::max(m_missedLast, row);
}

void DataSet::ViewChanging()
{
    // Only the first change takes the snapshot, which holds uids because the rows themselves may
    // be freed before it is compared.
    if (!ControlsDisabled() || m_missedView)
        return;
    m_missedView = true;
    m_viewBefore.clear();
    m_viewBefore.reserve(m_view.size());
    for (const Row* row : m_view)
        m_viewBefore.push_back(row->uid);
}

void DataSet::NotifyMissed()
{
    bool sameView = !m_missedView;
    if (m_missedView) {
        // A walk over other rows (a filter switched off and on again) leaves the view as it was.
        sameView = m_viewBefore.size() == m_view.size();
        for (size_t i = 0; sameView && i < m_view.size(); ++i)
            sameView = m_view[i]->uid == m_viewBefore[i];
        if (sameView) {
            // Positions noted in between may belong to a different view, so every row is reported
            // as changed.
            m_missedFirst = 0;
            m_missedLast = std::numeric_limits<int>::max();
        }
    }
    const int first = m_missedFirst;
    const int last = std::min(m_missedLast, int(m_view.size()) - 1);
    // Cleared before the signals go out, so a slot that disables controls again starts from a
    // clean record.
    m_missedView = false;
    m_viewBefore = {};
    m_missedFirst = m_missedLast = -1;
    if (!sameView) {
        emit reset();
        emit currentChanged(m_cursor);
        return;
    }
    if (first >= 0 && first <= last)
        emit rowsChanged(first, last);
    if (m_cursor != m_cursorBefore)
        emit currentChanged(m_cursor);
}

void DataSet::FieldAssigned(Field&)
{
    // A probed row other than the current one is not what the cursor shows, so assigning to it
    // notifies nobody.
    if (!m_probe || m_probe == CurrentRow())
        NotifyRowChanged(m_cursor);
}

void DataSet::DisableControls()
{
    // Only the outermost call notes the cursor; nested ones would lose the position the views last
    // knew.
    if (m_controlsDisabled++ == 0)
        m_cursorBefore = m_cursor;
}

void DataSet::EnableControls()
{
    // A surplus call is ignored, which keeps the counter from going negative.
    if (m_controlsDisabled == 0)
        return;
    if (--m_controlsDisabled == 0)
        NotifyMissed();
}

void DataSet::SetCursor(int index, bool fireScroll)
{
    const bool moved = index != m_cursor;
    m_cursor = index;
    // With controls off the views learn of the move when they are back on.
    if (moved && !ControlsDisabled())
        emit currentChanged(m_cursor);
    // Runs even when the index is the same or controls are off; only the signal depends on those.
    if (fireScroll)
        Scrolled();
}

void DataSet::Scrolled()
{
    RunHandler(AfterScroll);
}

} // namespace vorlix
