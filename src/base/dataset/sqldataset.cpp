#include "base/dataset/sqldataset.h"

#include "base/dataset/filestatement.h"
#include "base/dataset/sqlcells.h"
#include "base/dataset/sqlexec.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace vorlix
{

SqlDataSet::SqlDataSet(QObject* parent)
    : DataSet(parent)
{
}

SqlDataSet::SqlDataSet(const QSqlDatabase& db, const QString& sql, QObject* parent)
    : DataSet(parent)
    , m_db(db)
    , m_sql(sql)
{
}

SqlDataSet::~SqlDataSet() = default;

namespace
{

    bool fileReadsDirect = true;

    // The cells of a file's rows as NormalizedCell() makes them, read from the
    // file's own bytes where that saves work: dates of the stored form
    // through one DateTimeTexts, and a text equal to the one of the row
    // before in its column as that row's string again, shared (a list's
    // columns repeat their customer, status and decision texts).
    // (Def: the dataset's column definition, which only its kind may name.)
    template <class Def> class FileCells
    {
    public:
        FileCells(const FileStatement& file, const std::vector<Def>& defs)
            : m_file(file)
            , m_defs(defs)
            , m_last(defs.size())
        {
        }

        void Read(int column, QVariant* cell)
        {
            const FieldType type = m_defs[size_t(column)].type;
            const FileStatement::Looked looked = m_file.Look(column);
            switch (looked.storage) {
            case FileStatement::Storage::Null:
                return;
            case FileStatement::Storage::Integer:
                if (type == FieldType::Integer) {
                    const qint64 n = looked.integer;
                    *cell = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()
                        ? QVariant(int(n))
                        : QVariant(qlonglong(n));
                    return;
                }
                if (type == FieldType::Boolean) {
                    *cell = QVariant(looked.integer != 0);
                    return;
                }
                break;
            case FileStatement::Storage::Real:
                if (type == FieldType::Float) {
                    *cell = QVariant(looked.real);
                    return;
                }
                break;
            case FileStatement::Storage::Text:
                if (type == FieldType::DateTime) {
                    if (std::optional<QDateTime> date = m_dates.Read(looked.utf8)) {
                        *cell = QVariant(*std::move(date));
                        return;
                    }
                } else if (type == FieldType::Text || type == FieldType::Memo) {
                    Last& last = m_last[size_t(column)];
                    if (!last.value.isValid() || looked.utf8 != QByteArrayView(last.bytes)) {
                        last.value = NormalizedCell(type, m_file.ValueOf(column, looked), &m_dates);
                        last.bytes.resize(looked.utf8.size());
                        std::copy(looked.utf8.begin(), looked.utf8.end(), last.bytes.begin());
                    }
                    *cell = last.value;
                    return;
                }
                break;
            case FileStatement::Storage::Blob:
                break;
            }
            *cell = NormalizedCell(type, m_file.ValueOf(column, looked), &m_dates);
        }

    private:
        struct Last {
            QByteArray bytes;
            QVariant value;
        };
        const FileStatement& m_file;
        const std::vector<Def>& m_defs;
        DateTimeTexts m_dates;
        std::vector<Last> m_last;
    };

    // Blocks of cells for loaded rows: a few small ones for a small opening,
    // then blocks small enough to be filled while still in the cache.
    // (Block: the dataset's own, which only its kind may name.)
    template <class Block> class RowBlocks
    {
    public:
        explicit RowBlocks(int width)
            : m_width(width)
        {
        }
        QVariant* Add()
        {
            if (m_blocks.empty() || m_blocks.back().rows == m_capacity) {
                m_capacity = std::min(m_capacity == 0 ? 4 : m_capacity * 2, 32);
                m_blocks.push_back(
                    { std::make_unique<QVariant[]>(size_t(m_capacity) * size_t(std::max(m_width, 1))), 0 });
            }
            Block& block = m_blocks.back();
            return block.cells.get() + size_t(block.rows++) * size_t(m_width);
        }
        std::vector<Block> Take() { return std::move(m_blocks); }

    private:
        int m_width;
        int m_capacity = 0;
        std::vector<Block> m_blocks;
    };

} // namespace

void SqlDataSet::SetFileReadsDirect(bool direct)
{
    fileReadsDirect = direct;
}

QVariantMap SqlDataSet::UsedParams(const QString& sql) const
{
    QVariantMap used;
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        if (sql.contains(QLatin1Char(':') + it.key()))
            used.insert(it.key(), it.value());
    return used;
}

std::unique_ptr<FileStatement> SqlDataSet::FileQuery(const QString& sql, const QVariantMap& used) const
{
    if (!fileReadsDirect || SqlDialect() != Dialect::File)
        return nullptr;
    sqlite3* handle = FileStatement::Handle(m_db);
    if (!handle)
        return nullptr;
    // A text the driver refuses or would bind otherwise is left to it, with its own error.
    auto statement = std::make_unique<FileStatement>(handle, sql);
    if (!statement->Valid() || statement->TrailingText())
        return nullptr;
    // Without values the driver runs the text as it is, and refuses one with placeholders.
    if (used.isEmpty())
        return statement->ParameterCount() == 0 ? std::move(statement) : nullptr;
    for (int p = 0; p < statement->ParameterCount(); ++p) {
        const QString name = statement->ParameterName(p);
        if (!name.startsWith(QLatin1Char(':')))
            return nullptr;
        const auto value = used.constFind(name.mid(1));
        if (value != used.cend() && !statement->Bind(p, SqlValue(Dialect::File, *value)))
            return nullptr;
    }
    return statement;
}

bool SqlDataSet::Open()
{
    // An open dataset keeps its rows until the new ones are there: a query
    // that fails (or a wait for the server the user stopped) changes nothing.
    if (!m_db.isOpen()) {
        SetLastError(QCoreApplication::translate("vorlix::DataSetErrors", "Brak połączenia z bazą danych"));
        return false;
    }
    const QVariantMap used = UsedParams(m_sql);
    if (std::optional<Prefetched> ready = std::exchange(m_prefetched, std::nullopt);
        ready && ready->sql == m_sql && ready->params == used) {
        Close();
        OpenFromTable(*ready->table);
        return true;
    }
    std::vector<CellBlock> blocks;
    if (const auto file = FileQuery(m_sql, used)) {
        // The file's own statement: each cell straight into its block.
        bool more = file->Next();
        if (!more && !file->Error().isEmpty()) {
            SetLastError(file->Error());
            return false;
        }
        Close();
        const std::vector<ColumnDef> defs = ColumnDefs(file->Record(more));
        SetDataFields(defs);
        const int columns = int(defs.size());
        RowBlocks<CellBlock> rows(FieldCount());
        FileCells<ColumnDef> cells(*file, defs);
        for (; more; more = file->Next()) {
            QVariant* row = rows.Add();
            for (int i = 0; i < columns; ++i)
                cells.Read(i, &row[i]);
        }
        if (!file->Error().isEmpty()) {
            SetLastError(file->Error());
            return false;
        }
        blocks = rows.Take();
    } else {
        if (std::optional<ServerResult> direct = OpenOnServer(used)) {
            if (!direct->ok) {
                SetLastError(direct->error);
                return false;
            }
            Close();
            OpenFromTable(*direct->table);
            return true;
        }
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!ExecWithValues(q, SqlDialect(), m_sql, used)) {
            SetLastError(DatabaseErrorText(q.lastError()));
            return false;
        }
        Close();
        const std::vector<ColumnDef> defs = ColumnDefs(q.record());
        SetDataFields(defs);
        const int columns = int(defs.size());
        RowBlocks<CellBlock> rows(FieldCount());
        DateTimeTexts dates;
        while (q.next()) {
            QVariant* row = rows.Add();
            // A NULL comes as a null value of the column's type: one call per cell, not two.
            for (int i = 0; i < columns; ++i)
                if (QVariant v = q.value(i); !v.isNull())
                    row[i] = NormalizedCell(defs[size_t(i)].type, std::move(v), &dates);
        }
        if (q.lastError().isValid()) {
            SetLastError(DatabaseErrorText(q.lastError()));
            return false;
        }
        q.finish();
        blocks = rows.Take();
    }
    LoadRows(std::move(blocks), FieldCount());
    FinishOpen();
    return true;
}

