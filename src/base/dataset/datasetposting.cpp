// DataSet: Edit, Insert, Post, Cancel and Delete, and the change log.

#include "base/dataset/dataset.h"

#include <algorithm>

namespace vorlix
{

// --- editing ---

bool DataSet::Edit()
{
    // The backup must not be taken again during an edit, or Cancel would return to half-edited
    // values.
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return true;
    if (!Active())
        throw DataSetError(QStringLiteral("Cannot edit a closed dataset"));
    // With no row to edit, a new one is started, so the state afterwards is Insert, not Edit.
    if (m_view.empty())
        return Insert();
    if (!RunHandler(BeforeEdit))
        return false;
    // The list is implicitly shared, so this copies no cells until a field is set. Post relies on
    // that sharing to see that nothing was written.
    m_editBackup = CurrentRow()->values;
    m_state = DataSetState::Edit;
    return true;
}

bool DataSet::Insert()
{
    return StartInsert(false);
}

bool DataSet::Append()
{
    return StartInsert(true);
}

// Adds a row of nulls to m_rows, which owns it, and to m_view, which only points at it. Filter and
// sort order are not applied until Post, so the new row stays where it was put while it is being
// filled.
bool DataSet::StartInsert(bool append)
{
    if (!Active())
        throw DataSetError(QStringLiteral("Cannot insert into a closed dataset"));
    if (!CheckBrowseMode())
        return false;
    if (!RunHandler(BeforeInsert))
        return false;
    auto row = std::make_unique<Row>();
    row->uid = m_nextUid++;
    row->values = NullRow();
    row->status = UpdateStatus::Inserted;
    // Taken before the move below, which leaves row empty.
    Row* raw = row.get();
    const Row* current = CurrentRow();
    if (append || !current)
        m_rows.push_back(std::move(row));
    else
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(NaturalIndex(current->uid)), std::move(row));
    // With the cursor at 2 of 5 rows, Insert puts the new row at 2 and pushes the current one to
    // 3; Append puts it at 5.
    const int pos = (append || !current) ? int(m_view.size()) : m_cursor;
    ViewChanging();
    m_view.insert(m_view.begin() + pos, raw);
    m_state = DataSetState::Insert;
    m_eof = m_bof = false;
    if (!ControlsDisabled())
        emit rowInserted(pos);
    SetCursor(pos, false);
    // By now the row is in place and current, so the handler can work on it; a refusal is rolled
    // back by Cancel, which removes that row.
    if (!RunHandler(AfterInsert)) {
        Cancel();
        return false;
    }
    Scrolled();
    return true;
}

// Records the change in the log first, then finds the row's place in the view. With nothing
// pending it succeeds without doing anything, and a refusal by BeforePost leaves the edit open.
bool DataSet::Post()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return true;
    if (!RunHandler(BeforePost))
        return false;
    Row* row = CurrentRow();
    const bool inserted = m_state == DataSetState::Insert;
    if (inserted) {
        m_log.push_back({ LogEntry::Inserted, UpdateStatus::Inserted, row->uid });
    } else {
        // A field set copies the row's values away from the backup; still shared, nothing changed.
        bool changed = false;
        // Calculated fields are left out of the comparison, since CalcRow fills them and a
        // difference there is no edit.
        if (!m_editBackup.isSharedWith(row->values))
            for (const auto& f : m_fields)
                if (!f->Calculated()
                    && !SameFieldValue(
                        f->DataType(), m_editBackup.at(f->Index()), row->values.at(f->Index())))
                    changed = true;
        if (changed) {
            // The status is the one before this post, for undo to restore. Each Modified entry has
            // its partner in m_logBefore, so the two lists must grow and shrink together.
            m_log.push_back({ LogEntry::Modified, row->status, row->uid });
            m_logBefore.push_back({ m_editBackup, row->original });
            // original keeps the values from before the first edit, and later edits leave it
            // alone. A cell changed from 5 to 7 makes the row Modified with original 5; changed
            // back to 5, the row is Unmodified again, though both edits remain in the log.
            if (row->status == UpdateStatus::Unmodified) {
                row->original = m_editBackup;
                row->status = UpdateStatus::Modified;
            } else if (row->status == UpdateStatus::Modified) {
                bool backToOriginal = true;
                for (const auto& f : m_fields)
                    if (!f->Calculated()
                        && !SameFieldValue(
                            f->DataType(), row->original.at(f->Index()), row->values.at(f->Index())))
                        backToOriginal = false;
                if (backToOriginal) {
                    row->original = QVariantList();
                    row->status = UpdateStatus::Unmodified;
                }
            }
        }
    }
    // The row as it was before the edit, for the order's check below.
    QVariantList before;
    before.swap(m_editBackup);
    m_state = DataSetState::Browse;
    // Comes before the filter and order checks, which may read calculated fields.
    CalcRow(row);

    // The posted row takes its place in the view's filter and order.
    const int pos = m_cursor;
    if (!Accepts(row)) {
        ViewChanging();
        m_view.erase(m_view.begin() + pos);
        if (!ControlsDisabled())
            emit rowRemoved(pos);
        m_eof = m_view.empty();
        SetCursor(m_view.empty() ? -1 : std::min(pos, int(m_view.size()) - 1), false);
    } else if (!m_sortFields.empty() && (inserted || SortKeyChanged(before, *row)) && !StaysInOrder(pos)) {
        // The row is taken out before the search, because upper_bound needs the remaining rows
        // sorted. Its place is after equal keys: in 10, 20, 20, 30 with the first key changed to
        // 20, the rest is 20, 20, 30 and the row goes to position 2.
        ViewChanging();
        m_view.erase(m_view.begin() + pos);
        // A row appended in order stays last without a search.
        auto at = m_view.empty() || !LessInOrder(row, m_view.back())
            ? m_view.end()
            : std::upper_bound(m_view.begin(), m_view.end(), row,
                [this](const Row* a, const Row* b) { return LessInOrder(a, b); });
        // Worked out before the insert, which may invalidate the iterator.
        const int newPos = int(at - m_view.begin());
        m_view.insert(at, row);
        if (newPos != pos) {
            m_cursor = newPos;
            NotifyReset();
        } else {
            NotifyRowChanged(pos);
        }
    } else {
        NotifyRowChanged(pos);
    }
    // The result is ignored, as the row is already posted.
    RunHandler(AfterPost);
    return true;
}

