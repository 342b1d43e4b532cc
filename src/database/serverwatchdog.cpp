#include "database/serverwatchdog.h"

#include "base/dataset/sqlsupport.h"

#include <QSqlDriver>

#include <libpq-fe.h>
#include <sys/socket.h>

namespace vorlix
{

QString ServerConnectOptions()
{
    return QStringLiteral(
        "connect_timeout=5;keepalives=1;keepalives_idle=15;keepalives_interval=5;keepalives_count=3");
}

bool ApplyServerTimeout(const QSqlDatabase& db, int seconds)
{
    return ExecSql(db, QStringLiteral("SELECT set_config('statement_timeout', :T, false)"),
        { { QStringLiteral("T"), QString::number(qMax(0, seconds) * 1000) } });
}

ServerWatchdog::ServerWatchdog(const QSqlDatabase& db, int seconds)
{
    if (seconds <= 0 || DialectOf(db) != Dialect::Server || !db.driver())
        return;
    const QVariant handle = db.driver()->handle();
    // The driver registers the handle under the struct's own name.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return;
    PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
    const int socket = connection ? PQsocket(connection) : -1;
    if (socket < 0)
        return;
    m_thread = std::thread([this, socket, seconds] {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; }))
            return;
        m_fired = true;
        // The socket stays open (libpq owns it); it only stops carrying anything.
        ::shutdown(socket, SHUT_RDWR);
    });
}

ServerWatchdog::~ServerWatchdog()
{
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace vorlix
