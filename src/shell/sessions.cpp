#include "shell/sessions.h"

#include "base/dataset/serverdriver.h"
#include "base/dataset/sqlexec.h"
#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "shell/sessioninfo.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <unistd.h>
#endif

namespace vorlix
{

namespace
{

    // The server's clock in one zone for every client, whatever zone a client's session uses.
    const QString ServerNow = QStringLiteral("CAST(timezone('UTC', CURRENT_TIMESTAMP) AS TIMESTAMP(0))");
    const QString FileNow = QStringLiteral("datetime('now','localtime')");

    void showError(const QString& text)
    {
        Prompt::current().error(text);
    }

    QVariantMap recordParams(const QString& tableName, int recordId)
    {
        return { { QStringLiteral("T"), tableName }, { QStringLiteral("R"), recordId } };
    }

} // namespace

QString SessionUserName()
{
    for (const char* variable : { "USER", "LOGNAME", "USERNAME" })
        if (const QString user = qEnvironmentVariable(variable).trimmed(); !user.isEmpty())
            return user;
#ifdef Q_OS_UNIX
    // Started without a login's environment (a service, a bare X session): the account itself.
    passwd entry {};
    passwd* found = nullptr;
    char buffer[1024];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
#endif
    return {};
}

namespace
{

    // A lock on the server as one statement, in one trip: the stale locks and
    // this session's unkept ones go, the holder is read past them, a kept
    // lock of ours gets a fresh time, else ours is inserted when nobody
    // holds the record. The statement sees the table as it was when it
    // began, so the holder leaves out the rows its own deletes remove; the
    // insert waits for those deletes (it reads their count). Answers the
    // holder, the rows inserted and the rows touched.
    const QString ServerLockSql = QStringLiteral(
        "WITH stale AS (DELETE FROM login_lockings WHERE lock_time < %1 - INTERVAL '120 minutes' RETURNING id),"
        " dropped AS (DELETE FROM login_lockings l WHERE session_id = $3 AND NOT EXISTS (SELECT 1 FROM"
        " unnest($4::text[], $5::int4[]) AS k(t, r) WHERE k.t = l.table_name AND k.r = l.record_id)"
        " RETURNING id),"
        " gone AS (SELECT id FROM stale UNION ALL SELECT id FROM dropped),"
        " holder AS (SELECT COALESCE(session_id, 0) AS session_id FROM login_lockings WHERE table_name = $1"
        " AND record_id = $2 AND id NOT IN (SELECT id FROM gone) ORDER BY id LIMIT 1),"
        " touched AS (UPDATE login_lockings SET lock_time = %1 WHERE table_name = $1 AND record_id = $2"
        " AND session_id = $3 AND id NOT IN (SELECT id FROM gone) AND (SELECT session_id FROM holder) = $3"
        " RETURNING id),"
        " made AS (INSERT INTO login_lockings (record_id, session_id, lock_time, table_name)"
        " SELECT $2, $3, %1, $1 WHERE COALESCE((SELECT session_id FROM holder), 0) = 0"
        " AND (SELECT count(*) FROM gone) >= 0 ON CONFLICT DO NOTHING RETURNING id)"
        " SELECT COALESCE((SELECT session_id FROM holder), 0), (SELECT count(*) FROM made),"
        " (SELECT count(*) FROM touched)")
                                      .arg(ServerNow);

} // namespace

bool ProgramProcessAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    if (pid == QCoreApplication::applicationPid())
        return true;
#ifdef Q_OS_UNIX
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    // A copy killed a moment ago lingers as a zombie until its parent collects it: it runs no more.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        const qsizetype end = text.lastIndexOf(')');
        if (end > 0 && end + 2 < text.size() && (text.at(end + 2) == 'Z' || text.at(end + 2) == 'X'))
            return false;
    }
    // A number taken over by another program is no session of this one.
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return exe.isEmpty()
        || QFileInfo(exe).fileName() == QFileInfo(QCoreApplication::applicationFilePath()).fileName();
#else
    // Without a way to tell, a session is taken for live: its locks stay.
    return true;
#endif
}

