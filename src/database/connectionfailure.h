#pragma once
// A connection to the database server that failed, in the program's words:
// what failed (the password refused, the server not found or not
// answering, the database missing) and what to do; libpq's text beneath.

#include "database/databasecheck.h"

#include <QSqlDatabase>

namespace vorlix
{

// db: the connection whose open() failed; server as the user gave it
// ("host", "host:port" or a socket folder).
DatabaseRefusal ServerConnectFailure(
    const QSqlDatabase& db, const QString& server, const QString& catalog, const QString& user);

} // namespace vorlix
