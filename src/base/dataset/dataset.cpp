#include "base/dataset/dataset.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace vorlix
{

namespace
{

    // Calls store(row, value) for each row of rows named in values (by
    // bookmark). Mostly given in the rows' order: one walk finds them.
    template <class Rows, class Store>
    void forEachGiven(Rows& rows, const std::vector<std::pair<quint64, QVariant>>& values, Store store)
    {
        size_t next = 0;
        for (auto& row : rows)
            if (next < values.size() && row->uid == values[next].first)
                store(row.get(), values[next++].second);
        if (next == values.size())
            return;
        QHash<quint64, typename Rows::value_type::pointer> byUid;
        byUid.reserve(qsizetype(rows.size()));
        for (auto& row : rows)
            byUid.insert(row->uid, row.get());
        for (size_t i = next; i < values.size(); ++i)
            if (auto* row = byUid.value(values[i].first))
                store(row, values[i].second);
    }

} // namespace

DataSet::DataSet(QObject* parent)
    : QObject(parent)
{
}

DataSet::~DataSet() = default;

// --- fields ---

Field& DataSet::AddField(const QString& name, FieldType type, int size, bool calculated)
{
    if (Active())
        throw DataSetError(QStringLiteral("Cannot add field %1 to an open dataset").arg(name));
    if (FindField(name))
        throw DataSetError(QStringLiteral("Duplicate field name '%1'").arg(name));
    auto field = std::make_unique<Field>(this, name, type, size, calculated);
    field->m_index = int(m_fields.size());
    Field& ref = *field;
    m_fields.push_back(std::move(field));
    m_fieldsByName.insert(name, &ref);
    m_fieldsByLowerName.insert(name.toLower(), &ref);
    return ref;
}

Field* DataSet::FindField(const QString& name) const
{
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
        for (int n = 1; used.contains(name.toLower()); ++n)
            name = c.name + QLatin1Char('_') + QString::number(n);
        used.insert(name.toLower());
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
            row->values = QVariantList(
                QArrayDataPointer<QVariant>::fromRawData(block.cells.get() + size_t(r) * size_t(width), width));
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
    RebuildView();
    m_cursor = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
    NotifyReset();
    RunHandler(AfterOpen);
    Scrolled();
}

// --- rows and views ---

DataSet::Row* DataSet::CurrentRow() const
{
    return m_cursor >= 0 && m_cursor < int(m_view.size()) ? m_view[size_t(m_cursor)] : nullptr;
}

DataSet::Row* DataSet::ReadRow() const
{
    return m_probe ? m_probe : CurrentRow();
}

DataSet::Row* DataSet::FindRow(Bookmark uid) const
{
    for (const auto& r : m_rows)
        if (r->uid == uid)
            return r.get();
    return nullptr;
}

size_t DataSet::NaturalIndex(Bookmark uid) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i]->uid == uid)
            return i;
    return m_rows.size();
}

int DataSet::ViewIndex(Bookmark uid) const
{
    // A walk by bookmarks asks for the row at or next to the cursor: look there first.
    const int size = int(m_view.size());
    for (const int near : { m_cursor, m_cursor + 1, m_cursor - 1 })
        if (near >= 0 && near < size && m_view[size_t(near)]->uid == uid)
            return near;
    for (size_t i = 0; i < m_view.size(); ++i)
        if (m_view[i]->uid == uid)
            return int(i);
    return -1;
}

bool DataSet::Accepts(Row* row)
{
    if (!m_filtered || !OnFilterRecord)
        return true;
    Row* saved = m_probe;
    m_probe = row;
    bool accepted = false;
    try {
        accepted = OnFilterRecord(*this);
    } catch (...) {
        m_probe = saved;
        throw;
    }
    m_probe = saved;
    return accepted;
}

bool DataSet::LessInOrder(const Row* a, const Row* b) const
{
    for (int index : m_sortFields) {
        const int c = CompareFieldValues(
            m_fields[size_t(index)]->DataType(), a->values.at(index), b->values.at(index));
        if (c != 0)
            return c < 0;
    }
    return false;
}

bool DataSet::StaysInOrder(int pos) const
{
    // In order between its two neighbours; a key equal to a neighbour's keeps the row in its
    // place (a value typed into one of two rows of the same key does not move it).
    const Row* row = m_view[size_t(pos)];
    return (pos == 0 || !LessInOrder(row, m_view[size_t(pos - 1)]))
        && (pos + 1 == int(m_view.size()) || !LessInOrder(m_view[size_t(pos + 1)], row));
}

