#pragma once
// A throwaway PostgreSQL cluster for the test process, one per test binary:
// made with initdb in a temporary folder on first use (as the "postgres"
// system user when the tests run as root), reached through a socket in that
// folder. A guard process runs the server and watches this process: when it
// ends in any way (its end of the guard's pipe closes, or its pid is gone,
// also after kill -9 or a sanitizer's abort), the guard stops the server and
// removes the folder. The folder lies under $VORLIX_PG_ROOT when that is set
// (scripts/test.sh sweeps it), else under /tmp.

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace vorlix::test
{

class PgServer
{
public:
    // The running server, started on first call; nullptr when it cannot run
    // (see unavailableReason()).
    static PgServer* instance();
    static QString unavailableReason();
    // Under CI a missing server is a failure, never a skip.
    static bool required();

    ~PgServer();

    QString host() const { return m_socketDir; } // the socket folder
    int port() const { return 5432; }
    QString socketPath() const { return m_socketDir + QStringLiteral("/.s.PGSQL.%1").arg(port()); }
    // The cluster's folder (pg_hba.conf and the other settings files).
    QString dataDir() const { return m_root + QStringLiteral("/data"); }
    QString user() const { return QStringLiteral("postgres"); }

    // A name no database of this server has yet.
    QString newDatabaseName();
    // Creates an empty database and returns its name.
    QString createDatabase();
    // A connection (under its own name) to a database of this server; the caller opens it.
    QSqlDatabase connection(const QString& database, const QString& connectionName) const;

private:
    PgServer() = default;
    bool start(QString* reason);
    bool startGuard(QString* reason);
    void stop();

    QString m_root;
    QString m_socketDir;
    QString m_binDir;
    bool m_asRoot = false;
    int m_counter = 0;
    int m_guard = -1; // pid of the guard process
    int m_lifeline = -1; // our end of the guard's input: closed, the guard stops the server
};

} // namespace vorlix::test