std::optional<ServerResult> SqlDataSet::OpenOnServer(const QVariantMap& used) const
{
    // One statement only: the driver runs several of one text, the direct way none.
    QStringView text(m_sql);
    while (!text.isEmpty() && (text.back().isSpace() || text.back() == QLatin1Char(';')))
        text.chop(1);
    if (SqlDialect() != Dialect::Server || text.contains(QLatin1Char(';')))
        return std::nullopt;
    auto numbered = WithNumberedValues(m_sql, used);
    if (!numbered)
        return std::nullopt;
    // In one trip, the rows read from the server's answer as the driver reads them.
    ServerResult direct = ExecServerParams(m_db, numbered->first, numbered->second, false);
    if (!direct.ran)
        return std::nullopt;
    return direct;
}

std::vector<ServerResult> SqlDataSet::Prefetch(
    const std::vector<SqlDataSet*>& dataSets, const std::vector<ServerStatement>& extra)
{
    if (dataSets.empty() && extra.empty())
        return {};
    const QSqlDatabase db = dataSets.empty() ? QSqlDatabase() : dataSets.front()->m_db;
    std::vector<ServerStatement> statements;
    std::vector<Prefetched> pending;
    for (SqlDataSet* ds : dataSets) {
        ds->m_prefetched.reset();
        if (ds->m_db.connectionName() != db.connectionName() || DialectOf(db) != Dialect::Server)
            return {};
        QVariantMap used = ds->UsedParams(ds->m_sql);
        auto numbered = WithNumberedValues(ds->m_sql, used);
        if (!numbered)
            return {};
        statements.push_back({ std::move(numbered->first), std::move(numbered->second) });
        pending.push_back({ ds->m_sql, std::move(used), nullptr });
    }
    statements.insert(statements.end(), extra.cbegin(), extra.cend());
    std::vector<ServerResult> results = ExecServerPipeline(db, statements);
    if (results.size() != statements.size())
        return {};
    // A failed query is left to the dataset's own Open(), which reports it.
    for (size_t i = 0; i < dataSets.size(); ++i)
        if (results[i].ok && results[i].table) {
            pending[i].table = results[i].table;
            dataSets[i]->m_prefetched = std::move(pending[i]);
        }
    return { std::make_move_iterator(results.begin() + qsizetype(dataSets.size())),
        std::make_move_iterator(results.end()) };
}

