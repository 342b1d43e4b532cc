#include "pgserver.h"

#include <QDir>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace vorlix::test
{

namespace
{

    QString g_reason;

    QString findBinDir()
    {
        const QString fromEnv = qEnvironmentVariable("VORLIX_PG_BINDIR");
        if (!fromEnv.isEmpty())
            return fromEnv;
        QDir lib(QStringLiteral("/usr/lib/postgresql"));
        QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versions.begin(), versions.end(),
            [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
        for (const QString& v : versions)
            if (QFile::exists(lib.filePath(v + QStringLiteral("/bin/initdb"))))
                return lib.filePath(v + QStringLiteral("/bin"));
        return QString();
    }

} // namespace

bool PgServer::required()
{
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString PgServer::unavailableReason()
{
    return g_reason;
}

PgServer* PgServer::instance()
{
    static std::unique_ptr<PgServer> server;
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::unique_ptr<PgServer> s(new PgServer);
        if (s->start(&g_reason))
            server = std::move(s);
    }
    return server.get();
}

bool PgServer::start(QString* reason)
{
    m_binDir = findBinDir();
    if (m_binDir.isEmpty()) {
        *reason = QStringLiteral("PostgreSQL server binaries (initdb) not found");
        return false;
    }
    char tmpl[] = "/tmp/vorlix-pg-XXXXXX";
    if (!mkdtemp(tmpl)) {
        *reason = QStringLiteral("cannot make a temporary folder");
        return false;
    }
    m_root = QString::fromLocal8Bit(tmpl);
    m_socketDir = m_root;
    m_asRoot = geteuid() == 0;
    if (m_asRoot) {
        // initdb refuses root: the cluster belongs to the postgres system user.
        const passwd* pw = getpwnam("postgres");
        if (!pw || chown(tmpl, pw->pw_uid, pw->pw_gid) != 0) {
            *reason = QStringLiteral("running as root and there is no usable \"postgres\" user");
            QDir(m_root).removeRecursively();
            return false;
        }
    }
    auto run = [&](const QString& program, const QStringList& args, QString* output) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (m_asRoot)
            p.start(QStringLiteral("runuser"),
                QStringList {
                    QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program }
                    + args);
        else
            p.start(program, args);
        const bool ok
            = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        *output = QString::fromLocal8Bit(p.readAll());
        return ok;
    };
    QString out;
    const QString data = m_root + QStringLiteral("/data");
    if (!run(m_binDir + QStringLiteral("/initdb"),
            { QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-U"),
                QStringLiteral("postgres"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync") },
            &out)) {
        *reason = QStringLiteral("initdb failed: ") + out;
        QDir(m_root).removeRecursively();
        return false;
    }
    const QString options
        = QStringLiteral("-F -k %1 -p %2 -c listen_addresses='' -c wal_level=minimal -c max_wal_senders=0 "
                         "-c full_page_writes=off -c synchronous_commit=off -c shared_buffers=16MB")
              .arg(m_socketDir)
              .arg(port());
    if (!run(m_binDir + QStringLiteral("/pg_ctl"),
            { QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-l"),
                m_root + QStringLiteral("/server.log"), QStringLiteral("-w"), QStringLiteral("start") },
            &out)) {
        *reason = QStringLiteral("the server did not start: ") + out;
        QDir(m_root).removeRecursively();
        return false;
    }
    m_running = true;
    return true;
}

void PgServer::stop()
{
    if (!m_running)
        return;
    m_running = false;
    // Runs at process exit, after the application object is gone: no QProcess here.
    const QString cmd
        = QStringLiteral("%1%2/pg_ctl -D %3/data -m immediate -w stop >/dev/null 2>&1")
              .arg(m_asRoot ? QStringLiteral("runuser -u postgres -- ") : QString(), m_binDir, m_root);
    if (std::system(cmd.toLocal8Bit().constData()) != 0)
        fprintf(stderr, "could not stop the test PostgreSQL server in %s\n", qPrintable(m_root));
}

PgServer::~PgServer()
{
    stop();
    if (!m_root.isEmpty())
        QDir(m_root).removeRecursively();
}

QString PgServer::newDatabaseName()
{
    return QStringLiteral("vorlix_t%1_%2").arg(getpid()).arg(++m_counter);
}

QSqlDatabase PgServer::connection(const QString& database, const QString& connectionName) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(host());
    db.setPort(port());
    db.setUserName(user());
    db.setDatabaseName(database);
    return db;
}

QString PgServer::createDatabase()
{
    const QString name = newDatabaseName();
    const QString connName = QUuid::createUuid().toString();
    {
        QSqlDatabase admin = connection(QStringLiteral("postgres"), connName);
        if (admin.open()) {
            QSqlQuery q(admin);
            if (!q.exec(QStringLiteral("CREATE DATABASE %1 STRATEGY FILE_COPY").arg(name)))
                fprintf(stderr, "CREATE DATABASE failed: %s\n", qPrintable(q.lastError().text()));
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(connName);
    return name;
}

} // namespace vorlix::test
