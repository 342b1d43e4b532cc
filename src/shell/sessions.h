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
class TSettings;
struct ServerResult;
struct SessionInfo;

// Whether the process of that number is a running copy of this program.
bool ProgramProcessAlive(qint64 pid);
// The account this copy runs under, as its session names it; empty when nothing names it.
QString SessionUserName();

class TSessions
{
public:
    // The connection is named, not held, so the database module may close
    // and remove it while this object lives. The settings tell who is
    // logged in on this copy (a lock names him) and whether he may free
    // locks himself; without them nobody is.
    TSessions(bool sqlServer, const QString& connectionName, const TSettings* settings = nullptr);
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
    // Locks of sessions that are gone (of this computer: its program no longer
    // runs; on the server: no connection of the session is left) are freed first.
    int CountLocks(const QString& tableName, int recordId);
    // 0 when this session now holds the lock (a holder that is gone, as for
    // CountLocks, is ended first); the holder's session id when
    // another one does; -1 when not connected, without a session, or on a
    // database error (shown). *heldAlready (when given) tells whether the
    // lock was already this session's kept one (an open editor's).
    int LockRecord(const QString& tableName, int recordId, bool keep = false, bool* heldAlready = nullptr);
    // "Protokół jest edytowany przez użytkownika <who> na komputerze <computer>
    // (sesja: <id>)." and how to free a lock of a program that no longer runs:
    // the repair action for a user who may run it, else ask the Administrator.
    // <who> is the program user logged in on that copy, the system account
    // only where nobody was; *detail (when given) gets the account and the
    // process numbers. Empty when not connected or the id is not above 0.
    QString LockOwnerMessage(int holderId, QString* detail = nullptr);
    // Who a session is, as the messages name it: "Jan Kowalski na komputerze PC-JAN".
    QString SessionName(int sessionId);
    // What LockOwnerMessage says as a fragment: "jest edytowany przez użytkownika
    // <who> na komputerze <computer> (sesja: <id>)"; and its end, how a lock
    // of a program that no longer runs is freed by this copy's user.
    QString LockHolderText(int holderId, QString* detail = nullptr);
    QString FreeingHint() const;
    // Removes this session's lock of the record; 1 when the delete ran, -1
    // when not connected or on a database error (shown).
    int UnlockRecord(const QString& tableName, int recordId);
    // The repair action: removes every lock of every session but those of
    // keepSessions and returns how many it removed; -1 when not connected.
    int UnlockAllRecords(const QList<int>& keepSessions = {});
    // Other sessions holding locks that may still be running, each with the
    // text naming it (SessionName): of this computer while their process
    // runs, of other computers while their session row exists and, on the
    // server, their connection.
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
    // LockHolderText, or the whole sentence about a protocol that LockOwnerMessage begins with.
    QString HolderText(int holderId, QString* detail, bool sentence);
    QSqlDatabase Db() const;
    bool Connected() const;
    // The database's current time as an SQL expression of the dialect.
    QString Now() const;
    bool IsKept(const QString& tableName, int recordId) const;
    void Forget(const QString& tableName, int recordId);
    void EnsureUniqueIndex();
    int HolderOf(const QString& tableName, int recordId, QString* error);
    int LockOnce(const QString& tableName, int recordId, bool keep, bool* heldAlready);
    // Ends a session that is gone (see CountLocks), locks with it; true when it ended.
    bool EndIfGone(int sessionId);
    // Whether the session of that info is surely gone: of this computer, its
    // process no longer runs; on the server, its connection is no more.
    bool SessionGone(const SessionInfo& info);
    int LoggedUser() const;
    void NoteUser();
    // Its locks and its row, in one transaction; false on an error (shown).
    bool EndSession(int id);

    // LockRecord's ends: the server's one statement read, and the commit or the error shown.
    int FinishLock(Transaction* transaction, const ServerResult& lock, const QString& tableName, int recordId,
        bool keep, bool* heldAlready);
    int EndLock(Transaction* transaction, bool ok, int result, QString error, const QString& tableName,
        int recordId, bool keep);

    QList<QPair<QString, int>> m_kept;
    QString m_computerName;
    const TSettings* m_settings;
    int m_user = -1; // login_session.user_id as last stored
    QTimer m_refreshTimer;
};

} // namespace vorlix
