#pragma once
// What a session of the program leaves in login_session.info: the system
// account it runs under, the computer, the program's process there, and on
// the server the server's process of its connection (pg_backend_pid), by
// which another copy tells whether that session still has a connection.
//   "jan na komputerze PC-JAN, proces 25517, połączenie 4242"
// Sessions of older copies name no connection (or nothing but the computer).

#include <QString>

namespace vorlix
{

struct SessionInfo {
    QString account; // empty when the session named none
    QString computer;
    qint64 process = 0;
    int connection = 0; // 0: not told (a file, an older copy)
    bool known = false; // in the form above
};

QString SessionInfoText(const SessionInfo& info);
SessionInfo ParseSessionInfo(const QString& text);

// The name a program user goes by, as an SQL expression over the users row
// of that alias: his first name (when there is one) and his name.
QString UserNameSql(const QString& alias);

} // namespace vorlix
