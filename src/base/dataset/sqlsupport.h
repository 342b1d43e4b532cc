#pragma once
// What the dataset layer and the database module share about SQL: the two
// dialects, bound values, error texts and a transaction guard.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

class QSqlQuery;

namespace vorlix
{

// File: an SQLite file. Server: a PostgreSQL database.
enum class Dialect { File, Server };

Dialect DialectOf(const QSqlDatabase& db);
// A quoted identifier; the server folds our unquoted schema names to lower case.
QString QuoteName(Dialect dialect, const QString& name);
// The value as it is bound: dates become "yyyy-MM-dd HH:mm:ss" text in both
// dialects (the server driver would shift them to UTC), booleans 0/1 on files.
QVariant SqlValue(Dialect dialect, const QVariant& value);
// Server array literals ("{...}"), one per column, built a row at a time:
// each bound as one parameter and cast to an array type. Elements are quoted
// text (SqlValue's form), NULL for a null, booleans 1/0, byte arrays in hex.
class ServerArrays
{
public:
    explicit ServerArrays(int columns = 1)
        : m_texts(size_t(columns))
    {
    }
    void Append(int column, const QVariant& value);
    // Whether a and b are surely written as the same element (false when unsure).
    static bool SameElement(const QVariant& a, const QVariant& b);
    // The characters written so far, over all columns: what a split counts.
    qsizetype Size() const { return m_size; }
    int Rows() const { return m_rows; }
    void EndRow() { ++m_rows; }
    // The literal of a column.
    QString Literal(int column) const;
    void Clear();

private:
    std::vector<QString> m_texts;
    qsizetype m_size = 0;
    int m_rows = 0;
};
// The literal of one column of values.
QString ServerArrayLiteral(const std::vector<QVariant>& values);
// Binds ":name" placeholders from params (names without the colon).
void BindValues(QSqlQuery& query, Dialect dialect, const QVariantMap& params);
// The database's own text when it gives one, else the driver's.
QString DatabaseErrorText(const QSqlError& error);

// Runs one statement with bound values; false sets *error to the database's text.
bool ExecSql(
    const QSqlDatabase& db, const QString& sql, const QVariantMap& params = {}, QString* error = nullptr);
// The first column of the first row; std::nullopt when there is no row or
// the query failed (then *error is set).
std::optional<QVariant> SelectValue(
    const QSqlDatabase& db, const QString& sql, const QVariantMap& params = {}, QString* error = nullptr);
// Every row of a query with positional ("?") values; empty after a database
// error, which then sets *error (when given) to the database's text.
std::vector<QSqlRecord> SelectRows(
    const QSqlDatabase& db, const QString& sql, const QVariantList& values = {}, QString* error = nullptr);
// A column of such a row by name; null when the row has no such column or it is NULL.
QVariant RecordValue(const QSqlRecord& record, const char* name);

// How many transactions are open on the connection (see Transaction).
int TransactionDepth(const QSqlDatabase& db);
// For transaction guards of other kinds: counts one more (or one fewer) open
// transaction on the connection.
void EnterTransaction(const QSqlDatabase& db);
void LeaveTransaction(const QSqlDatabase& db);

// Begins a transaction at construction and rolls it back on destruction
// unless Commit() succeeded. Begun while another is open on the same
// connection, it is a savepoint of that one: its commit keeps the work for the
// outer transaction to commit or roll back, so a caller can make several
// saves one unit.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False when the transaction could not begin (see LastError()).
    bool Active() const { return m_active; }
    bool Commit();
    void Rollback();
    const QString& LastError() const { return m_error; }

private:
    bool Exec(const QString& sql);
    // Exec, or on the server held to go with the next statement.
    bool Hold(const QString& sql);
    void End();

    QSqlDatabase m_db;
    bool m_active = false;
    QString m_savepoint; // empty for the outermost
    QString m_error;
};

} // namespace vorlix
