#include "reportengine/reportdataset.h"

#include "base/dataset/filestatement.h"
#include "base/dataset/keptfilestatement.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <iterator>

namespace vorlix::report
{

std::optional<QVariant> ReportDataset::value(const QString& field) const
{
    if (const int* found = m_found.find(field))
        return rawValue(*found);
    const Calculated* calc = nullptr;
    const int index = locate(field, &calc);
    if (calc)
        return (*calc)(*this);
    if (index < 0)
        return std::nullopt;
    m_found.remember(field, index);
    return rawValue(index);
}

int ReportDataset::fieldAt(const QString& field) const
{
    const Calculated* calc = nullptr;
    const int index = locate(field, &calc);
    return calc ? -1 : index;
}

int ReportDataset::locate(const QString& field, const Calculated** calc) const
{
    *calc = nullptr;
    // Names are kept in lower case, as expressions mostly spell them: a
    // plain field so named is found without folding the name.
    int index = fieldIndex(field);
    if (index >= 0 && !m_calculated.contains(field) && !m_aliases.contains(field))
        return index;
    QString key = field.toLower();
    if (auto c = m_calculated.constFind(key); c != m_calculated.constEnd()) {
        *calc = &*c;
        return -1;
    }
    if (auto a = m_aliases.constFind(key); a != m_aliases.constEnd())
        key = *a;
    index = fieldIndex(key);
    if (index < 0)
        if (auto c = m_calculated.constFind(key); c != m_calculated.constEnd())
            *calc = &*c;
    return index;
}

bool ReportDataset::hasField(const QString& field) const
{
    const QString key = field.toLower();
    return m_calculated.contains(key) || fieldIndex(m_aliases.value(key, key)) >= 0;
}

void ReportDataset::setAlias(const QString& field, const QString& alias)
{
    m_aliases.insert(alias.toLower(), field.toLower());
    forgetFoundNames();
}

void ReportDataset::addCalculated(const QString& name, Calculated calc)
{
    m_calculated.insert(name.toLower(), std::move(calc));
    forgetFoundNames();
}

MemoryDataset::MemoryDataset(QString name, QStringList fields)
    : ReportDataset(std::move(name))
{
    setFields(std::move(fields));
}

void MemoryDataset::setFields(QStringList fields)
{
    m_fields = std::move(fields);
    m_keyIndex = {};
    m_index.clear();
    forgetFoundNames();
    for (int i = 0; i < m_fields.size(); ++i)
        m_index.insert(m_fields[i].toLower(), i);
    if (m_filtered)
        refilter();
}

void MemoryDataset::setRows(QStringList fields, std::vector<QVariantList> rows)
{
    clear();
    setFields(std::move(fields));
    m_rows = std::move(rows);
    for (QVariantList& row : m_rows)
        row.resize(m_fields.size());
    if (m_filtered)
        refilter();
}

void MemoryDataset::appendRow(QVariantList values)
{
    values.resize(m_fields.size());
    m_rows.push_back(std::move(values));
    m_keyIndex = {};
    if (m_filtered && accepts(m_rows.back()))
        m_visible.push_back(int(m_rows.size()) - 1);
}

const QVariantList* MemoryDataset::at(int pos) const
{
    if (pos < 0 || pos >= recordCount())
        return nullptr;
    return &m_rows[size_t(m_filtered ? m_visible[size_t(pos)] : pos)];
}

const QVariantList* MemoryDataset::current() const
{
    return at(m_pos);
}

void MemoryDataset::first()
{
    m_pos = 0;
    prefetchAhead();
}

void MemoryDataset::next()
{
    if (m_pos < recordCount())
        ++m_pos;
    // A group's footer steps back a record and on again: those rows are asked for already.
    if (m_pos != m_aheadOf)
        prefetchAhead();
}

void MemoryDataset::prefetchAhead()
{
    m_aheadOf = m_pos;
    // Each row's cells, and each text in them, are blocks of their own that
    // have left the processor's caches by the time a report reaches them (a
    // printout's rows are wide). Asked for a record or two ahead, they are
    // there when it comes instead of being waited for one cell at a time.
    constexpr qsizetype Line = 64;
    if (const QVariantList* row = at(m_pos + 2)) {
        const char* cells = reinterpret_cast<const char*>(row->constData());
        for (qsizetype b = 0; b < row->size() * qsizetype(sizeof(QVariant)); b += Line)
            __builtin_prefetch(cells + b);
    }
    // A text's header, where its copies are counted, and its first letters;
    // its type read where the cell keeps it, without a call for each cell.
    // NULLs, most of a wide row's cells, are null texts with nothing to ask for.
    const auto* text = QMetaType::fromType<QString>().iface();
    if (const QVariantList* row = at(m_pos + 1))
        for (const QVariant& cell : *row)
            if (cell.data_ptr().typeInterface() == text)
                if (const char16_t* letters = static_cast<const QString*>(cell.constData())->data_ptr().data())
                    __builtin_prefetch(letters - 8);
}

void MemoryDataset::setValue(const QString& field, const QVariant& value)
{
    const int i = fieldIndex(field.toLower());
    if (i >= 0 && current()) {
        const_cast<QVariantList&>(*current())[i] = value;
        m_keyIndex = {};
    }
}

QVariant MemoryDataset::rawValue(int index) const
{
    const QVariantList* row = current();
    return row ? row->value(index) : QVariant();
}

bool MemoryDataset::accepts(const QVariantList& row) const
{
    const int i = m_index.value(m_filterField, -1);
    return i >= 0 && m_filterTest(row.value(i));
}

void MemoryDataset::refilter()
{
    m_visible.clear();
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (accepts(m_rows[i]))
            m_visible.push_back(i);
    m_pos = 0;
}

void MemoryDataset::filterBy(const QString& field)
{
    m_filtered = true;
    // A report filters its rows by one field for every node: the name folded once.
    if (field != m_filterField)
        m_filterField = field.toLower();
}

void MemoryDataset::setFilter(const QString& field, FieldTest accept)
{
    filterBy(field);
    m_filterTest = std::move(accept);
    refilter();
}

const MemoryDataset::KeyIndex& MemoryDataset::keyIndex(const QString& lowerField)
{
    if (m_keyIndex.field == lowerField)
        return m_keyIndex;
    m_keyIndex = {};
    m_keyIndex.field = lowerField;
    const int f = m_index.value(lowerField, -1);
    if (f < 0)
        return m_keyIndex;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const QVariant v = m_rows[size_t(i)].value(f);
        if (v.isNull())
            m_keyIndex.nulls.push_back(i);
        else
            m_keyIndex.rows[v.toInt()].push_back(i);
    }
    return m_keyIndex;
}