void DataSet::RebuildView()
{
    m_sortFields.clear();
    for (const QString& name : m_indexFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        m_sortFields.push_back(FieldByName(name.trimmed()).Index());
    ViewChanging();
    m_view.clear();
    m_view.reserve(m_rows.size());
    // A filter reads a few cells of each row. Past a few thousand rows they
    // have left the cache by now, and each row would wait for its cells in
    // turn: the cells the filter read of the rows before are fetched ahead.
    const bool filtering = m_filtered && OnFilterRecord;
    m_probedFields = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (filtering)
            FetchAhead(m_rows, i, m_probedFields);
        Row* row = m_rows[i].get();
        if (!row->deleted && Accepts(row))
            m_view.push_back(row);
    }
    // Rows mostly come in their order already; one pass tells.
    const auto less = [this](const Row* a, const Row* b) { return LessInOrder(a, b); };
    if (m_sortFields.empty())
        return;
    quint64 sortCells = 0;
    for (int index : m_sortFields)
        sortCells |= quint64(1) << (index & 63);
    bool sorted = true;
    for (size_t i = 1; sorted && i < m_view.size(); ++i) {
        FetchAhead(m_view, i, sortCells);
        sorted = !less(m_view[i], m_view[i - 1]);
    }
    if (!sorted && !SortViewByNumber())
        std::stable_sort(m_view.begin(), m_view.end(), less);
}

template <class List> void DataSet::FetchAhead(const List& rows, size_t i, quint64 fields)
{
    // The row object two steps ahead, the cells of the one a step ahead.
    constexpr size_t Step = 8;
    if (i + 2 * Step < rows.size())
        __builtin_prefetch(&*rows[i + 2 * Step]);
    if (fields == 0 || i + Step >= rows.size())
        return;
    const Row& ahead = *rows[i + Step];
    const QVariant* cells = ahead.values.constData();
    const int width = int(ahead.values.size());
    for (quint64 f = fields; f != 0; f &= f - 1) {
        const int index = std::countr_zero(f);
        if (index < width)
            __builtin_prefetch(cells + index);
    }
}

bool DataSet::SortViewByNumber()
{
    // One whole-number or real field: its values sorted side by side, each
    // with its row's place to break ties as the stable sort keeps them.
    // Comparing the rows' variants jumps all over the cells, which costs
    // more with every row once they no longer fit in the cache.
    if (m_sortFields.size() != 1)
        return false;
    const int index = m_sortFields.front();
    const FieldType type = m_fields[size_t(index)]->DataType();
    const bool whole = type == FieldType::Integer || type == FieldType::Boolean;
    if (!whole && type != FieldType::Float)
        return false;
    struct Key {
        bool set;
        qint64 integer;
        double real;
        quint32 place;
    };
    std::vector<Key> keys;
    keys.reserve(m_view.size());
    for (size_t i = 0; i < m_view.size(); ++i) {
        FetchAhead(m_view, i, quint64(1) << (index & 63));
        const QVariant& v = m_view[i]->values.at(index);
        Key key { false, 0, 0.0, quint32(i) };
        if (v.isValid() && !v.isNull()) {
            key.set = true;
            if (whole) {
                key.integer = v.toLongLong();
            } else {
                key.real = v.toDouble();
                // NaN is no order at all: left to the comparison it gets.
                if (std::isnan(key.real))
                    return false;
            }
        }
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end(), [whole](const Key& a, const Key& b) {
        if (a.set != b.set)
            return !a.set;
        if (whole ? a.integer != b.integer : a.real != b.real)
            return whole ? a.integer < b.integer : a.real < b.real;
        return a.place < b.place;
    });
    std::vector<Row*> sorted;
    sorted.reserve(m_view.size());
    for (const Key& key : keys)
        sorted.push_back(m_view[key.place]);
    m_view = std::move(sorted);
    return true;
}

void DataSet::CalcRow(Row* row)
{
    if (!OnCalcFields)
        return;
    Row* saved = m_probe;
    m_probe = row;
    m_calculating = true;
    try {
        OnCalcFields(*this);
    } catch (const DataSetAbort&) {
    } catch (...) {
        m_calculating = false;
        m_probe = saved;
        throw;
    }
    m_calculating = false;
    m_probe = saved;
}

void DataSet::RecalcFields()
{
    for (auto& row : m_rows)
        CalcRow(row.get());
    NotifyReset();
}

QVariant DataSet::ValueAt(int row, int fieldIndex) const
{
    if (row < 0 || row >= int(m_view.size()) || fieldIndex < 0 || fieldIndex >= int(m_fields.size()))
        return QVariant();
    return m_view[size_t(row)]->values.at(fieldIndex);
}

