#include "pgserver.h"

#include "base/dataset/serverdriver.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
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
    const QByteArray base
        = qEnvironmentVariableIsEmpty("VORLIX_PG_ROOT") ? QByteArray("/tmp") : qgetenv("VORLIX_PG_ROOT");
    QByteArray tmpl = base + "/vorlix-pg-XXXXXX";
    if (!mkdtemp(tmpl.data())) {
        *reason = QStringLiteral("cannot make a temporary folder in ") + QString::fromLocal8Bit(base);
        return false;
    }
    m_root = QString::fromLocal8Bit(tmpl);
    m_socketDir = m_root;
    m_asRoot = geteuid() == 0;
    if (m_asRoot) {
        // initdb refuses root: the cluster belongs to the postgres system user.
        const passwd* pw = getpwnam("postgres");
        if (!pw || chown(tmpl.constData(), pw->pw_uid, pw->pw_gid) != 0) {
            *reason = QStringLiteral("running as root and there is no usable \"postgres\" user");
            QDir(m_root).removeRecursively();
            return false;
        }
    }
    if (!startGuard(reason)) {
        QDir(m_root).removeRecursively();
        return false;
    }
    return true;
}

bool PgServer::startGuard(QString* reason)
{
    // Makes the cluster, runs the server, says "ready" once it answers, then
    // watches this process and stops the server and removes the folder when
    // it is gone. The cluster is made here too, so that a test binary killed
    // while initdb works leaves nothing behind either.
    static const char script[] = R"(
root=$1 bin=$2 port=$3 parent=$4 user=$5
as=() # initdb and the server end with this guard, whatever ends it
[ -n "$user" ] && as=(--reuid="$user" --regid="$user" --init-groups)
alive() { kill -0 "$parent" 2>/dev/null; }
setpriv --pdeathsig KILL "${as[@]}" -- "$bin/initdb" -D "$root/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 --no-sync \
  </dev/null >"$root/initdb.log" 2>&1 &
initdb=$!
while kill -0 "$initdb" 2>/dev/null && alive; do sleep 0.05; done
if ! alive; then kill -KILL "$initdb" 2>/dev/null; wait "$initdb"; rm -rf "$root"; exit 1; fi
if ! wait "$initdb"; then echo "initdb failed:"; cat "$root/initdb.log"; rm -rf "$root"; exit 1; fi
setpriv --pdeathsig QUIT "${as[@]}" -- "$bin/postgres" -D "$root/data" -k "$root" -p "$port" -F -c listen_addresses= \
  -c wal_level=minimal -c max_wal_senders=0 -c full_page_writes=off -c synchronous_commit=off \
  -c shared_buffers=16MB </dev/null >"$root/server.log" 2>&1 &
server=$!
finish() { kill -QUIT "$server" 2>/dev/null; wait "$server"; rm -rf "$root"; }
tries=0
until "$bin/pg_isready" -q -h "$root" -p "$port"; do
  if ! kill -0 "$server" 2>/dev/null || [ $((tries += 1)) -gt 6000 ] || ! alive; then
    echo "the server did not start:"; cat "$root/server.log"; finish; exit 1
  fi
  sleep 0.05
done
echo ready
exec >/dev/null
while alive; do
  read -r -t 1 _
  [ $? -gt 128 ] || break # the end of our input: the parent closed it or is gone
done
finish
)";
    int lifeline[2];
    int status[2];
    if (pipe2(lifeline, O_CLOEXEC) != 0)
        return false;
    if (pipe2(status, O_CLOEXEC) != 0) {
        close(lifeline[0]);
        close(lifeline[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, lifeline[0], 0);
    posix_spawn_file_actions_adddup2(&actions, status[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own: a signal to the test's group (Ctrl+C, a timeout) leaves
    // the guard to clean up after it.
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigfillset(&defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const QByteArray root = QFile::encodeName(m_root);
    const QByteArray bin = QFile::encodeName(m_binDir);
    const QByteArray port = QByteArray::number(this->port());
    const QByteArray parent = QByteArray::number(getpid());
    const QByteArray user = m_asRoot ? QByteArray("postgres") : QByteArray();
    const char* argv[] = { "bash", "-c", script, "vorlix-pg-guard", root.constData(), bin.constData(),
        port.constData(), parent.constData(), user.constData(), nullptr };
    pid_t pid = -1;
    const int failed
        = posix_spawn(&pid, "/bin/bash", &actions, &attributes, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(lifeline[0]);
    close(status[1]);
    if (failed) {
        close(lifeline[1]);
        close(status[0]);
        *reason
            = QStringLiteral("cannot start the server's guard: ") + QString::fromLocal8Bit(strerror(failed));
        return false;
    }
    m_guard = pid;
    m_lifeline = lifeline[1];
    // Its first line says whether the server answers; on a failure the rest says why.
    QByteArray said;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(status[0], buffer, sizeof buffer);
        if (n > 0)
            said.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
        if (said.startsWith("ready\n"))
            break;
    }
    close(status[0]);
    if (said.startsWith("ready\n"))
        return true;
    stop();
    *reason = QString::fromLocal8Bit(said);
    return false;
}

void PgServer::stop()
{
    if (m_guard < 0)
        return;
    // Runs at process exit, after the application object is gone: plain calls only.
    close(m_lifeline);
    int status = 0;
    while (waitpid(m_guard, &status, 0) < 0 && errno == EINTR) { }
    m_guard = -1;
    m_lifeline = -1;
}

PgServer::~PgServer()
{
    stop();
}

QString PgServer::newDatabaseName()
{
    return QStringLiteral("vorlix_t%1_%2").arg(getpid()).arg(++m_counter);
}

QSqlDatabase PgServer::connection(const QString& database, const QString& connectionName) const
{
    QSqlDatabase db = AddServerDatabase(connectionName);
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
