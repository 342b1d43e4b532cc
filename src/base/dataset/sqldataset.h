#pragma once
// A DataSet loaded by a query on a QSqlDatabase and written back to one
// table. Values reach the SQL only as bound parameters (":NAME" in the text).
//
// ApplyUpdates writes the change log in one transaction: deletes, updates of
// the changed columns, inserts. Inserted rows receive the ids the database
// gave them. A failure rolls back, keeps the log and leaves the database's
// own text in LastError(). On a server the rows of one kind and shape go as
// one statement over bound arrays, split by size (see SetServerBatchChars).
// ApplyUpdatesTogether does the same for several
// datasets as one unit; WriteUpdates/AcceptWrite/DiscardWrite serve a caller
// that owns the transaction.

#include "base/dataset/dataset.h"
#include "base/dataset/sqlexec.h"
#include "base/dataset/sqlsupport.h"

#include <QSqlDatabase>

#include <memory>
#include <optional>

class QSqlField;
class QSqlRecord;

namespace vorlix
{

class FileStatement;

class SqlDataSet : public DataSet
{
    Q_OBJECT
public:
    explicit SqlDataSet(QObject* parent = nullptr);
    SqlDataSet(const QSqlDatabase& db, const QString& sql, QObject* parent = nullptr);
    ~SqlDataSet() override;

    void SetConnection(const QSqlDatabase& db)
    {
        m_db = db;
        m_tableColumns.clear();
        m_columnTypes.clear();
        m_defaultColumns.clear();
    }
    const QSqlDatabase& Connection() const { return m_db; }
    Dialect SqlDialect() const { return DialectOf(m_db); }

    void SetSql(const QString& sql) { m_sql = sql; }
    const QString& Sql() const { return m_sql; }
    // A parameter ":name" of the query (name without the colon, case as written).
    void SetParam(const QString& name, const QVariant& value) { m_params.insert(name, value); }
    QVariant Param(const QString& name) const { return m_params.value(name); }
    void ClearParams() { m_params.clear(); }

    // The table the change log is written to, and its key field (a field name
    // of this dataset, whose Origin names the column). Only fields whose
    // column the table has are written, so joined columns stay out. Without
    // an update table the dataset is read-only for the database.
    void SetUpdateTable(const QString& table)
    {
        m_updateTable = table;
        m_tableColumns.clear();
        m_columnTypes.clear();
        m_defaultColumns.clear();
    }
    const QString& UpdateTable() const { return m_updateTable; }
    void SetKeyField(const QString& field) { m_keyField = field; }
    const QString& KeyField() const { return m_keyField; }

    // Reading again keeps the rows held until the new ones have come: a
    // failed query leaves an open dataset as it was.
    bool Open() override;
    // Server: runs the queries of these datasets, and the extra statements
    // after them, together in one trip. Each dataset's next Open() takes its
    // rows from there when its query and values are still the same. Returns
    // the extra statements' results (empty where the trip could not be made).
    static std::vector<ServerResult> Prefetch(
        const std::vector<SqlDataSet*>& dataSets, const std::vector<ServerStatement>& extra = {});
    // Forgets rows read ahead and not taken by an Open().
    static void DropPrefetched(const std::vector<SqlDataSet*>& dataSets);
    // Closes and opens again, keeping the cursor on the same key when it is still there.
    bool Refresh();
    // Reads again only the row of that key through the dataset's own query
    // (a refresh whole when that cannot tell: the row is not there, or no
    // longer in the query's rows, or it has changes).
    bool RefreshRecord(const QVariant& key);

    // Writes the change log in a transaction of its own; see the file comment.
    bool ApplyUpdates();

    // Inside a transaction the caller owns: writes the log and keeps it.
    bool WriteUpdates();
    // After the caller committed: takes the new ids and merges the log.
    void AcceptWrite();
    // After the caller rolled back: forgets what WriteUpdates noted.
    void DiscardWrite();

    // The most characters of bound arrays one server statement carries.
    static void SetServerBatchChars(qsizetype chars);
    // Rows of the file database are read by its own statements (FileStatement,
    // the default); off, through its driver as on the server, to compare the two.
    static void SetFileReadsDirect(bool direct);

private:
    friend bool ApplyUpdatesTogether(const std::vector<SqlDataSet*>&, SqlDataSet**);
    FieldType DetectType(
        const QSqlField& field, int* size, QHash<QString, QHash<QString, QString>>& declared) const;
    std::vector<ColumnDef> ColumnDefs(const QSqlRecord& record) const;
    // The parameters the text names.
    QVariantMap UsedParams(const QString& sql) const;
    // The text on the file's own handle with its values bound as the driver
    // binds them; nullptr when the driver is to run it.
    std::unique_ptr<FileStatement> FileQuery(const QString& sql, const QVariantMap& used) const;
    // The query run on the server in one trip, its rows read straight from
    // the answer; nullopt where the driver's way is kept.
    std::optional<ServerResult> OpenOnServer(const QVariantMap& used) const;
    QString ColumnOf(const Field& field) const;
    bool LoadTableColumns();
    bool FileTableWithoutRowid() const;
    bool WriteServerBatches(const std::vector<const Field*>& writable, const Field& key);
    void OpenFromTable(const ServerTable& table);

    struct Prefetched {
        QString sql;
        QVariantMap params;
        std::shared_ptr<const ServerTable> table;
    };

    QSqlDatabase m_db;
    QString m_sql;
    QVariantMap m_params;
    QString m_updateTable;
    QString m_keyField = QStringLiteral("id");
    QSet<QString> m_tableColumns; // lower case
    QHash<QString, QString> m_columnTypes; // server: lower-case column, its type's name; file: the rowid key
    QSet<QString> m_defaultColumns; // server: lower-case columns an insert may leave out to fill
    std::vector<std::pair<Bookmark, QVariant>> m_newKeys; // written, not yet accepted
    std::optional<Prefetched> m_prefetched;
};

// Applies the logs of several datasets on one connection in one transaction,
// in the order given. On failure everything is rolled back, every log is
// kept, and *failed (when given) names the dataset whose LastError() tells why.
bool ApplyUpdatesTogether(const std::vector<SqlDataSet*>& dataSets, SqlDataSet** failed = nullptr);

} // namespace vorlix
