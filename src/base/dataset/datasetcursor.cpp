// DataSet: moving the cursor, Locate and Lookup.

#include "base/dataset/dataset.h"

namespace vorlix
{

// --- navigation ---

bool DataSet::CheckBrowseMode()
{
    // A pending edit or insert is posted before the cursor leaves its row. When Post refuses, the
    // false result makes the navigation methods below return without moving.
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return Post();
    return true;
}

void DataSet::First()
{
    if (!Active() || !CheckBrowseMode())
        return;
    // Set even if the cursor already stood on the first row. In an empty view both flags hold and
    // the cursor is -1, which means no row.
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

// Walks row by row and stops at the edge of the view; the result is the signed number of steps
// really made. From index 3 of 5 rows, MoveBy(4) ends on index 4, returns 1 and sets m_eof.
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
        // Landing exactly on the last row leaves m_eof false; only a step beyond it sets the flag.
        // A loop that calls Next until m_eof therefore still handles the last row.
        m_eof = moved < distance;
    } else if (distance < 0) {
        m_eof = false;
        while (moved > distance && index > 0) {
            --index;
            --moved;
        }
        m_bof = moved > distance;
    }
    // The branches above clear one of the flags, and a distance of 0 touches neither, yet an empty
    // view has to report both ends.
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
    // The view is tested for emptiness after the pending post, which may have filtered out its
    // only row; std::clamp needs an upper bound not below 0. With 5 rows, record 0 goes to index 0
    // and record 99 to index 4.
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
    // A bookmark is good only while its row is in the view: a deleted or filtered-out row still
    // has its uid but is not found here.
    return bookmark != 0 && ViewIndex(bookmark) >= 0;
}

bool DataSet::GotoBookmark(Bookmark bookmark)
{
    if (!Active() || !CheckBrowseMode())
        return false;
    // Looked up after the post, which can move rows or take one out of the view.
    const int index = ViewIndex(bookmark);
    if (index < 0)
        return false;
    m_eof = m_bof = false;
    SetCursor(index, true);
    return true;
}

namespace
{

    // Prepares the keys once so that a scan only has to compare. fields and keys run in parallel,
    // and fields points into the dataset, so a matcher must not outlive it.
    struct KeyMatcher {
        std::vector<const Field*> fields;
        QVariantList keys;
        int options = 0;
        bool valid = true;

        KeyMatcher(const DataSet& ds, const QString& names, const QVariantList& values, int opts)
            : options(opts)
        {
            const QStringList list = names.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            // A wrong number of values throws, while a value that cannot be converted only clears
            // valid and ends in "not found".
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
                    // No key is added here, so keys is now shorter than fields; matches may be
                    // called only while valid is true.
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
                    // A null key finds null cells and nothing else, and a null cell never matches
                    // a key that has a value.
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

// Scans the view from its first row, wherever the cursor stands, and stops at the first match.
// Without a match the cursor is not moved, though a pending edit has been posted by then.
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

// Reads the first matching row in view order without posting or moving the cursor, which is why it
// can be const. Options of 0 make text keys match in full and by case.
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

} // namespace vorlix