TSessions::TSessions(bool sqlServer, const QString& connectionName, const TSettings* settings)
    : SqlServer(sqlServer ? 1 : 0)
    , Connection(connectionName)
    , m_settings(settings)
{
    m_refreshTimer.setInterval(RefreshIntervalMs);
    m_refreshTimer.callOnTimeout([this] { RefreshLocks(); });
}

QSqlDatabase TSessions::Db() const
{
    return QSqlDatabase::database(Connection, false);
}

bool TSessions::Connected() const
{
    return Db().isOpen();
}

QString TSessions::Now() const
{
    return SqlServer ? ServerNow : FileNow;
}

bool TSessions::IsKept(const QString& tableName, int recordId) const
{
    return m_kept.contains(qMakePair(tableName, recordId));
}

void TSessions::Forget(const QString& tableName, int recordId)
{
    m_kept.removeAll(qMakePair(tableName, recordId));
    if (m_kept.isEmpty())
        m_refreshTimer.stop();
}

void TSessions::EnsureUniqueIndex()
{
    // Older databases lack the index. Duplicates left by older copies would
    // stop it from being made; the oldest row of a record stands. Without the
    // index (no right to make it) locking still runs in a transaction, so the
    // failure is not worth stopping the session for.
    const QSqlDatabase db = Db();
    const auto present = SelectValue(db,
        SqlServer ? QStringLiteral("SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema()"
                                   " AND indexname = 'login_lockings_record_idx'")
                  : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'"
                                   " AND name = 'login_lockings_record_idx'"));
    if (present && present->toInt() > 0)
        return;
    ExecSql(db,
        QStringLiteral("DELETE FROM login_lockings WHERE id NOT IN"
                       " (SELECT MIN(id) FROM login_lockings GROUP BY table_name, record_id)"));
    ExecSql(db,
        QStringLiteral("CREATE UNIQUE INDEX login_lockings_record_idx"
                       " ON login_lockings (table_name, record_id)"));
}

bool TSessions::OpenSession(const QString& computerName)
{
    SessionId = -1;
    m_kept.clear();
    m_refreshTimer.stop();
    m_computerName = computerName;
    if (!Connected())
        return false;
    const QSqlDatabase db = Db();
    QString error;
    const QString staleSessions = SqlServer
        ? QStringLiteral("DELETE FROM login_session WHERE log_time < ") + ServerNow
            + QStringLiteral(" - INTERVAL '24 hours'")
        : QStringLiteral(
            "DELETE FROM login_session WHERE log_time < datetime('now','localtime','-24 hours')");
    if (!ExecSql(db, staleSessions, {}, &error))
        showError(error);
    EnsureUniqueIndex();
    EndDeadSessionsOf(computerName);

    SessionInfo own;
    own.account = SessionUserName();
    own.computer = computerName;
    own.process = QCoreApplication::applicationPid();
    // Another copy tells by it whether this session still has its connection.
    if (const ServerDriver* driver = ServerDriverOf(db))
        own.connection = driver->BackendPid();
    m_user = LoggedUser();
    const QVariantMap info { { QStringLiteral("INFO"), SessionInfoText(own) },
        { QStringLiteral("U"), m_user } };
    const QString insert = QStringLiteral("INSERT INTO login_session (user_id, log_time, info) VALUES (:U, ")
        + Now() + QStringLiteral(", :INFO)");
    std::optional<QVariant> id;
    if (SqlServer) {
        id = SelectValue(db, insert + QStringLiteral(" RETURNING id"), info, &error);
    } else {
        QSqlQuery q(db);
        q.prepare(insert);
        BindValues(q, Dialect::File, info);
        if (q.exec())
            id = q.lastInsertId();
        else
            error = DatabaseErrorText(q.lastError());
    }
    if (!id || id->toInt() <= 0) {
        showError(error);
        return false;
    }
    SessionId = id->toInt();
    return true;
}