void SqlDataSet::DropPrefetched(const std::vector<SqlDataSet*>& dataSets)
{
    for (SqlDataSet* ds : dataSets)
        ds->m_prefetched.reset();
}

void SqlDataSet::OpenFromTable(const ServerTable& table)
{
    const std::vector<ColumnDef> defs = ColumnDefs(table.Record());
    const int columns = int(defs.size());
    SetDataFields(defs);
    const int width = FieldCount();
    const int count = table.RowCount();
    // All rows are here already: blocks as large as the heap keeps (see
    // KeepLargeBlocksInHeap), not one for all. A larger block would be
    // mapped anew and its pages first touched on every open.
    constexpr size_t BlockBytes = 16 * 1024 * 1024;
    const size_t rowBytes = sizeof(QVariant) * size_t(std::max(width, 1));
    const int perBlock = int(std::max<size_t>(1, BlockBytes / rowBytes));
    std::vector<CellBlock> blocks;
    for (int first = 0; first < count; first += perBlock) {
        const int rows = std::min(perBlock, count - first);
        blocks.push_back({ std::make_unique<QVariant[]>(size_t(rows) * size_t(std::max(width, 1))), rows });
        QVariant* cells = blocks.back().cells.get();
        for (int r = 0; r < rows; ++r) {
            QVariant* row = cells + size_t(r) * size_t(width);
            for (int i = 0; i < columns; ++i)
                if (!table.IsNull(first + r, i))
                    row[i] = NormalizedCell(defs[size_t(i)].type, table.Value(first + r, i));
        }
    }
    LoadRows(std::move(blocks), width);
    FinishOpen();
}

bool SqlDataSet::Refresh()
{
    QVariant key;
    if (Active() && !IsEmpty())
        if (Field* f = FindField(m_keyField))
            key = f->Value();
    Close();
    if (!Open())
        return false;
    if (key.isValid())
        Locate(m_keyField, key);
    return true;
}

bool SqlDataSet::RefreshRecord(const QVariant& key)
{
    const Field* keyField = FindField(m_keyField);
    if (!Active() || !keyField || keyField->Calculated())
        return Refresh();
    const int keyIndex = keyField->Index();
    const Row* found = nullptr;
    for (const auto& row : Rows())
        if (!row->deleted && SameFieldValue(keyField->DataType(), row->values.at(keyIndex), key)) {
            found = row.get();
            break;
        }
    if (!found)
        return Refresh();
    const QString keyParam = QStringLiteral("vorlix_key");
    const QString sql = QStringLiteral("SELECT * FROM (%1) AS vorlix_one WHERE %2 = :%3")
                            .arg(m_sql, QuoteName(SqlDialect(), ColumnOf(*keyField)), keyParam);
    QVariantMap used = UsedParams(m_sql);
    used.insert(keyParam, key);
    int dataFields = 0;
    for (int i = 0; i < FieldCount(); ++i)
        dataFields += FieldAt(i).Calculated() ? 0 : 1;
    // The row's values in field order, as an opening reads them.
    QVariantList values;
    auto take = [&](int columns, const std::function<bool(int)>& isNull,
                    const std::function<QVariant(int)>& value) {
        if (columns != dataFields)
            return false;
        values.reserve(FieldCount());
        for (int i = 0; i < FieldCount(); ++i) {
            const Field& f = FieldAt(i);
            if (i < columns && !f.Calculated())
                values << (isNull(i) ? QVariant() : NormalizedCell(f.DataType(), value(i)));
            else
                values << QVariant();
        }
        return true;
    };
    if (const auto file = FileQuery(sql, used)) {
        if (!file->Next()
            || !take(
                file->ColumnCount(), [&](int i) { return file->IsNull(i); },
                [&](int i) { return file->Value(i); })
            || file->Next())
            return Refresh();
    } else {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!ExecWithValues(q, SqlDialect(), sql, used) || !q.next()
            || !take(
                q.record().count(), [&](int i) { return q.isNull(i); }, [&](int i) { return q.value(i); }))
            return Refresh();
        const bool more = q.next();
        q.finish();
        if (more)
            return Refresh();
    }
    return ReloadRow(found->uid, std::move(values)) || Refresh();
}

} // namespace vorlix
