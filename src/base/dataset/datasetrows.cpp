// DataSet: the rows as loaded, the view over them (filter, sort order) and
// the stored values a save hands back.

#include "base/dataset/dataset.h"

#include <algorithm>
#include <bit>
#include <cmath>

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

// --- rows and views ---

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

bool DataSet::SortKeyChanged(const QVariantList& before, const Row& row) const
{
    // Still the list the edit began with: no value was set.
    if (before.isSharedWith(row.values))
        return false;
    for (int index : m_sortFields)
        if (!SameFieldValue(m_fields[size_t(index)]->DataType(), before.at(index), row.values.at(index)))
            return true;
    return false;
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

std::vector<std::pair<DataSet::Bookmark, QVariant>> DataSet::SwapValues(
    int fieldIndex, const QHash<int, int>& map)
{
    std::vector<std::pair<Bookmark, QVariant>> was;
    if (map.isEmpty() || fieldIndex < 0 || size_t(fieldIndex) >= m_fields.size())
        return was;
    auto mapped = [&](const Row& row) {
        const QVariant& stored = row.values.at(fieldIndex);
        return row.deleted || stored.isNull() ? map.cend() : map.constFind(stored.toInt());
    };
    // Counted first: a growing list would leave its old copies behind.
    was.reserve(size_t(std::count_if(m_rows.begin(), m_rows.end(),
        [&](const std::unique_ptr<Row>& row) { return mapped(*row) != map.cend(); })));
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
    forEachGiven(
        m_rows, values, [fieldIndex](Row* row, const QVariant& value) { row->values[fieldIndex] = value; });
}

} // namespace vorlix