void DataSet::SetStoredValues(int fieldIndex, const std::vector<std::pair<Bookmark, QVariant>>& values)
{
    if (values.empty())
        return;
    forEachGiven(m_rows, values, [fieldIndex](Row* row, const QVariant& value) {
        row->values[fieldIndex] = value;
        if (!row->original.isEmpty())
            row->original[fieldIndex] = value;
    });
    NotifyReset();
}

bool DataSet::ReloadRow(Bookmark uid, QVariantList values)
{
    Row* row = FindRow(uid);
    if (m_state != DataSetState::Browse || !row || row->deleted || row->status != UpdateStatus::Unmodified
        || values.size() != qsizetype(m_fields.size()))
        return false;
    const Bookmark current = GetBookmark();
    row->values = std::move(values);
    row->original = QVariantList();
    CalcRow(row);
    RebuildView();
    const int index = ViewIndex(current);
    m_cursor = index >= 0 ? index : (m_view.empty() ? -1 : 0);
    m_bof = m_cursor <= 0;
    m_eof = m_view.empty();
    NotifyReset();
    if (index < 0)
        Scrolled();
    return true;
}

void DataSet::RemapStoredValues(int fieldIndex, const QHash<int, int>& map)
{
    if (map.isEmpty() || fieldIndex < 0 || size_t(fieldIndex) >= m_fields.size())
        return;
    bool changed = false;
    for (auto& row : m_rows) {
        // Read first: writing makes a row that still reads its loaded cells copy them.
        const QVariant& stored = row->values.at(fieldIndex);
        if (stored.isNull())
            continue;
        const auto it = map.constFind(stored.toInt());
        if (it == map.cend())
            continue;
        QVariant& value = row->values[fieldIndex];
        value = m_fields[size_t(fieldIndex)]->Convert(it.value());
        if (!row->original.isEmpty())
            row->original[fieldIndex] = value;
        CalcRow(row.get());
        changed = true;
    }
    // The rows take their places in the filter and order again, the cursor staying on its row.
    if (changed && Active() && State() == DataSetState::Browse)
        SetIndexFieldNames(m_indexFieldNames);
}

std::vector<std::pair<DataSet::Bookmark, QVariant>> DataSet::SwapValues(int fieldIndex, const QHash<int, int>& map)
{
    std::vector<std::pair<Bookmark, QVariant>> was;
    if (map.isEmpty() || fieldIndex < 0 || size_t(fieldIndex) >= m_fields.size())
        return was;
    auto mapped = [&](const Row& row) {
        const QVariant& stored = row.values.at(fieldIndex);
        return row.deleted || stored.isNull() ? map.cend() : map.constFind(stored.toInt());
    };
    // Counted first: a growing list would leave its old copies behind.
    was.reserve(size_t(std::count_if(
        m_rows.begin(), m_rows.end(), [&](const std::unique_ptr<Row>& row) { return mapped(*row) != map.cend(); })));
    for (auto& row : m_rows) {
        const auto it = mapped(*row);
        if (it == map.cend())
            continue;
        was.emplace_back(row->uid, row->values.at(fieldIndex));
        row->values[fieldIndex] = m_fields[size_t(fieldIndex)]->Convert(it.value());
    }
    return was;
}

void DataSet::RestoreValues(int fieldIndex, const std::vector<std::pair<Bookmark, QVariant>>& values)
{
    forEachGiven(m_rows, values, [fieldIndex](Row* row, const QVariant& value) { row->values[fieldIndex] = value; });
}

// --- notifications and handlers ---

bool DataSet::RunHandler(const Event& handler)
{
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
    m_missedFirst = m_missedFirst < 0 ? row : std::min(m_missedFirst, row);
    m_missedLast = std::max(m_missedLast, row);
}

void DataSet::ViewChanging()
{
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
            m_missedFirst = 0;
            m_missedLast = std::numeric_limits<int>::max();
        }
    }
    const int first = m_missedFirst;
    const int last = std::min(m_missedLast, int(m_view.size()) - 1);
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
    if (!m_probe || m_probe == CurrentRow())
        NotifyRowChanged(m_cursor);
}

void DataSet::DisableControls()
{
    if (m_controlsDisabled++ == 0)
        m_cursorBefore = m_cursor;
}

void DataSet::EnableControls()
{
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
    if (fireScroll)
        Scrolled();
}

void DataSet::Scrolled()
{
    RunHandler(AfterScroll);
}

