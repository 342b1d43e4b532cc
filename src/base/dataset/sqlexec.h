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

#include "base/dataset/sqlsupport.h"

#include <QSqlQuery>
#include <QStringList>

#include <optional>

namespace vorlix
{

// The statement with its placeholders written out as quoted numerals, when
// every placeholder names an integer of params and the text holds nothing the
// scan does not read (dollar quotes, backslashes); std::nullopt otherwise.
std::optional<QString> WithIntegerValues(const QString& sql, const QVariantMap& params);

// Prepares sql, binds params (names without the colon) and executes it on q,
// or runs it as one plain statement as the file comment says.
bool ExecWithValues(QSqlQuery& q, Dialect dialect, const QString& sql, const QVariantMap& params);

// One statement on the server with its values bound as parameters ($1, $2,
// ...), sent with them in a single trip (the driver's prepared form costs
// three). Values go as SqlValue's text; arrays as ServerArrayLiteral text.
struct ServerResult {
    // False when the connection cannot take it now (not a server, no handle,
    // or a query of the driver still reading): the caller runs its statement
    // the driver's way.
    bool ran = false;
    bool ok = false;
    QString error; // the database's text when !ok
    std::vector<QStringList> rows; // as text; a NULL is a null QString
    int affected = 0;
};
ServerResult ExecServerParams(const QSqlDatabase& db, const QString& sql, const QVariantList& values);

} // namespace vorlix