// Ends an edit by restoring the backup, or an insert by destroying the new row; in any other state
// it does nothing.
void DataSet::Cancel()
{
    if (m_state == DataSetState::Edit) {
        Row* row = CurrentRow();
        row->values = m_editBackup;
        m_editBackup = QVariantList();
        m_state = DataSetState::Browse;
        NotifyRowChanged(m_cursor);
        RunHandler(AfterCancel);
    } else if (m_state == DataSetState::Insert) {
        const int pos = m_cursor;
        // Read now, because the row is out of the view after the erase and destroyed by
        // RemoveRowObject.
        const Bookmark uid = CurrentRow()->uid;
        ViewChanging();
        m_view.erase(m_view.begin() + pos);
        RemoveRowObject(uid);
        m_state = DataSetState::Browse;
        if (!ControlsDisabled())
            emit rowRemoved(pos);
        m_eof = m_view.empty();
        m_bof = m_view.empty();
        SetCursor(m_view.empty() ? -1 : std::min(pos, int(m_view.size()) - 1), false);
        RunHandler(AfterCancel);
        Scrolled();
    }
}

void DataSet::RemoveRowObject(Bookmark uid)
{
    const size_t i = NaturalIndex(uid);
    if (i >= m_rows.size())
        return;
    // The view still points at the row: what the views saw is noted before it goes.
    ViewChanging();
    const Row* gone = m_rows[i].get();
    // The pointers in the view go first; erasing from m_rows destroys the row and would leave them
    // dangling.
    m_view.erase(std::remove(m_view.begin(), m_view.end(), gone), m_view.end());
    m_rows.erase(m_rows.begin() + std::ptrdiff_t(i));
}

bool DataSet::Delete()
{
    if (!Active())
        throw DataSetError(QStringLiteral("Cannot delete from a closed dataset"));
    if (m_state == DataSetState::Insert) {
        // A row never posted has no log entry, so cancelling the insert is all the deletion it
        // needs.
        Cancel();
        return true;
    }
    if (m_view.empty())
        return false;
    // The edit is dropped first, so a later undo brings back the row as last posted.
    if (m_state == DataSetState::Edit)
        Cancel();
    if (!RunHandler(BeforeDelete))
        return false;
    Row* row = CurrentRow();
    m_log.push_back({ LogEntry::Deleted, row->status, row->uid });
    // Only marked: the object stays in m_rows so that UndoLastChange and CancelUpdates can bring
    // it back.
    row->deleted = true;
    const int pos = m_cursor;
    ViewChanging();
    m_view.erase(m_view.begin() + pos);
    if (!ControlsDisabled())
        emit rowRemoved(pos);
    // pos now names the row that followed. Deleting index 2 of 3 rows leaves 2, so pos is past the
    // end: m_eof is set and the cursor goes to 1.
    m_eof = m_view.empty() || pos >= int(m_view.size());
    m_bof = m_view.empty();
    SetCursor(m_view.empty() ? -1 : std::min(pos, int(m_view.size()) - 1), false);
    RunHandler(AfterDelete);
    Scrolled();
    return true;
}

// --- change log ---

int DataSet::ChangeCount() const
{
    // Counts changed rows, not log entries: a row edited twice counts once, and one inserted and
    // then deleted counts as none.
    int count = 0;
    for (const auto& row : m_rows) {
        if (row->deleted)
            count += row->status != UpdateStatus::Inserted ? 1 : 0;
        else
            count += row->status != UpdateStatus::Unmodified ? 1 : 0;
    }
    return count;
}