// --- navigation ---

bool DataSet::CheckBrowseMode()
{
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return Post();
    return true;
}

void DataSet::First()
{
    if (!Active() || !CheckBrowseMode())
        return;
    m_bof = true;
    m_eof = m_view.empty();
    SetCursor(m_view.empty() ? -1 : 0, true);
}

void DataSet::Last()
{
    if (!Active() || !CheckBrowseMode())
        return;
    m_eof = true;
    m_bof = m_view.empty();
    SetCursor(int(m_view.size()) - 1, true);
}

int DataSet::MoveBy(int distance)
{
    if (!Active() || !CheckBrowseMode())
        return 0;
    int moved = 0;
    int index = m_cursor;
    const int count = int(m_view.size());
    if (distance > 0) {
        m_bof = false;
        while (moved < distance && index + 1 < count) {
            ++index;
            ++moved;
        }
        m_eof = moved < distance;
    } else if (distance < 0) {
        m_eof = false;
        while (moved > distance && index > 0) {
            --index;
            --moved;
        }
        m_bof = moved > distance;
    }
    if (count == 0)
        m_eof = m_bof = true;
    SetCursor(index, true);
    return moved;
}

void DataSet::Next()
{
    MoveBy(1);
}

void DataSet::Prior()
{
    MoveBy(-1);
}

int DataSet::RecNo() const
{
    return m_cursor < 0 ? 0 : m_cursor + 1;
}

void DataSet::SetRecNo(int recNo)
{
    if (!Active() || !CheckBrowseMode() || m_view.empty())
        return;
    const int index = std::clamp(recNo - 1, 0, int(m_view.size()) - 1);
    m_eof = m_bof = false;
    SetCursor(index, true);
}

DataSet::Bookmark DataSet::GetBookmark() const
{
    const Row* row = CurrentRow();
    return row ? row->uid : 0;
}

bool DataSet::BookmarkValid(Bookmark bookmark) const
{
    return bookmark != 0 && ViewIndex(bookmark) >= 0;
}

bool DataSet::GotoBookmark(Bookmark bookmark)
{
    if (!Active() || !CheckBrowseMode())
        return false;
    const int index = ViewIndex(bookmark);
    if (index < 0)
        return false;
    m_eof = m_bof = false;
    SetCursor(index, true);
    return true;
}

namespace
{

    struct KeyMatcher {
        std::vector<const Field*> fields;
        QVariantList keys;
        int options = 0;
        bool valid = true;

        KeyMatcher(const DataSet& ds, const QString& names, const QVariantList& values, int opts)
            : options(opts)
        {
            const QStringList list = names.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            if (list.size() != values.size())
                throw DataSetError(
                    QStringLiteral("Locate: %1 fields, %2 values").arg(list.size()).arg(values.size()));
            for (int i = 0; i < list.size(); ++i) {
                const Field& f = ds.FieldByName(list[i].trimmed());
                fields.push_back(&f);
                const bool textual = f.DataType() == FieldType::Text || f.DataType() == FieldType::Memo;
                if (textual || (opts & (LocateCaseInsensitive | LocatePartialKey))) {
                    keys << (values[i].isValid() && !values[i].isNull() ? QVariant(values[i].toString())
                                                                        : QVariant());
                    continue;
                }
                try {
                    keys << f.Convert(values[i]);
                } catch (const DataSetError&) {
                    valid = false;
                }
            }
        }