bool TSessions::EndSession(int id)
{
    const QSqlDatabase db = Db();
    const QVariantMap param { { QStringLiteral("ID"), id } };
    Transaction transaction(db);
    QString error;
    if (transaction.Active()
        && ExecSql(db, QStringLiteral("DELETE FROM login_lockings WHERE session_id = :ID"), param, &error)
        && ExecSql(db, QStringLiteral("DELETE FROM login_session WHERE id = :ID"), param, &error)
        && transaction.Commit())
        return true;
    showError(error.isEmpty() ? transaction.LastError() : error);
    return false;
}

int TSessions::CountLocks(const QString& tableName, int recordId)
{
    if (!Connected())
        return 0;
    QString error;
    const QString sql
        = QStringLiteral("SELECT session_id FROM login_lockings WHERE table_name = ? AND record_id = ?");
    std::vector<QSqlRecord> locks = SelectRows(Db(), sql, { tableName, recordId }, &error);
    // Locks of copies on this computer that crashed go now, not at the next start.
    bool ended = false;
    for (const QSqlRecord& lock : locks)
        ended = EndIfGone(lock.value(0).toInt()) || ended;
    if (ended && error.isEmpty())
        locks = SelectRows(Db(), sql, { tableName, recordId }, &error);
    if (!error.isEmpty()) {
        showError(error);
        return -1;
    }
    return int(locks.size());
}

int TSessions::HolderOf(const QString& tableName, int recordId, QString* error)
{
    const auto holder = SelectValue(Db(),
        QStringLiteral("SELECT session_id FROM login_lockings WHERE table_name = :T AND record_id = :R"
                       " ORDER BY id"),
        recordParams(tableName, recordId), error);
    return holder ? holder->toInt() : 0;
}

int TSessions::LoggedUser() const
{
    return m_settings && m_settings->LoginMode != 1 && m_settings->LoggedUserId > 0 ? m_settings->LoggedUserId
                                                                                    : -1;
}

void TSessions::NoteUser()
{
    // A lock names the program user who holds it: the one logged in on this copy now.
    const int user = LoggedUser();
    // Not inside other work, whose rollback would take it back unseen.
    if (user == m_user || SessionId <= 0 || !Connected() || TransactionDepth(Db()) > 0)
        return;
    if (ExecSql(Db(), QStringLiteral("UPDATE login_session SET user_id = :U WHERE id = :S"),
            { { QStringLiteral("U"), user }, { QStringLiteral("S"), SessionId } }))
        m_user = user;
}

int TSessions::LockRecord(const QString& tableName, int recordId, bool keep, bool* heldAlready)
{
    NoteUser();
    const int result = LockOnce(tableName, recordId, keep, heldAlready);
    // The holder may be a copy on this computer that crashed since this one started.
    return result > 0 && EndIfGone(result) ? LockOnce(tableName, recordId, keep, heldAlready) : result;
}

