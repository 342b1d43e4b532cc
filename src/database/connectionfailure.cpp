/*
 * Turns a failed connection into a DatabaseRefusal: a main text chosen by the failure kind the
 * driver recorded, and a detail that starts as the connection's own error text. Only a timed-out
 * name lookup replaces that detail. The kind and the error are both read from db, so it has to be
 * passed before anything else is done with that connection.
 */
#include "database/connectionfailure.h"

#include "base/dataset/serverdriver.h"
#include "base/dataset/sqlsupport.h"
#include "database/database.h"
#include "database/serverwatchdog.h"
#include "shell/messages.h"

namespace vorlix
{

DatabaseRefusal ServerConnectFailure(
    const QSqlDatabase& db, const QString& server, const QString& catalog, const QString& user)
{
    using Failure = ServerDriver::ConnectFailure;
    const ServerDriver* driver = ServerDriverOf(db);
    const QString named = LoadStr(91758).arg(server);
    DatabaseRefusal out { {}, DatabaseErrorText(db.lastError()) };
    // Without a server driver behind db the kind counts as Other and takes the default branch.
    switch (driver ? driver->LastConnectFailure() : Failure::Other) {
    case Failure::PasswordRefused:
        out.text = LoadStr(91750).arg(named, user);
        break;
    case Failure::HostNotFound:
        out.text = LoadStr(91751).arg(named);
        break;
    case Failure::LookupTimedOut: {
        QString host;
        int port = 0;
        SplitServerAddress(server, &host, &port);
        out.text = LoadStr(91751).arg(named);
        out.detail = LoadStr(91754).arg(ServerConnectSeconds).arg(host);
        break;
    }
    case Failure::NotAnswering:
        out.text = LoadStr(91752).arg(named);
        break;
    case Failure::DatabaseMissing:
        out.text = LoadStr(91753).arg(named, catalog);
        break;
    default:
        // Stopped by the user (the detail says so) or refused for another reason.
        out.text = LoadStr(91701) + QLatin1Char('\n') + server + QLatin1Char('\\') + catalog;
        break;
    }
    return out;
}

} // namespace vorlix
