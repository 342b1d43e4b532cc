#pragma once
// What keeps a server connection from waiting without end: the options of
// every connection and the limits of its waits. The server ends a statement
// that runs past statement_timeout; the program's driver ends the wait for
// an answer a little later (ServerDriver, ServerWait), also when the server
// does not answer at all (stopped, frozen), and the kernel gives up on a
// link whose data is never acknowledged (tcp_user_timeout) or that fell
// silent (keepalives). A connection whose wait ended is lost; it is opened
// anew by TDataProt::ReconnectIfLost before the next save or list.

#include <QSqlDatabase>

namespace vorlix
{

// The time a new connection is given, its host name's lookup included.
inline constexpr int ServerConnectSeconds = 15;

// Options of every server connection: the time a new connection is given,
// TCP keepalives and the time unacknowledged data is kept trying.
QString ServerConnectOptions();
// The server's statement_timeout for the session and the driver's limit of
// its waits, some seconds longer so that the server's own end comes first;
// false on an error.
bool ApplyServerTimeout(const QSqlDatabase& db, int seconds);
// The driver's waits beyond the server's statement_timeout.
inline constexpr int ServerWaitGraceSeconds = 5;

} // namespace vorlix
