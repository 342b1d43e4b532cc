#include "base/dataset/sqldataset.h"

#include "base/dataset/filestatement.h"
#include "base/dataset/sqlexec.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <functional>
#include <map>
#include <optional>

namespace vorlix
{

namespace
{

    // OIDs of the server's text types.
    constexpr int PgText = 25;
    constexpr int PgBpChar = 1042;
    constexpr int PgVarChar = 1043;

    FieldType typeOfDeclaration(const QString& declared, int* size)
    {
        static const QRegularExpression sized(QStringLiteral(R"(^\s*(\w+)\s*\(\s*(\d+)\s*\))"));
        const QString d = declared.trimmed().toUpper();
        const auto m = sized.match(d);
        const QString base = m.hasMatch() ? m.captured(1) : d.section(QLatin1Char(' '), 0, 0);
        if (base == QLatin1String("DATETIME") || base == QLatin1String("DATE")
            || base == QLatin1String("TIMESTAMP"))
            return FieldType::DateTime;
        if (base.contains(QLatin1String("INT")))
            return FieldType::Integer;
        if (base == QLatin1String("DOUBLE") || base == QLatin1String("FLOAT")
            || base == QLatin1String("REAL"))
            return FieldType::Float;
        if (base == QLatin1String("BOOLEAN") || base == QLatin1String("BIT"))
            return FieldType::Boolean;
        if (base == QLatin1String("BLOB"))
            return FieldType::Blob;
        if (m.hasMatch()) {
            *size = m.captured(2).toInt();
            return FieldType::Text;
        }
        if (base == QLatin1String("TEXT") || base == QLatin1String("MEMO") || base == QLatin1String("CLOB"))
            return FieldType::Memo;
        return FieldType::Text;
    }

    // Takes the value (moved, not copied: most cells are kept as read).
    // Dates given as text are read through dates when given.
    QVariant normalized(FieldType type, QVariant&& v, DateTimeTexts* dates = nullptr)
    {
        const int id = v.metaType().id();
        switch (type) {
        case FieldType::Integer:
            if (id == QMetaType::Int)
                return std::move(v);
            if (id == QMetaType::LongLong) {
                const qint64 n = v.toLongLong();
                if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                    return QVariant(int(n));
                return std::move(v);
            }
            return QVariant(v.toInt());
        case FieldType::Float:
            return id == QMetaType::Double ? std::move(v) : QVariant(v.toDouble());
        case FieldType::DateTime:
            if (id != QMetaType::QString)
                return QVariant(v.toDateTime());
            return QVariant(dates ? dates->Read(v.toString()) : DateTimeFromText(v.toString()));
        case FieldType::Boolean:
            return QVariant(v.toBool());
        case FieldType::Text:
        case FieldType::Memo:
            return id == QMetaType::QString ? std::move(v) : QVariant(v.toString());
        default:
            return std::move(v);
        }
    }

} // namespace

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

FieldType SqlDataSet::DetectType(
    const QSqlField& field, int* size, QHash<QString, QHash<QString, QString>>& declared) const
{
    *size = 0;
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        break;
    }
    if (SqlDialect() == Dialect::Server) {
        const int oid = field.typeID();
        if (oid == PgText)
            return FieldType::Memo;
        if ((oid == PgVarChar || oid == PgBpChar) && field.length() > 0)
            *size = field.length();
        return FieldType::Text;
    }
    // The file driver reports dates and sized texts as plain text: read the declaration.
    const QString table = field.tableName();
    if (table.isEmpty())
        return FieldType::Text;
    if (!declared.contains(table)) {
        QHash<QString, QString> columns;
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(Dialect::File, table))))
            while (q.next())
                columns.insert(q.value(1).toString().toLower(), q.value(2).toString());
        declared.insert(table, columns);
    }
    const QString decl = declared.value(table).value(field.name().toLower());
    return decl.isEmpty() ? FieldType::Text : typeOfDeclaration(decl, size);
}

namespace
{

    bool fileReadsDirect = true;