void MemoryDataset::setKeyFilter(const QString& field, int key, bool nullsToo)
{
    // The test stays for rows appended later, as with setFilter.
    filterBy(field);
    m_filterTest = [key, nullsToo](const QVariant& v) { return v.isNull() ? nullsToo : v.toInt() == key; };
    m_visible.clear();
    m_pos = 0;
    const KeyIndex& index = keyIndex(m_filterField);
    static const std::vector<int> none;
    const auto hit = index.rows.constFind(key);
    const std::vector<int>& keyed = hit == index.rows.constEnd() ? none : *hit;
    if (!nullsToo) {
        m_visible = keyed;
        return;
    }
    // Both lists are in row order; so is their merge.
    m_visible.reserve(keyed.size() + index.nulls.size());
    std::merge(
        keyed.begin(), keyed.end(), index.nulls.begin(), index.nulls.end(), std::back_inserter(m_visible));
}

void MemoryDataset::clearFilter()
{
    m_filtered = false;
    m_filterTest = nullptr;
    m_visible.clear();
    m_pos = 0;
}

bool SqlDataset::ReadFileRows(const QSqlDatabase& db, const QString& sql, const QVariantMap& params,
    QStringList& fields, std::vector<QVariantList>& rows, qsizetype lead)
{
    sqlite3* handle = FileStatement::Handle(db);
    if (!handle)
        return false;
    FileStatement s(handle, sql);
    return readFileRows(s, params, fields, rows, lead);
}

bool SqlDataset::ReadFileRows(const QSqlDatabase& db, KeptFileStatement& statement, const QVariantMap& params,
    QStringList& fields, std::vector<QVariantList>& rows, qsizetype lead)
{
    sqlite3_stmt* ready = statement.Ready(db);
    if (!ready)
        return ReadFileRows(db, statement.Sql(), params, fields, rows, lead);
    FileStatement s(ready);
    return readFileRows(s, params, fields, rows, lead);
}

bool SqlDataset::readFileRows(FileStatement& s, const QVariantMap& params, QStringList& fields,
    std::vector<QVariantList>& rows, qsizetype lead)
{
    if (!s.Valid() || s.TrailingText() || s.ParameterCount() != params.size())
        return false;
    // Every value named once by its placeholder, as the driver binds them.
    for (int p = 0; p < s.ParameterCount(); ++p) {
        const QString name = s.ParameterName(p);
        if (!name.startsWith(QLatin1Char(':')))
            return false;
        auto value = params.constFind(name.mid(1));
        if (value == params.cend())
            value = params.constFind(name);
        if (value == params.cend() || !s.Bind(p, *value))
            return false;
    }
    rows.clear();
    // The names once stepped: a statement kept prepared is prepared again
    // there when the tables changed since.
    bool row = s.Next();
    fields = s.ColumnNames();
    const qsizetype columns = fields.size();
    // Each cell looked at once; NULLs, most of a wide table's cells, copied.
    const QVariant null = FileStatement::NullValue();
    for (; row; row = s.Next()) {
        QVariantList cells;
        cells.reserve(lead + columns);
        cells.resize(lead);
        s.AppendRow(cells, null);
        rows.push_back(std::move(cells));
    }
    return s.Error().isEmpty(); // on a failure the driver runs it again and tells it its way
}

void SqlDataset::openRows(QStringList fields, std::vector<QVariantList> rows)
{
    m_error.clear();
    setRows(std::move(fields), std::move(rows));
    first();
}

bool SqlDataset::open(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
{
    return open(db, sql, params, nullptr);
}

bool SqlDataset::open(const QSqlDatabase& db, KeptFileStatement& statement, const QVariantMap& params)
{
    return open(db, statement.Sql(), params, &statement);
}

bool SqlDataset::open(
    const QSqlDatabase& db, const QString& sql, const QVariantMap& params, KeptFileStatement* kept)
{
    clear();
    m_error.clear();
    QStringList fields;
    std::vector<QVariantList> rows;
    if (kept ? ReadFileRows(db, *kept, params, fields, rows) : ReadFileRows(db, sql, params, fields, rows)) {
        openRows(std::move(fields), std::move(rows));
        return true;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        m_error = q.lastError().text();
        return false;
    }
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q.bindValue(
            it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key(), it.value());
    if (!q.exec()) {
        m_error = q.lastError().text();
        return false;
    }
    const QSqlRecord rec = q.record();
    fields.clear();
    for (int i = 0; i < rec.count(); ++i)
        fields << rec.fieldName(i);
    rows.clear();
    while (q.next()) {
        QVariantList row;
        row.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row << q.value(i);
        rows.push_back(std::move(row));
    }
    openRows(std::move(fields), std::move(rows));
    return true;
}

} // namespace vorlix::report
