#pragma once
// Sessions of the program copies working on one database and their record
// locks (tables login_session and login_lockings). A copy holds its own
// session row; a lock is a row naming the record and the holder's session.
//
// Times come from the database's clock, never the client's. Taking a lock
// is one transaction, and a unique index on (table_name, record_id) keeps
// two copies from holding the same record even when they race.
//
// A lock taken with keep = true serves an open editor: it survives the
// copy's later locks (an export or a deletion while the editor is open) and
// a timer keeps its time fresh so that it does not go stale while edited.
// UnlockRecord ends it. Other locks of the copy are dropped by its next lock.

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>

namespace vorlix
{

class Transaction;
struct ServerResult;

// Whether the process of that number is a running copy of this program.
bool ProgramProcessAlive(qint64 pid);
// The account this copy runs under, as its session names it; empty when nothing names it.
QString SessionUserName();

class TSessions
{
public:
    // The connection is named, not held, so the database module may close
    // and remove it while this object lives.
    TSessions(bool sqlServer, const QString& connectionName);
    TSessions(const TSessions&) = delete;
    TSessions& operator=(const TSessions&) = delete;

    // Stores this copy's session row and sets SessionId. False (and SessionId
    // -1) when not connected or the row could not be stored (the error shown).
    // Sessions of this computer whose process is gone (a crash) end first,
    // their locks with them; live ones stay.
    bool OpenSession(const QString& computerName);
    // Those ended sessions; how many ended.
    int EndDeadSessionsOf(const QString& computerName);
    // On a reconnect: this process's session of the lost connection ends
    // with its locks, as at a normal close. False when it was no session of
    // this process (it stays) or on a database error (shown).
    bool EndPreviousSession(int previousId);
    // Lock rows of the record; 0 when not connected, -1 on a database error (shown).
    // Locks of sessions of this computer whose program no longer runs are freed first.
    int CountLocks(const QString& tableName, int recordId);
    // 0 when this session now holds the lock (a holder of this computer whose
    // program no longer runs is ended first); the holder's session id when
    // another one does; -1 when not connected, without a session, or on a
    // database error (shown). *heldAlready (when given) tells whether the
    // lock was already this session's kept one (an open editor's).
    int LockRecord(const QString& tableName, int recordId, bool keep = false, bool* heldAlready = nullptr);
    // "Protokół jest edytowany przez użytkownika <info> (sesja: <id>)." and how
    // to free a stale lock; empty when not connected or the id is not above 0.
    QString LockOwnerMessage(int holderId);
    // Removes this session's lock of the record; 1 when the delete ran, -1
    // when not connected or on a database error (shown).
    int UnlockRecord(const QString& tableName, int recordId);
    // The repair action: removes every lock of every session but those of
    // keepSessions and returns how many it removed; -1 when not connected.
    int UnlockAllRecords(const QList<int>& keepSessions = {});
    // Other sessions holding locks that may still be running, each with the
    // text naming it: of this computer while their process runs, of other
    // computers while their session row exists.
    QList<QPair<int, QString>> LiveLockHolders();
    // Moves the time of the kept locks to now (on a protocol save and by the
    // timer); the rows touched, -1 when not connected or on an error.
    int RefreshLocks();

    // The repair action's unlocking: asks first when live sessions hold
    // locks, naming them; No keeps theirs and frees the rest. How many went.
    int UnlockAllRecordsAsking();

    // Interval of the kept locks' refresh; well inside the 120 minutes after
    // which any copy removes a lock.
    static constexpr int RefreshIntervalMs = 30 * 60 * 1000;

    const int SqlServer;
    int SessionId = -1;
    const QString Connection;

private:
    QSqlDatabase Db() const;
    bool Connected() const;
    // The database's current time as an SQL expression of the dialect.
    QString Now() const;
    bool IsKept(const QString& tableName, int recordId) const;
    void Forget(const QString& tableName, int recordId);
    void EnsureUniqueIndex();
    int HolderOf(const QString& tableName, int recordId, QString* error);
    int LockOnce(const QString& tableName, int recordId, bool keep, bool* heldAlready);
    // Ends a session of this computer whose program no longer runs (locks
    // with it); true when it ended.
    bool EndIfGone(int sessionId);
    // Its locks and its row, in one transaction; false on an error (shown).
    bool EndSession(int id);

    // LockRecord's ends: the server's one statement read, and the commit or the error shown.
    int FinishLock(Transaction* transaction, const ServerResult& lock, const QString& tableName, int recordId,
        bool keep, bool* heldAlready);
    int EndLock(Transaction* transaction, bool ok, int result, QString error, const QString& tableName,
        int recordId, bool keep);

    QList<QPair<QString, int>> m_kept;
    QString m_computerName;
    QTimer m_refreshTimer;
};

} // namespace vorlix
