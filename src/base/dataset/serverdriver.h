#pragma once
// The program's driver for the database server, in place of Qt's own under
// the same name ("QPSQL"), so that every statement of the program, the
// datasets' and the plain QSqlQuery's alike, waits for the server the same
// way: beside the event loop, with the box that lets the user stop waiting,
// within a limit (ServerWait). Qt's driver blocks in libpq until the server
// answers, however long that takes.
//
// The connection is made without blocking (PQconnectStartParams) and then
// runs in libpq's nonblocking mode: a statement and its values are sent
// together in one trip (PQsendQueryParams; a text without values may hold
// several statements; one that runs again is prepared on the server once),
// and the answer is read as it comes. A wait that was
// stopped or ran out cuts the connection: whatever the server still does
// for it ends there, its transaction is rolled back when the server takes
// notice, and the connection counts as lost (isOpen() false) until it is
// opened again.
//
// Values are read as Qt's driver reads them (ServerTable). One statement at
// a time per connection: a statement that comes while another waits (a
// timer's work during the wait) is refused with BusyText, never queued.

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace vorlix
{

class ServerWait;

// The values of a statement as the texts the server reads ($1, $2 ...).
struct ServerParams {
    explicit ServerParams(const QVariantList& values);
    std::vector<QByteArray> texts;
    std::vector<const char*> pointers; // null for a NULL
};

// What came back for one trip.
struct ServerAnswer {
    struct Clear {
        void operator()(pg_result* r) const;
    };
    std::vector<std::unique_ptr<pg_result, Clear>> results; // in order
    QString failure; // the connection's own text when nothing or not all came back
    bool stopped = false; // the wait ended without the answer (stopped or timed out)
};

namespace ServerWaitText
{
    // Read at each use: the language may change while the program runs.
    inline QString Stopped()
    {
        return QCoreApplication::translate(
            "vorlix::DataSetErrors", "Przerwano oczekiwanie na odpowiedź serwera bazy danych.");
    }
    inline QString TimedOut()
    {
        return QCoreApplication::translate(
            "vorlix::DataSetErrors", "Serwer bazy danych nie odpowiedział w wyznaczonym czasie (%1 s).");
    }
    inline QString Busy()
    {
        return QCoreApplication::translate("vorlix::DataSetErrors",
            "Połączenie z serwerem bazy danych czeka jeszcze na odpowiedź na poprzednie polecenie.");
    }
    inline QString NotConnected()
    {
        return QCoreApplication::translate(
            "vorlix::DataSetErrors", "Brak połączenia z serwerem bazy danych.");
    }
} // namespace ServerWaitText

class ServerDriver : public QSqlDriver
{
    Q_OBJECT
public:
    explicit ServerDriver(QObject* parent = nullptr);
    ~ServerDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString& db, const QString& user, const QString& password, const QString& host, int port,
        const QString& options) override;
    void close() override;
    bool isOpen() const override;
    QSqlResult* createResult() const override;
    QVariant handle() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString& table) const override;
    QString escapeIdentifier(const QString& identifier, IdentifierType type) const override;

    // One trip: sql with its values ($n), or without values (several
    // statements allowed).
    ServerAnswer Run(const QByteArray& sql, const ServerParams* params = nullptr) const;
    // Several statements sent together (libpq's pipeline) and read back in
    // order, each its own result; after the first failure the server skips
    // the rest (their results say so).
    ServerAnswer RunTogether(const std::vector<std::pair<QByteArray, ServerParams>>& statements) const;

    // A statement whose answer only tells whether it ran (a savepoint's) is
    // held and sent ahead of the next statement in the same trip; its
    // failure is that statement's. Dropped with the connection.
    void Defer(const QByteArray& sql) { m_deferred.push_back(sql); }

    // The longest a statement's answer is waited for; 0 or less: no limit.
    void SetWaitLimitMs(qint64 ms) { m_waitLimitMs = ms; }
    // Whether the user stopped a wait of the work going on now (until the
    // event loop next turns: the work that follows gives up, rather than
    // connecting anew); and whether the answer that never came was a
    // commit's, so that the server may have stored the work or not.
    bool LastWaitStopped() const { return m_lastStopped; }
    bool LastCommitUnknown() const { return m_commitUnknown; }
    // pg_backend_pid() of the connection, 0 when not open.
    int BackendPid() const;

    // What the last open() that failed ran into. The server's refusals are
    // told by their SQLSTATE, network failures by how far the connect got:
    // neither depends on the language of the server's or the system's texts.
    enum class ConnectFailure {
        None,
        PasswordRefused, // the user or the password (or none given)
        HostNotFound, // the name is not known
        LookupTimedOut, // the name server did not answer within the limit
        NotAnswering, // nothing took the connection, or the server did not answer within the limit
        DatabaseMissing,
        Stopped, // the user stopped the wait
        Other,
    };
    ConnectFailure LastConnectFailure() const { return m_connectFailure; }

private:
    bool Connect(const QByteArray* const* keys, qint64 limitMs);
    // Waits until everything is sent and the whole answer is in; false when it did not come.
    bool AwaitAnswer(ServerWait& wait) const;
    void Cut(ServerWait& wait, ServerAnswer& answer) const;
    bool RunStatement(const char* sql, const QString& what);
    ServerAnswer RunPipeline(const std::vector<std::pair<QByteArray, ServerParams>>& statements) const;
    // The held statements and then these in one pipeline; the answer holds only these ones' results.
    ServerAnswer RunAfterDeferred(std::vector<std::pair<QByteArray, ServerParams>> statements) const;
    // The server's name of sql prepared, when it runs again; empty: send it with its values.
    QByteArray PreparedName(const QByteArray& sql, const ServerParams& params, ServerWait& wait,
        ServerAnswer& answer) const;
    void ForgetPrepared() const;

    // A statement with values that runs a second time (a loop's) is prepared on the server
    // once, and from then on only its values travel: the server does not parse and plan it
    // again for each row. The names go with the connection.
    struct Prepared {
        QByteArray name; // empty: seen once
        bool asSent = false; // the server would not prepare it
    };
    static constexpr int MaxPrepared = 512;
    mutable QHash<QByteArray, Prepared> m_prepared;
    mutable std::vector<QByteArray> m_deferred;
    mutable int m_preparedNames = 0;

    pg_conn* m_conn = nullptr;
    qint64 m_waitLimitMs = 40000;
    mutable bool m_busy = false;
    mutable bool m_lastStopped = false;
    mutable bool m_lastCut = false;
    bool m_commitUnknown = false;
    ConnectFailure m_connectFailure = ConnectFailure::None;
};

// A new connection of that name on the program's server driver.
QSqlDatabase AddServerDatabase(const QString& connectionName);
// The program's driver of a server connection, else null.
ServerDriver* ServerDriverOf(const QSqlDatabase& db);

} // namespace vorlix