UpdateStatus DataSet::RowUpdateStatus() const
{
    const Row* row = ReadRow();
    if (!row)
        return UpdateStatus::Unmodified;
    return row->deleted ? UpdateStatus::Deleted : row->status;
}

// Takes back the latest posted change, after dropping any edit still open. The cursor goes to the
// restored row if followChange is set, otherwise it stays with the row it was on.
bool DataSet::UndoLastChange(bool followChange)
{
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        Cancel();
    if (m_log.empty())
        return false;
    const LogEntry entry = m_log.back();
    m_log.pop_back();
    LogBefore before;
    if (entry.kind == LogEntry::Modified) {
        before = std::move(m_logBefore.back());
        m_logBefore.pop_back();
    }
    Row* row = FindRow(entry.uid);
    const Bookmark current = GetBookmark();
    if (row) {
        switch (entry.kind) {
        case LogEntry::Inserted:
            RemoveRowObject(entry.uid);
            // The row no longer exists, so the cursor choice below must fall back to the current
            // bookmark.
            row = nullptr;
            break;
        case LogEntry::Modified:
            row->values = std::move(before.values);
            row->original = std::move(before.original);
            row->status = entry.beforeStatus;
            break;
        case LogEntry::Deleted:
            row->deleted = false;
            row->status = entry.beforeStatus;
            break;
        }
    }
    RebuildView();
    int index = ViewIndex(followChange && row ? entry.uid : current);
    // The wanted row is not in the view, so the old position is kept as nearly as possible: cursor
    // 4 in a view now of 4 rows becomes 3.
    if (index < 0)
        index = m_view.empty() ? -1 : std::min(std::max(m_cursor, 0), int(m_view.size()) - 1);
    m_cursor = index;
    m_eof = m_bof = m_view.empty();
    NotifyReset();
    Scrolled();
    return true;
}

void DataSet::CancelUpdates()
{
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        Cancel();
    const Bookmark current = GetBookmark();
    std::vector<std::unique_ptr<Row>> kept;
    kept.reserve(m_rows.size());
    for (auto& row : m_rows) {
        // Inserted rows are not carried over and are destroyed when m_rows is replaced.
        if (row->status == UpdateStatus::Inserted)
            continue;
        // An empty original means the values were never changed by a post, so they stay.
        if (!row->original.isEmpty())
            row->values = row->original;
        row->original = QVariantList();
        row->status = UpdateStatus::Unmodified;
        row->deleted = false;
        kept.push_back(std::move(row));
    }
    m_rows = std::move(kept);
    ClearLog();
    RebuildView();
    const int index = ViewIndex(current);
    m_cursor = index >= 0 ? index : (m_view.empty() ? -1 : 0);
    m_eof = m_bof = m_view.empty();
    NotifyReset();
    Scrolled();
}

// Makes the present values the new starting point, with nothing left to undo. Rows marked deleted
// are destroyed here; they are already out of the view, so it needs no rebuild.
void DataSet::MergeChangeLog()
{
    std::vector<std::unique_ptr<Row>> kept;
    kept.reserve(m_rows.size());
    for (auto& row : m_rows) {
        if (row->deleted)
            continue;
        // A row still being inserted or edited stays pending.
        if (row.get() == CurrentRow() && (m_state == DataSetState::Insert || m_state == DataSetState::Edit)) {
            kept.push_back(std::move(row));
            continue;
        }
        row->original = QVariantList();
        row->status = UpdateStatus::Unmodified;
        kept.push_back(std::move(row));
    }
    m_rows = std::move(kept);
    ClearLog();
}

// --- views ---

void DataSet::SetFiltered(bool on)
{
    // An unchanged setting returns early, since Refilter would send the cursor back to the first
    // row.
    if (m_filtered == on)
        return;
    m_filtered = on;
    Refilter();
}

void DataSet::Refilter()
{
    if (!Active() || !CheckBrowseMode())
        return;
    RebuildView();
    m_cursor = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
    NotifyReset();
    Scrolled();
}

void DataSet::SetIndexFieldNames(const QString& names)
{
    if (Active())
        for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            FieldByName(name.trimmed());
    // Stored only after the lookups, so a name FieldByName rejects by throwing leaves the old
    // order in force. On a closed dataset the names wait for the next RebuildView.
    m_indexFieldNames = names;
    if (!Active() || !CheckBrowseMode())
        return;
    const Bookmark current = GetBookmark();
    RebuildView();
    const int index = ViewIndex(current);
    // The cursor follows its row to the new position, unlike Refilter, which starts at the top.
    m_cursor = index >= 0 ? index : (m_view.empty() ? -1 : 0);
    NotifyReset();
}

} // namespace vorlix