        bool matches(const QVariantList& row) const
        {
            for (size_t i = 0; i < fields.size(); ++i) {
                const Field* f = fields[i];
                const QVariant& v = row.at(f->Index());
                const QVariant& key = keys.at(int(i));
                const bool textual = f->DataType() == FieldType::Text || f->DataType() == FieldType::Memo;
                if (textual || (options & (LocateCaseInsensitive | LocatePartialKey))) {
                    if (!key.isValid()) {
                        if (v.isValid() && !v.isNull())
                            return false;
                        continue;
                    }
                    if (!v.isValid() || v.isNull())
                        return false;
                    const QString text = textual ? v.toString() : f->Convert(v).toString();
                    const Qt::CaseSensitivity cs
                        = (options & LocateCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
                    const bool ok = (options & LocatePartialKey) ? text.startsWith(key.toString(), cs)
                                                                 : text.compare(key.toString(), cs) == 0;
                    if (!ok)
                        return false;
                } else if (!SameFieldValue(f->DataType(), v, key)) {
                    return false;
                }
            }
            return true;
        }
    };

} // namespace

bool DataSet::Locate(const QString& keyFields, const QVariantList& keyValues, int options)
{
    if (!Active() || !CheckBrowseMode())
        return false;
    const KeyMatcher matcher(*this, keyFields, keyValues, options);
    if (!matcher.valid)
        return false;
    for (size_t i = 0; i < m_view.size(); ++i) {
        if (matcher.matches(m_view[i]->values)) {
            m_eof = m_bof = false;
            SetCursor(int(i), true);
            return true;
        }
    }
    return false;
}

QVariant DataSet::Lookup(const QString& keyField, const QVariant& keyValue, const QString& resultField) const
{
    if (!Active())
        return QVariant();
    const KeyMatcher matcher(*this, keyField, QVariantList { keyValue }, 0);
    const Field& result = FieldByName(resultField);
    if (!matcher.valid)
        return QVariant();
    for (const Row* row : m_view)
        if (matcher.matches(row->values))
            return row->values.at(result.Index());
    return QVariant();
}

// --- editing ---

bool DataSet::Edit()
{
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return true;
    if (!Active())
        throw DataSetError(QStringLiteral("Cannot edit a closed dataset"));
    if (m_view.empty())
        return Insert();
    if (!RunHandler(BeforeEdit))
        return false;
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
    Row* raw = row.get();
    const Row* current = CurrentRow();
    if (append || !current)
        m_rows.push_back(std::move(row));
    else
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(NaturalIndex(current->uid)), std::move(row));
    const int pos = (append || !current) ? int(m_view.size()) : m_cursor;
    ViewChanging();
    m_view.insert(m_view.begin() + pos, raw);
    m_state = DataSetState::Insert;
    m_eof = m_bof = false;
    if (!ControlsDisabled())
        emit rowInserted(pos);
    SetCursor(pos, false);
    if (!RunHandler(AfterInsert)) {
        Cancel();
        return false;
    }
    Scrolled();
    return true;
}

bool DataSet::Post()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return true;
    if (!RunHandler(BeforePost))
        return false;
    Row* row = CurrentRow();
    if (m_state == DataSetState::Insert) {
        m_log.push_back({ LogEntry::Inserted, UpdateStatus::Inserted, row->uid });
    } else {
        // A field set copies the row's values away from the backup; still shared, nothing changed.
        bool changed = false;
        if (!m_editBackup.isSharedWith(row->values))
            for (const auto& f : m_fields)
                if (!f->Calculated()
                    && !SameFieldValue(f->DataType(), m_editBackup.at(f->Index()), row->values.at(f->Index())))
                    changed = true;
        if (changed) {
            m_log.push_back({ LogEntry::Modified, row->status, row->uid });
            m_logBefore.push_back({ m_editBackup, row->original });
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
    m_editBackup = QVariantList();
    m_state = DataSetState::Browse;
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
    } else if (!m_sortFields.empty() && !StaysInOrder(pos)) {
        ViewChanging();
        m_view.erase(m_view.begin() + pos);
        // A row appended in order stays last without a search.
        auto at = m_view.empty() || !LessInOrder(row, m_view.back())
            ? m_view.end()
            : std::upper_bound(m_view.begin(), m_view.end(), row,
                [this](const Row* a, const Row* b) { return LessInOrder(a, b); });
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
    RunHandler(AfterPost);
    return true;
}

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
    m_view.erase(std::remove(m_view.begin(), m_view.end(), gone), m_view.end());
    m_rows.erase(m_rows.begin() + std::ptrdiff_t(i));
}

bool DataSet::Delete()
{
    if (!Active())
        throw DataSetError(QStringLiteral("Cannot delete from a closed dataset"));
    if (m_state == DataSetState::Insert) {
        Cancel();
        return true;
    }
    if (m_view.empty())
        return false;
    if (m_state == DataSetState::Edit)
        Cancel();
    if (!RunHandler(BeforeDelete))
        return false;
    Row* row = CurrentRow();
    m_log.push_back({ LogEntry::Deleted, row->status, row->uid });
    row->deleted = true;
    const int pos = m_cursor;
    ViewChanging();
    m_view.erase(m_view.begin() + pos);
    if (!ControlsDisabled())
        emit rowRemoved(pos);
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
        if (row->status == UpdateStatus::Inserted)
            continue;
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
    m_indexFieldNames = names;
    if (!Active() || !CheckBrowseMode())
        return;
    const Bookmark current = GetBookmark();
    RebuildView();
    const int index = ViewIndex(current);
    m_cursor = index >= 0 ? index : (m_view.empty() ? -1 : 0);
    NotifyReset();
}

} // namespace vorlix