    // The cells of a file's rows as normalized() makes them, read from the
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
                        last.value = normalized(type, m_file.ValueOf(column, looked), &m_dates);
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
            *cell = normalized(type, m_file.ValueOf(column, looked), &m_dates);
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
    template <class Block>
    class RowBlocks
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

std::vector<DataSet::ColumnDef> SqlDataSet::ColumnDefs(const QSqlRecord& record) const
{
    const int columns = record.count();
    std::vector<ColumnDef> defs;
    defs.reserve(size_t(columns));
    QHash<QString, QHash<QString, QString>> declared;
    for (int i = 0; i < columns; ++i) {
        int size = 0;
        const FieldType type = DetectType(record.field(i), &size, declared);
        defs.push_back({ record.fieldName(i), type, size });
    }
    return defs;
}

bool SqlDataSet::Open()
{
    // An open dataset keeps its rows until the new ones are there: a query
    // that fails (or a wait for the server the user stopped) changes nothing.
    if (!m_db.isOpen()) {
        SetLastError(QStringLiteral("Brak połączenia z bazą danych"));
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
                    row[i] = normalized(defs[size_t(i)].type, std::move(v), &dates);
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
                    row[i] = normalized(defs[size_t(i)].type, table.Value(first + r, i));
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
    auto take = [&](int columns, const std::function<bool(int)>& isNull, const std::function<QVariant(int)>& value) {
        if (columns != dataFields)
            return false;
        values.reserve(FieldCount());
        for (int i = 0; i < FieldCount(); ++i) {
            const Field& f = FieldAt(i);
            if (i < columns && !f.Calculated())
                values << (isNull(i) ? QVariant() : normalized(f.DataType(), value(i)));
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

QString SqlDataSet::ColumnOf(const Field& field) const
{
    return field.Origin.isEmpty() ? field.FieldName() : field.Origin;
}

namespace
{

    // The columns of tables as read once per connection (kept on its driver):
    // a table's columns change only by the schema's upgrade, which runs
    // before anything is written.
    const char* const ColumnsProperty = "vorlixTableColumns";
    // File dialect: the type noted for the key column that is the table's rowid.
    const QString RowidType = QStringLiteral("rowid");

} // namespace

bool SqlDataSet::LoadTableColumns()
{
    if (!m_tableColumns.isEmpty())
        return true;
    QSqlDriver* driver = m_db.driver();
    const QString table = m_updateTable.toLower();
    QVariantHash known = driver ? driver->property(ColumnsProperty).toHash() : QVariantHash();
    if (const auto it = known.constFind(table); it != known.cend()) {
        const QVariantHash columns = it->toHash();
        for (auto c = columns.cbegin(); c != columns.cend(); ++c) {
            m_tableColumns.insert(c.key());
            const QVariantList typeAndDefault = c->toList();
            m_columnTypes.insert(c.key(), typeAndDefault.value(0).toString());
            if (typeAndDefault.value(1).toBool())
                m_defaultColumns.insert(c.key());
        }
        return true;
    }
    QSqlQuery q(m_db);
    bool ok = true;
    if (SqlDialect() == Dialect::File) {
        ok = q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(Dialect::File, m_updateTable)));
        QStringList keys;
        QString keyType;
        while (ok && q.next()) {
            const QString column = q.value(1).toString().toLower();
            m_tableColumns.insert(column);
            if (q.value(5).toInt() > 0) {
                keys << column;
                keyType = q.value(2).toString().trimmed();
            }
        }
        if (ok && keys.size() == 1 && keyType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0
            && !FileTableWithoutRowid())
            m_columnTypes.insert(keys.front(), RowidType);
    } else {
        // Whether a column fills itself when an insert leaves it out: a
        // default of its own or its domain's, an identity, a generated value.
        QString error;
        const auto rows = SelectRows(m_db,
            QStringLiteral("SELECT column_name, udt_name, column_default IS NOT NULL OR domain_name IS NOT NULL"
                           " OR is_identity = 'YES' OR is_generated <> 'NEVER' FROM information_schema.columns"
                           " WHERE table_schema = current_schema() AND table_name = ?"),
            { table }, &error);
        if (!error.isEmpty()) {
            SetLastError(error);
            return false;
        }
        for (const QSqlRecord& r : rows) {
            const QString column = r.value(0).toString().toLower();
            m_tableColumns.insert(column);
            m_columnTypes.insert(column, r.value(1).toString());
            if (r.value(2).toBool())
                m_defaultColumns.insert(column);
        }
    }
    if (!ok) {
        SetLastError(DatabaseErrorText(q.lastError()));
        return false;
    }
    if (m_tableColumns.isEmpty()) {
        SetLastError(QStringLiteral("Brak tabeli %1 w bazie danych").arg(m_updateTable));
        return false;
    }
    if (driver) {
        QVariantHash columns;
        for (const QString& c : std::as_const(m_tableColumns))
            columns.insert(c, QVariantList { m_columnTypes.value(c), m_defaultColumns.contains(c) });
        known.insert(table, columns);
        driver->setProperty(ColumnsProperty, known);
    }
    return true;
}

bool SqlDataSet::FileTableWithoutRowid() const
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(m_updateTable);
    // Unknown counts as without: the insert then reads its key back.
    if (!q.exec() || !q.next())
        return true;
    static const QRegularExpression withoutRowid(
        QStringLiteral(R"(\bWITHOUT\s+ROWID\b)"), QRegularExpression::CaseInsensitiveOption);
    return q.value(0).toString().contains(withoutRowid);
}

bool SqlDataSet::ApplyUpdates()
{
    if (!CheckBrowseMode()) {
        SetLastError(QStringLiteral("Zmiana wiersza została odrzucona"));
        return false;
    }
    if (ChangeCount() == 0)
        return true;
    Transaction transaction(m_db);
    if (!transaction.Active()) {
        SetLastError(transaction.LastError());
        return false;
    }
    if (!WriteUpdates()) {
        transaction.Rollback();
        DiscardWrite();
        return false;
    }
    if (!transaction.Commit()) {
        SetLastError(transaction.LastError());
        DiscardWrite();
        return false;
    }
    AcceptWrite();
    return true;
}

bool SqlDataSet::WriteUpdates()
{
    m_newKeys.clear();
    SetLastError(QString());
    if (!CheckBrowseMode()) {
        SetLastError(QStringLiteral("Zmiana wiersza została odrzucona"));
        return false;
    }
    const int changes = ChangeCount();
    if (changes == 0)
        return true;
    m_newKeys.reserve(size_t(changes));
    const Field* key = FindField(m_keyField);
    if (m_updateTable.isEmpty() || !key) {
        SetLastError(QStringLiteral("Zbiór %1 nie ma tabeli do zapisu").arg(objectName()));
        return false;
    }
    if (!LoadTableColumns())
        return false;
    const Dialect dialect = SqlDialect();
    const QString table = QuoteName(dialect, m_updateTable);
    const QString keyColumn = QuoteName(dialect, ColumnOf(*key));
    const int keyIndex = key->Index();

    // One prepared statement per set of written columns, found by the
    // columns' indexes: no SQL text is built for a row whose shape was seen.
    std::map<std::vector<int>, std::unique_ptr<QSqlQuery>> prepared;
    std::vector<int> shape;
    auto statement = [&](int kind, const std::function<QString()>& sql) -> QSqlQuery* {
        shape.push_back(kind);
        auto& slot = prepared[shape];
        if (!slot) {
            slot = std::make_unique<QSqlQuery>(m_db);
            if (!slot->prepare(sql())) {
                SetLastError(DatabaseErrorText(slot->lastError()));
                slot.reset();
                return nullptr;
            }
        }
        return slot.get();
    };
    auto exec = [&](QSqlQuery* q) {
        if (q->exec())
            return true;
        SetLastError(DatabaseErrorText(q->lastError()));
        return false;
    };
    std::vector<const Field*> writable;
    for (int i = 0; i < FieldCount(); ++i) {
        const Field& f = FieldAt(i);
        if (!f.Calculated() && f.InUpdate && f.Index() != keyIndex
            && m_tableColumns.contains(ColumnOf(f).toLower()))
            writable.push_back(&f);
    }
    if (dialect == Dialect::Server)
        return WriteServerBatches(writable, *key);
    enum { DeleteRow = -1, UpdateRow = -2, InsertRow = -3 };
    // A rowid key is known after the insert without a RETURNING; such inserts go by the file's own statements.
    sqlite3* const file = m_columnTypes.value(ColumnOf(*key).toLower()) == RowidType ? FileStatement::Handle(m_db) : nullptr;
    const bool rowidKey = file != nullptr;
    std::map<std::vector<int>, std::unique_ptr<FileStatement>> fileInserts;

    for (const auto& row : Rows()) {
        if (!row->deleted || row->status == UpdateStatus::Inserted)
            continue;
        shape.clear();
        QSqlQuery* q = statement(
            DeleteRow, [&] { return QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, keyColumn); });
        if (!q)
            return false;
        q->bindValue(0, SqlValue(dialect, OriginalValues(*row).at(keyIndex)));
        if (!exec(q))
            return false;
    }
    for (const auto& row : Rows()) {
        if (row->deleted || row->status != UpdateStatus::Modified)
            continue;
        const QVariantList& original = OriginalValues(*row);
        shape.clear();
        for (size_t w = 0; w < writable.size(); ++w) {
            const int i = writable[w]->Index();
            if (!SameFieldValue(writable[w]->DataType(), original.at(i), row->values.at(i)))
                shape.push_back(int(w));
        }
        if (shape.empty())
            continue;
        const size_t changed = shape.size();
        QSqlQuery* q = statement(UpdateRow, [&] {
            QStringList sets;
            for (size_t k = 0; k < changed; ++k)
                sets << QuoteName(dialect, ColumnOf(*writable[size_t(shape[k])])) + QStringLiteral(" = ?");
            return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                .arg(table, sets.join(QStringLiteral(", ")), keyColumn);
        });
        if (!q)
            return false;
        for (size_t k = 0; k < changed; ++k)
            q->bindValue(int(k), SqlValue(dialect, row->values.at(writable[size_t(shape[k])]->Index())));
        q->bindValue(int(changed), SqlValue(dialect, original.at(keyIndex)));
        if (!exec(q))
            return false;
        if (q->numRowsAffected() == 0) {
            SetLastError(QStringLiteral(
                "Nie znaleziono zmienianego wiersza (%1 = %2): mógł zostać usunięty przez innego użytkownika")
                             .arg(m_updateTable, original.at(keyIndex).toString()));
            return false;
        }
    }
    for (const auto& row : Rows()) {
        if (row->deleted || row->status != UpdateStatus::Inserted)
            continue;
        shape.clear();
        for (size_t w = 0; w < writable.size(); ++w) {
            const QVariant& v = row->values.at(writable[w]->Index());
            if (v.isValid() && !v.isNull())
                shape.push_back(int(w)); // a NULL column takes its default
        }
        const size_t given = shape.size();
        auto insertSql = [&] {
            const QString returning = rowidKey ? QString() : QStringLiteral(" RETURNING ") + keyColumn;
            if (given == 0)
                return QStringLiteral("INSERT INTO %1 DEFAULT VALUES%2").arg(table, returning);
            QStringList columns, marks;
            for (size_t k = 0; k < given; ++k) {
                columns << QuoteName(dialect, ColumnOf(*writable[size_t(shape[k])]));
                marks << QStringLiteral("?");
            }
            return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)%4")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")), returning);
        };
        if (rowidKey) {
            auto& insert = fileInserts[shape];
            if (!insert)
                insert = std::make_unique<FileStatement>(file, insertSql());
            if (!insert->Valid()) {
                SetLastError(insert->Error());
                return false;
            }
            qint64 rowid = 0;
            for (size_t k = 0; k < given; ++k)
                if (!insert->Bind(int(k), SqlValue(dialect, row->values.at(writable[size_t(shape[k])]->Index())))) {
                    SetLastError(insert->Error());
                    return false;
                }
            if (!insert->Run(&rowid)) {
                SetLastError(insert->Error());
                return false;
            }
            m_newKeys.emplace_back(row->uid, normalized(key->DataType(), QVariant(rowid)));
            continue;
        }
        QSqlQuery* q = statement(InsertRow, insertSql);
        if (!q)
            return false;
        for (size_t k = 0; k < given; ++k)
            q->bindValue(int(k), SqlValue(dialect, row->values.at(writable[size_t(shape[k])]->Index())));
        if (!exec(q))
            return false;
        if (!q->next()) {
            SetLastError(DatabaseErrorText(q->lastError()));
            return false;
        }
        m_newKeys.emplace_back(row->uid, normalized(key->DataType(), q->value(0)));
        q->finish();
    }
    return true;
}

