#pragma once
// The file's lock wait. While another program holds the database file's
// lock, SQLite tries again and again; between the tries the wait window of a
// long save or opening keeps ticking (AppServices::WaitTick). It gives up
// after the same time the plain busy timeout would.

#include <QSqlDatabase>

struct sqlite3;

namespace vorlix
{

// SQLite's own handle of an open file connection, else null.
sqlite3* SqliteHandle(const QSqlDatabase& db);

// Replaces the busy timeout of an open SQLite connection; false for any
// other connection.
bool InstallBusyWait(const QSqlDatabase& db, int timeoutMs);

} // namespace vorlix