int TSessions::LockOnce(const QString& tableName, int recordId, bool keep, bool* heldAlready)
{
    if (heldAlready)
        *heldAlready = false;
    // Without a session row a lock would name nobody, and its holder id would read as "mine".
    if (!Connected() || SessionId <= 0)
        return -1;
    const QSqlDatabase db = Db();
    const QVariantMap session { { QStringLiteral("SID"), SessionId } };
    if (SqlServer) {
        std::vector<QVariant> keptTables, keptRecords;
        for (const auto& [table, record] : std::as_const(m_kept)) {
            keptTables.emplace_back(table);
            keptRecords.emplace_back(record);
        }
        const QVariantList values { tableName, recordId, SessionId, ServerArrayLiteral(keptTables),
            ServerArrayLiteral(keptRecords) };
        // Outside other work the one statement is a transaction of its own.
        if (TransactionDepth(db) == 0) {
            const ServerResult lock = ExecServerParams(db, ServerLockSql, values);
            if (lock.ran)
                return FinishLock(nullptr, lock, tableName, recordId, keep, heldAlready);
        } else {
            // Inside other work, within a savepoint of its own: made, used and
            // released in the same trip; a failure goes back to it.
            const QString savepoint = QStringLiteral("vorlix_lock");
            const auto steps = ExecServerPipeline(db,
                { { QStringLiteral("SAVEPOINT ") + savepoint, {} }, { ServerLockSql, values },
                    { QStringLiteral("RELEASE SAVEPOINT ") + savepoint, {} } });
            if (steps.size() == 3) {
                if (!steps[2].ok && steps[0].ok)
                    ExecSql(db,
                        QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(savepoint));
                ServerResult lock = steps[1];
                if (lock.ok && !steps[2].ok) {
                    lock.ok = false;
                    lock.error = steps[2].error;
                }
                if (!steps[0].ok)
                    lock.error = steps[0].error;
                return FinishLock(nullptr, lock, tableName, recordId, keep, heldAlready);
            }
        }
    }
    QString error;
    Transaction transaction(db);
    bool ok = transaction.Active();
    if (!ok)
        error = transaction.LastError();
    const QString staleLocks = SqlServer
        ? QStringLiteral("DELETE FROM login_lockings WHERE lock_time < ") + ServerNow
            + QStringLiteral(" - INTERVAL '120 minutes'")
        : QStringLiteral(
            "DELETE FROM login_lockings WHERE lock_time < datetime('now','localtime','-120 minutes')");
    ok = ok && ExecSql(db, staleLocks, {}, &error);

    // Drop this session's other locks, except those an open editor still needs.
    if (ok) {
        QSqlQuery own(db);
        ok = ExecWithValues(own, DialectOf(db),
            QStringLiteral(
                "SELECT id, table_name, record_id FROM login_lockings WHERE session_id = :SID ORDER BY id"),
            session);
        if (!ok)
            error = DatabaseErrorText(own.lastError());
        QList<int> drop;
        while (ok && own.next())
            if (!IsKept(own.value(1).toString(), own.value(2).toInt()))
                drop << own.value(0).toInt();
        for (int id : drop)
            ok = ok
                && ExecSql(db, QStringLiteral("DELETE FROM login_lockings WHERE id = :ID"),
                    { { QStringLiteral("ID"), id } }, &error);
    }

    int result = -1;
    if (ok) {
        const int holder = HolderOf(tableName, recordId, &error);
        ok = error.isEmpty();
        if (ok && holder == SessionId) {
            // A kept lock of ours: it stays, with a fresh time.
            ok = ExecSql(db,
                QStringLiteral("UPDATE login_lockings SET lock_time = ") + Now()
                    + QStringLiteral(" WHERE table_name = :T AND record_id = :R AND session_id = :SID"),
                { { QStringLiteral("T"), tableName }, { QStringLiteral("R"), recordId },
                    { QStringLiteral("SID"), SessionId } },
                &error);
            result = 0;
            if (heldAlready)
                *heldAlready = true;
        } else if (ok && holder != 0) {
            result = holder;
        } else if (ok) {
            // A copy that inserted the same record since our test makes the
            // unique index skip our row; that copy is then the holder.
            QSqlQuery insert(db);
            insert.prepare(
                QStringLiteral("INSERT INTO login_lockings (record_id, session_id, lock_time, table_name)"
                               " VALUES (:R, :SID, ")
                + Now() + QStringLiteral(", :T) ON CONFLICT DO NOTHING"));
            BindValues(insert, DialectOf(db),
                { { QStringLiteral("T"), tableName }, { QStringLiteral("R"), recordId },
                    { QStringLiteral("SID"), SessionId } });
            ok = insert.exec();
            if (!ok)
                error = DatabaseErrorText(insert.lastError());
            else if (insert.numRowsAffected() == 1)
                result = 0;
            else if (const int other = HolderOf(tableName, recordId, &error); other > 0)
                result = other;
            ok = ok && error.isEmpty();
        }
    }
    return EndLock(&transaction, ok, result, error, tableName, recordId, keep);
}