namespace
{

    qsizetype serverBatchChars = 4 << 20;

} // namespace

void SqlDataSet::SetServerBatchChars(qsizetype chars)
{
    serverBatchChars = std::max<qsizetype>(chars, 1);
}

bool SqlDataSet::WriteServerBatches(const std::vector<const Field*>& writable, const Field& key)
{
    const Dialect dialect = Dialect::Server;
    const QString table = QuoteName(dialect, m_updateTable);
    const QString keyColumn = QuoteName(dialect, ColumnOf(key));
    const int keyIndex = key.Index();
    // An array parameter of a column's own type, so the server reads each element as the column would.
    auto arrayOf = [&](const Field& f) {
        const QString type = m_columnTypes.value(ColumnOf(f).toLower(), QStringLiteral("text"));
        return QStringLiteral("?::%1[]").arg(QuoteName(dialect, type));
    };
    auto fail = [&](const QSqlQuery& q) {
        SetLastError(DatabaseErrorText(q.lastError()));
        return false;
    };

    // The rows a statement answered, as text.
    using Answer = std::vector<QStringList>;
    auto answerOf = [](QSqlQuery& q) {
        Answer answer;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << (q.isNull(i) ? QString() : q.value(i).toString());
            answer.push_back(std::move(row));
        }
        q.finish();
        return answer;
    };

    // Runs one statement per part of rows, each part's arrays within the
    // size limit. values(row, arrays) appends one row to every array. A
    // part goes with its arrays in one trip where the connection allows,
    // else as the driver's prepared statement.
    auto inParts = [&](const std::vector<const Row*>& rows, int columns, const QString& sql,
                       const std::function<void(const Row&, ServerArrays&)>& values,
                       const std::function<bool(const Answer&, const std::vector<const Row*>&)>& done) {
        if (rows.empty())
            return true;
        const QString numbered = NumberedPlaceholders(sql);
        std::optional<QSqlQuery> prepared;
        ServerArrays arrays(columns);
        std::vector<const Row*> part;
        auto flush = [&] {
            QVariantList literals;
            for (int c = 0; c < columns; ++c)
                literals << arrays.Literal(c);
            Answer answer;
            ServerResult direct = ExecServerParams(m_db, numbered, literals);
            if (direct.ran) {
                if (!direct.ok) {
                    SetLastError(direct.error);
                    return false;
                }
                answer = std::move(direct.rows);
            } else {
                if (!prepared) {
                    prepared.emplace(m_db);
                    prepared->setForwardOnly(true);
                    if (!prepared->prepare(sql))
                        return fail(*prepared);
                }
                for (int c = 0; c < columns; ++c)
                    prepared->bindValue(c, literals.at(c));
                if (!prepared->exec())
                    return fail(*prepared);
                answer = answerOf(*prepared);
            }
            const bool ok = done(answer, part);
            arrays.Clear();
            part.clear();
            return ok;
        };
        for (const Row* row : rows) {
            values(*row, arrays);
            arrays.EndRow();
            part.push_back(row);
            if (arrays.Size() >= serverBatchChars && !flush())
                return false;
        }
        return part.empty() || flush();
    };

    // Deletes: every key in one array.
    std::vector<const Row*> deleted;
    for (const auto& row : Rows())
        if (row->deleted && row->status != UpdateStatus::Inserted)
            deleted.push_back(row.get());
    if (!inParts(
            deleted, 1,
            QStringLiteral("DELETE FROM %1 WHERE %2 = ANY(%3)").arg(table, keyColumn, arrayOf(key)),
            [&](const Row& row, ServerArrays& a) { a.Append(0, OriginalValues(row).at(keyIndex)); },
            [](const Answer&, const std::vector<const Row*>&) { return true; }))
        return false;

    // Updates: the rows that changed the same columns, from arrays of the new values and the keys.
    std::map<std::vector<int>, std::vector<const Row*>> updates;
    for (const auto& row : Rows()) {
        if (row->deleted || row->status != UpdateStatus::Modified)
            continue;
        const QVariantList& original = OriginalValues(*row);
        std::vector<int> shape;
        for (size_t w = 0; w < writable.size(); ++w) {
            const int i = writable[w]->Index();
            if (!SameFieldValue(writable[w]->DataType(), original.at(i), row->values.at(i)))
                shape.push_back(int(w));
        }
        if (!shape.empty())
            updates[shape].push_back(row.get());
    }
    for (const auto& [shape, rows] : updates) {
        QStringList sets, arrays, names;
        for (size_t k = 0; k < shape.size(); ++k) {
            const Field& f = *writable[size_t(shape[k])];
            sets << QStringLiteral("%1 = v.c%2").arg(QuoteName(dialect, ColumnOf(f))).arg(k);
            arrays << arrayOf(f);
            names << QStringLiteral("c%1").arg(k);
        }
        arrays << arrayOf(key);
        names << QStringLiteral("k");
        const QString sql = QStringLiteral("UPDATE %1 AS t SET %2 FROM unnest(%3) AS v(%4) WHERE t.%5 = v.k"
                                           " RETURNING t.%5")
                                .arg(table, sets.join(QStringLiteral(", ")), arrays.join(QStringLiteral(", ")),
                                    names.join(QStringLiteral(", ")), keyColumn);
        const int changed = int(shape.size());
        auto values = [&](const Row& row, ServerArrays& a) {
            for (int k = 0; k < changed; ++k)
                a.Append(k, row.values.at(writable[size_t(shape[size_t(k)])]->Index()));
            a.Append(changed, OriginalValues(row).at(keyIndex));
        };
        // Every row must have been there: the first one missing is named.
        auto found = [&](const Answer& answer, const std::vector<const Row*>& part) {
            QSet<QString> updated;
            for (const QStringList& row : answer)
                updated.insert(row.value(0));
            if (updated.size() == qsizetype(part.size()))
                return true;
            for (const Row* row : part) {
                const QVariant k = OriginalValues(*row).at(keyIndex);
                if (!updated.contains(k.toString())) {
                    SetLastError(QStringLiteral("Nie znaleziono zmienianego wiersza (%1 = %2): mógł zostać "
                                                "usunięty przez innego użytkownika")
                                     .arg(m_updateTable, k.toString()));
                    return false;
                }
            }
            return true;
        };
        if (!inParts(rows, changed + 1, sql, values, found))
            return false;
    }

    // Inserts: the rows that give the same columns (a NULL column takes its
    // default), their new keys read back in the order of the rows.
    // Runs of rows next to each other, so the keys grow in the rows' order.
    // A column without a default is always given: its NULL is what leaving
    // it out would store, and the runs stay long.
    std::vector<bool> defaulted(writable.size());
    for (size_t w = 0; w < writable.size(); ++w)
        defaulted[w] = m_defaultColumns.contains(ColumnOf(*writable[w]).toLower());
    std::vector<std::pair<std::vector<int>, std::vector<const Row*>>> inserts;
    for (const auto& row : Rows()) {
        if (row->deleted || row->status != UpdateStatus::Inserted)
            continue;
        std::vector<int> shape;
        for (size_t w = 0; w < writable.size(); ++w) {
            const QVariant& v = row->values.at(writable[w]->Index());
            if (!defaulted[w] || (v.isValid() && !v.isNull()))
                shape.push_back(int(w));
        }
        if (inserts.empty() || inserts.back().first != shape)
            inserts.emplace_back(shape, std::vector<const Row*>());
        inserts.back().second.push_back(row.get());
    }
    for (auto& [shape, rows] : inserts) {
        // A column without a default that is NULL in every row of the run
        // stays out of the statement, unless it is the only one.
        std::vector<int> given;
        for (const int w : shape) {
            const int i = writable[size_t(w)]->Index();
            if (defaulted[size_t(w)] || std::any_of(rows.cbegin(), rows.cend(), [i](const Row* row) {
                    const QVariant& v = row->values.at(i);
                    return v.isValid() && !v.isNull();
                }))
                given.push_back(w);
        }
        if (given.empty() && !shape.empty())
            given.push_back(shape.front());
        shape = std::move(given);
        auto keysBack = [&](const Answer& answer, const std::vector<const Row*>& part) {
            if (answer.size() != part.size()) {
                SetLastError(QStringLiteral("Baza danych nie podała kluczy nowych wierszy %1").arg(m_updateTable));
                return false;
            }
            for (size_t r = 0; r < part.size(); ++r)
                m_newKeys.emplace_back(part[r]->uid, normalized(key.DataType(), answer[r].value(0)));
            return true;
        };
        if (shape.empty()) {
            for (const Row* row : rows) {
                QSqlQuery q(m_db);
                if (!q.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING %2").arg(table, keyColumn)))
                    return fail(q);
                if (!keysBack(answerOf(q), { row }))
                    return false;
            }
            continue;
        }
        // A column of one value in every row goes once, as an array of one (written as the others,
        // so it stores the same); at least one column comes from the arrays, for the row count.
        std::vector<int> once, each; // writable's index; the parameters in that order
        for (const int w : shape) {
            const int i = writable[size_t(w)]->Index();
            const QVariant& first = rows.front()->values.at(i);
            const bool same = rows.size() > 1
                && std::all_of(rows.cbegin() + 1, rows.cend(),
                    [&](const Row* row) { return ServerArrays::SameElement(first, row->values.at(i)); });
            (same ? once : each).push_back(w);
        }
        if (each.empty()) {
            each.push_back(once.back());
            once.pop_back();
        }
        QStringList columns, selected, arrays, names;
        for (const int w : shape) {
            const Field& f = *writable[size_t(w)];
            columns << QuoteName(dialect, ColumnOf(f));
            const auto at = std::find(each.cbegin(), each.cend(), w);
            selected << (at == each.cend() ? QStringLiteral("(%1)[1]").arg(arrayOf(f))
                                           : QStringLiteral("v.c%1").arg(at - each.cbegin()));
        }
        for (size_t k = 0; k < each.size(); ++k) {
            arrays << arrayOf(*writable[size_t(each[k])]);
            names << QStringLiteral("c%1").arg(k);
        }
        // The rows go in, and their keys come back, in the arrays' order.
        const QString sql
            = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM unnest(%4) AS v(%5) RETURNING %6")
                  .arg(table, columns.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")),
                      arrays.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")), keyColumn);
        std::vector<int> order = once; // the placeholders' order: the select list's, then unnest's
        order.insert(order.end(), each.cbegin(), each.cend());
        const int count = int(order.size());
        const int onceCount = int(once.size());
        auto values = [&](const Row& row, ServerArrays& a) {
            for (int k = a.Rows() == 0 ? 0 : onceCount; k < count; ++k)
                a.Append(k, row.values.at(writable[size_t(order[size_t(k)])]->Index()));
        };
        if (!inParts(rows, count, sql, values, keysBack))
            return false;
    }
    return true;
}

void SqlDataSet::AcceptWrite()
{
    const Field* key = FindField(m_keyField);
    if (key)
        SetStoredValues(key->Index(), m_newKeys);
    m_newKeys.clear();
    MergeChangeLog();
}

void SqlDataSet::DiscardWrite()
{
    m_newKeys.clear();
}

bool ApplyUpdatesTogether(const std::vector<SqlDataSet*>& dataSets, SqlDataSet** failed)
{
    if (failed)
        *failed = nullptr;
    std::vector<SqlDataSet*> pending;
    for (SqlDataSet* ds : dataSets) {
        if (!ds->CheckBrowseMode()) {
            if (failed)
                *failed = ds;
            return false;
        }
        if (ds->ChangeCount() > 0)
            pending.push_back(ds);
    }
    if (pending.empty())
        return true;
    Transaction transaction(pending.front()->Connection());
    auto fail = [&](SqlDataSet* culprit) {
        transaction.Rollback();
        for (SqlDataSet* ds : pending)
            ds->DiscardWrite();
        if (failed)
            *failed = culprit;
        return false;
    };
    if (!transaction.Active()) {
        pending.front()->SetLastError(transaction.LastError());
        return fail(pending.front());
    }
    for (SqlDataSet* ds : pending)
        if (!ds->WriteUpdates())
            return fail(ds);
    if (!transaction.Commit()) {
        pending.front()->SetLastError(transaction.LastError());
        return fail(pending.front());
    }
    for (SqlDataSet* ds : pending)
        ds->AcceptWrite();
    return true;
}

} // namespace vorlix
