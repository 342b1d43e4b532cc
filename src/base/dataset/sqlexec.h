#pragma once
// Running a statement with ":name" values in as few trips to the database as
// it allows.
//
// The server driver runs a prepared statement as three trips (PREPARE,
// EXECUTE, DEALLOCATE), and an EXECUTE's rows are gathered on the server
// before the first one is sent. A statement whose every value is an integer
// goes as one plain statement instead, each integer written as a quoted
// numeral: nothing but digits and a sign, so it cannot change what the
// statement does, and the server types a quoted literal from its context as
// it types a parameter. Any other value keeps the prepared form. Files keep
// the prepared form: SQLite has no trips to save.

#include "base/dataset/field.h"
#include "base/dataset/sqlsupport.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <memory>
#include <optional>

struct pg_result;

namespace vorlix
{

// The statement with its placeholders written out as quoted numerals, when
// every placeholder names an integer of params and the text holds nothing the
// scan does not read (dollar quotes, backslashes); std::nullopt otherwise.
std::optional<QString> WithIntegerValues(const QString& sql, const QVariantMap& params);

// The statement with each ":name" placeholder as "$n" (a name used twice
// keeps its number) and the values in that order; std::nullopt under the
// same conditions as WithIntegerValues, or when a name has no value.
std::optional<std::pair<QString, QVariantList>> WithNumberedValues(const QString& sql, const QVariantMap& params);

// A statement's placeholders, ":name" and "?", as $1, $2 ... (a name used
// twice keeps its number) with what each number stands for: the name, or a
// null name for each "?" in turn. Quoted texts, comments and dollar quotes
// stay as they are.
struct NumberedStatement {
    QString sql;
    QStringList names;
};
NumberedStatement NumberPlaceholders(const QString& sql);
// Its text alone, for a statement of "?" marks.
QString NumberedPlaceholders(const QString& sql);

// A failed statement's text as Qt's server driver gives it: the message, then its code.
QString ServerErrorText(const pg_result* result);

// The type Qt's server driver gives a column of that type oid.
QMetaType ServerColumnType(int oid);
int ServerColumnTypeId(int oid);

// Prepares sql, binds params (names without the colon) and executes it on q,
// or runs it as one plain statement as the file comment says.
bool ExecWithValues(QSqlQuery& q, Dialect dialect, const QString& sql, const QVariantMap& params);

// A timestamp as the server writes it, read as the server driver reads it:
// a local time, one with an offset turned into local time. Through dates,
// one of the stored form read before is not read again.
QDateTime DateTimeFromServerText(QByteArrayView text, DateTimeTexts* dates = nullptr);

// The rows of one server statement, read as the server driver reads them:
// each column typed by its server type, each value converted the same way.
class ServerTable
{
public:
    explicit ServerTable(pg_result* result); // takes it
    ~ServerTable();
    ServerTable(const ServerTable&) = delete;
    ServerTable& operator=(const ServerTable&) = delete;

    int RowCount() const;
    int ColumnCount() const;
    // The columns as the driver's forward-only query describes them.
    QSqlRecord Record() const;
    bool IsNull(int row, int column) const;
    QVariant Value(int row, int column) const;
    QString Text(int row, int column) const; // a NULL is a null QString

private:
    pg_result* m_result;
    std::vector<int> m_types; // the QMetaType of each column
    mutable DateTimeTexts m_dates;
};

// One statement on the server with its values bound as parameters ($1, $2,
// ...), sent with them in a single trip through the program's server driver
// (ServerDriver), which also waits for the answer. Values go as SqlValue's
// text; arrays as ServerArrayLiteral text.
struct ServerResult {
    // False when the connection is not one of that driver (a file): the
    // caller runs its statement the driver's way.
    bool ran = false;
    bool ok = false;
    QString error; // the database's text when !ok
    std::vector<QStringList> rows; // as text; a NULL is a null QString
    int affected = 0;
    std::shared_ptr<const ServerTable> table; // the rows typed, when ok
};
// rows is filled only with texts (a dataset takes the table alone).
ServerResult ExecServerParams(
    const QSqlDatabase& db, const QString& sql, const QVariantList& values, bool texts = true);

// ExecServerParams for named values (":name"); ran is false where either
// form does not apply.
ServerResult ExecServerNamed(const QSqlDatabase& db, const QString& sql, const QVariantMap& params);

// Several statements sent together in one trip (libpq's pipeline) and read
// back in order; each is one ServerResult. After the first failure the rest
// do not run (their ok is false, their error empty). Empty when the
// connection is no server's, as for ExecServerParams.
struct ServerStatement {
    QString sql; // "$n" placeholders
    QVariantList values;
};
std::vector<ServerResult> ExecServerPipeline(const QSqlDatabase& db, const std::vector<ServerStatement>& statements);

} // namespace vorlix