int TSessions::FinishLock(Transaction* transaction, const ServerResult& lock, const QString& tableName,
    int recordId, bool keep, bool* heldAlready)
{
    if (!lock.ok || !lock.table || lock.table->RowCount() != 1 || lock.table->ColumnCount() != 3)
        return EndLock(transaction, false, -1, lock.error, tableName, recordId, keep);
    const QStringList row { lock.table->Text(0, 0), lock.table->Text(0, 1), lock.table->Text(0, 2) };
    const int holder = row.at(0).toInt();
    QString error;
    int result = -1;
    if (holder == SessionId) {
        result = 0;
        if (heldAlready)
            *heldAlready = true;
    } else if (holder != 0) {
        result = holder;
    } else if (row.at(1).toInt() == 1) {
        result = 0;
    } else if (const int other = HolderOf(tableName, recordId, &error); other > 0) {
        // A copy inserted the same record while the statement ran.
        result = other;
    }
    return EndLock(transaction, error.isEmpty(), result, error, tableName, recordId, keep);
}

// The end of a lock: commits (when there is a transaction) or shows the error.
int TSessions::EndLock(Transaction* transaction, bool ok, int result, QString error, const QString& tableName,
    int recordId, bool keep)
{
    if (ok && transaction && !transaction->Commit()) {
        error = transaction->LastError();
        ok = false;
    }
    if (!ok) {
        if (transaction)
            transaction->Rollback();
        showError(error);
        return -1;
    }
    if (result == 0 && keep && !IsKept(tableName, recordId)) {
        m_kept.append(qMakePair(tableName, recordId));
        m_refreshTimer.start();
    }
    return result;
}

int TSessions::UnlockRecord(const QString& tableName, int recordId)
{
    if (!Connected())
        return -1;
    // Only our own lock: another copy's lock of the same record is not ours to end.
    QString error;
    const ServerResult server = SqlServer
        ? ExecServerParams(Db(),
            QStringLiteral("DELETE FROM login_lockings WHERE table_name = $1 AND record_id = $2 AND session_id = $3"),
            { tableName, recordId, SessionId })
        : ServerResult();
    error = server.error;
    if (server.ran ? !server.ok
                   : !ExecSql(Db(),
                       QStringLiteral("DELETE FROM login_lockings WHERE table_name = :T AND record_id = :R"
                                      " AND session_id = :SID"),
                       { { QStringLiteral("T"), tableName }, { QStringLiteral("R"), recordId },
                           { QStringLiteral("SID"), SessionId } },
                       &error)) {
        showError(error);
        return -1;
    }
    Forget(tableName, recordId);
    return 1;
}

int TSessions::UnlockAllRecords(const QList<int>& keepSessions)
{
    if (!Connected())
        return -1;
    const QSqlDatabase db = Db();
    QStringList kept;
    for (const int id : keepSessions)
        kept << QString::number(id);
    const QString only = kept.isEmpty() ? QString()
                                        : QStringLiteral(" AND session_id NOT IN (%1)").arg(kept.join(QLatin1Char(',')));
    const auto count = SelectValue(
        db, QStringLiteral("Select count(id) AS RecordCount  from login_lockings WHERE 1=1") + only);
    if (!count)
        return -1;
    const int result = count->toInt();
    if (ExecSql(db, QStringLiteral("DELETE from login_lockings WHERE 1=1") + only)
        && !keepSessions.contains(SessionId)) {
        m_kept.clear();
        m_refreshTimer.stop();
    }
    return result;
}

int TSessions::RefreshLocks()
{
    if (!Connected())
        return -1;
    const QSqlDatabase db = Db();
    int touched = 0;
    for (const auto& [table, record] : m_kept) {
        const QString sql = QStringLiteral("UPDATE login_lockings SET lock_time = ") + Now()
            + QStringLiteral(" WHERE table_name = :T AND record_id = :R AND session_id = :SID");
        const QVariantMap params { { QStringLiteral("T"), table }, { QStringLiteral("R"), record },
            { QStringLiteral("SID"), SessionId } };
        if (const ServerResult r = ExecServerNamed(db, sql, params); r.ran) {
            if (!r.ok)
                return -1;
            touched += r.affected;
            continue;
        }
        QSqlQuery q(db);
        q.prepare(sql);
        BindValues(q, DialectOf(db), params);
        if (!q.exec())
            return -1;
        touched += q.numRowsAffected();
    }
    return touched;
}

} // namespace vorlix
