#pragma once
// The object lookup by code (typed, or scanned by a code reader that types
// like a keyboard): which objects carry the code in id_txt.

#include <QSqlDatabase>
#include <QString>

namespace vorlix
{

struct ObjectLookupResult {
    int found = 0; // objects with that code
    int id = -1; // of the first one found
    int type = 0;
    int customerId = -1;
    QString error; // the database's own text; empty when the query ran
};

// The code is a bound parameter. Call only with a code other than "" or "0".
ObjectLookupResult LookupObjectByCode(const QSqlDatabase& db, const QString& code);

// The report of a lookup that found no single object, or that was given no
// code ("Błąd w danych wejściowych"); empty when exactly one was found.
QString ObjectLookupMessage(const QString& code, const ObjectLookupResult& result);

// A code the lookup refuses before reading the database.
bool IsObjectCodeEmpty(const QString& code);

} // namespace vorlix
