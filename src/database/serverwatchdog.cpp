/*
 * Builds the connection options and sets matching time limits in the driver and on the server.
 */
#include "database/serverwatchdog.h"

#include "base/dataset/serverdriver.h"
#include "base/dataset/sqlsupport.h"

namespace vorlix
{

QString ServerConnectOptions()
{
    return QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=15;keepalives_interval=5;"
                          "keepalives_count=3;tcp_user_timeout=30000")
        .arg(ServerConnectSeconds);
}

bool ApplyServerTimeout(const QSqlDatabase& db, int seconds)
{
    // Example: 30 seconds give the driver 35000 ms and the server 30000. Zero or less sends 0 to
    // both, which for PostgreSQL means no statement limit.
    if (ServerDriver* driver = ServerDriverOf(db))
        driver->SetWaitLimitMs(seconds > 0 ? qint64(seconds + ServerWaitGraceSeconds) * 1000 : 0);
    return ExecSql(db, QStringLiteral("SELECT set_config('statement_timeout', :T, false)"),
        { { QStringLiteral("T"), QString::number(qMax(0, seconds) * 1000) } });
}

} // namespace vorlix
