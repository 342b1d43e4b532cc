#include "base/dataset/serverdriver.h"

#include "base/dataset/hostlookup.h"
#include "base/dataset/libpqondemand.h"
#include "base/dataset/serverquery.h"
#include "base/dataset/serverwait.h"
#include "base/dataset/sqlexec.h"
#include "base/dataset/sqlsupport.h"

#include <QRegularExpression>
#include <QSqlDriverCreator>
#include <QSqlError>
#include <QTimer>

#include <libpq-fe.h>
#include <sys/socket.h>

Q_DECLARE_OPAQUE_POINTER(PGconn*)
Q_DECLARE_METATYPE(PGconn*)

namespace vorlix
{

namespace
{

    const QString DriverName = QStringLiteral("QPSQL");

    // The longest the server is given to take a new connection when the options name no time.
    constexpr qint64 DefaultConnectMs = 15000;

    // A text that may change a table's columns (a schema step, a table made anew).
    bool changesTables(const QByteArray& sql)
    {
        const QByteArray upper = sql.toUpper();
        for (const char* word : { "ALTER ", "DROP ", "CREATE " })
            if (upper.contains(word))
                return true;
        return false;
    }

    QString connectionText(PGconn* conn)
    {
        return QString::fromUtf8(conn ? PQerrorMessage(conn) : "").trimmed();
    }

    // libpq's verbose text of a refused connection as its usual one: without
    // the SQLSTATE after the severity (given in *state) and the source lines.
    QString WithoutCodes(const QString& text, QString* state)
    {
        // libpq writes "SEVERITY:  CODE: text"; a code holds a digit, a severity none.
        static const QRegularExpression code(QStringLiteral(R"((:  )((?=[A-Z]*[0-9])[0-9A-Z]{5}): )"));
        QStringList lines;
        for (QString line : text.split(QLatin1Char('\n'))) {
            if (line.trimmed().startsWith(QLatin1String("LOCATION:")))
                continue;
            if (const QRegularExpressionMatch m = code.match(line); m.hasMatch()) {
                if (state->isEmpty())
                    *state = m.captured(2);
                line.replace(m.capturedStart(), m.capturedLength(), m.captured(1));
            }
            lines << line;
        }
        return lines.join(QLatin1Char('\n')).trimmed();
    }

} // namespace

ServerParams::ServerParams(const QVariantList& values)
{
    texts.reserve(size_t(values.size()));
    for (const QVariant& raw : values) {
        const QVariant v = SqlValue(Dialect::Server, raw);
        const int type = v.metaType().id();
        const bool null = v.isNull() || (type == QMetaType::QString && v.toString().isNull())
            || (type == QMetaType::QByteArray && v.toByteArray().isNull());
        if (null) {
            texts.emplace_back();
            pointers.push_back(nullptr);
            continue;
        }
        if (type == QMetaType::Bool)
            texts.push_back(v.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
        else if (type == QMetaType::QByteArray)
            texts.push_back(QByteArrayLiteral("\\x") + v.toByteArray().toHex());
        else
            texts.push_back(v.toString().toUtf8());
        pointers.push_back(texts.back().constData());
    }
}

void ServerAnswer::Clear::operator()(pg_result* r) const
{
    PQclear(r);
}

ServerDriver::ServerDriver(QObject* parent)
    : QSqlDriver(parent)
{
}

ServerDriver::~ServerDriver()
{
    PQfinish(m_conn);
}

bool ServerDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case Transactions:
    case QuerySize:
    case LastInsertId:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case NamedPlaceholders:
        return true;
    default:
        return false;
    }
}

bool ServerDriver::open(const QString& db, const QString& user, const QString& password, const QString& host,
    int port, const QString& options)
{
    close();
    m_connectFailure = ConnectFailure::None;
    QList<QByteArray> keys;
    QList<QByteArray> values;
    auto add = [&](const char* key, const QString& value) {
        if (value.isEmpty())
            return;
        keys << QByteArray(key);
        values << value.toUtf8();
    };
    qint64 connectMs = DefaultConnectMs;
    bool ownOptions = false;
    std::vector<std::pair<QString, QString>> given;
    for (const QString& option : options.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = option.left(equals).trimmed();
        const QString value = option.mid(equals + 1).trimmed();
        // libpq leaves the connect time to whoever connects without blocking.
        if (key == QLatin1String("connect_timeout"))
            connectMs = value.toLongLong() > 0 ? value.toLongLong() * 1000 : 0;
        ownOptions = ownOptions || key == QLatin1String("options");
        given.emplace_back(key, value);
    }
    // One wait for the name's lookup and the connect: one limit, one box to stop it.
    ServerWait wait(connectMs);
    auto waitEnded = [&] {
        m_connectFailure = wait.Ended() == ServerWait::End::Stopped ? ConnectFailure::Stopped
                                                                    : ConnectFailure::NotAnswering;
        return wait.Ended() == ServerWait::End::Stopped
            ? ServerWaitText::Stopped()
            : ServerWaitText::TimedOut().arg(wait.LimitMs() / 1000);
    };
    QString failure;
    if (NeedsHostLookup(host)) {
        // libpq would look the name up blocking; it gets the addresses, and the name for its checks.
        const std::optional<HostAddresses> found = LookUpHost(host, wait);
        if (!found) {
            failure = waitEnded();
            if (m_connectFailure == ConnectFailure::NotAnswering)
                m_connectFailure = ConnectFailure::LookupTimedOut;
        } else if (found->addresses.isEmpty()) {
            failure = found->error;
            m_connectFailure = ConnectFailure::HostNotFound;
        } else {
            add("host", QStringList(found->addresses.size(), host).join(QLatin1Char(',')));
            add("hostaddr", found->addresses.join(QLatin1Char(',')));
        }
    } else {
        add("host", host);
    }
    add("port", port > 0 ? QString::number(port) : QString());
    add("dbname", db);
    add("user", user);
    add("password", password);
    for (const auto& [key, value] : given)
        add(key.toUtf8().constData(), value);
    add("client_encoding", QStringLiteral("UTF8"));
    // Dates come as Qt's driver reads them; set at the start, so it costs no trip.
    if (!ownOptions)
        add("options", QStringLiteral("-c datestyle=ISO"));
    std::vector<const char*> keyTexts;
    std::vector<const char*> valueTexts;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        keyTexts.push_back(keys[i].constData());
        valueTexts.push_back(values[i].constData());
    }
    keyTexts.push_back(nullptr);
    valueTexts.push_back(nullptr);
    ForgetPrepared();
    bool ok = failure.isEmpty();
    // Whether the server took the connection (its answers can then tell what it refused).
    bool reached = false;
    if (ok) {
        m_conn = PQconnectStartParams(keyTexts.data(), valueTexts.data(), 0);
        failure = m_conn ? connectionText(m_conn) : LibpqLoadError();
        ok = m_conn && PQstatus(m_conn) != CONNECTION_BAD;
        // The server's refusal with its SQLSTATE, whatever language the server speaks.
        if (m_conn)
            PQsetErrorVerbosity(m_conn, PQERRORS_VERBOSE);
    }
    if (ok) {
        PostgresPollingStatusType step = PGRES_POLLING_WRITING;
        while (ok && step != PGRES_POLLING_OK) {
            ok = wait.Until(PQsocket(m_conn), step == PGRES_POLLING_WRITING);
            if (!ok) {
                failure = waitEnded();
                break;
            }
            step = PQconnectPoll(m_conn);
            const ConnStatusType status = PQstatus(m_conn);
            reached = reached
                || (status != CONNECTION_STARTED && status != CONNECTION_NEEDED && status != CONNECTION_BAD);
            ok = step != PGRES_POLLING_FAILED;
            if (!ok)
                failure = connectionText(m_conn);
        }
    }
    m_lastStopped = !ok && m_connectFailure == ConnectFailure::Stopped;
    if (m_lastStopped)
        QTimer::singleShot(0, this, [this] { m_lastStopped = false; });
    if (ok)
        ok = PQsetnonblocking(m_conn, 1) == 0;
    if (!ok) {
        if (m_connectFailure == ConnectFailure::None) {
            QString state;
            failure = WithoutCodes(failure, &state);
            if (state == QLatin1String("28P01") || state == QLatin1String("28000")
                || (m_conn && PQconnectionNeedsPassword(m_conn)))
                m_connectFailure = ConnectFailure::PasswordRefused;
            else if (state == QLatin1String("3D000"))
                m_connectFailure = ConnectFailure::DatabaseMissing;
            else if (!reached && m_conn)
                m_connectFailure = ConnectFailure::NotAnswering;
            else
                m_connectFailure = ConnectFailure::Other;
        }
        setLastError(
            QSqlError(QStringLiteral("QPSQL: Unable to connect"), failure, QSqlError::ConnectionError));
        PQfinish(m_conn);
        m_conn = nullptr;
        setOpenError(true);
        return false;
    }
    // The statements' errors in libpq's usual words.
    PQsetErrorVerbosity(m_conn, PQERRORS_DEFAULT);
    m_commitUnknown = false;
    setOpen(true);
    setOpenError(false);
    return true;
}

void ServerDriver::close()
{
    ForgetPrepared();
    m_deferred.clear();
    PQfinish(m_conn);
    m_conn = nullptr;
    setOpen(false);
    setOpenError(false);
}

bool ServerDriver::isOpen() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

QSqlResult* ServerDriver::createResult() const
{
    return new ServerQuery(this);
}

QVariant ServerDriver::handle() const
{
    return QVariant::fromValue(m_conn);
}

int ServerDriver::BackendPid() const
{
    return isOpen() ? PQbackendPID(m_conn) : 0;
}

bool ServerDriver::AwaitAnswer(ServerWait& wait) const
{
    for (int sending = PQflush(m_conn); sending != 0; sending = PQflush(m_conn))
        if (sending < 0 || !wait.Until(PQsocket(m_conn), true))
            return sending < 0; // a failed send is the connection's error, told by its results
    while (PQisBusy(m_conn)) {
        if (!wait.Until(PQsocket(m_conn), false))
            return false;
        if (!PQconsumeInput(m_conn))
            return true;
    }
    return true;
}

void ServerDriver::Cut(ServerWait& wait, ServerAnswer& answer) const
{
    // libpq then reads the end of the connection and gives up on it without waiting.
    ::shutdown(PQsocket(m_conn), SHUT_RDWR);
    PQconsumeInput(m_conn);
    while (PGresult* rest = PQgetResult(m_conn))
        PQclear(rest);
    answer.results.clear();
    answer.stopped = true;
    m_lastCut = true;
    answer.failure = wait.Ended() == ServerWait::End::Stopped
        ? ServerWaitText::Stopped()
        : ServerWaitText::TimedOut().arg(wait.LimitMs() / 1000);
    m_lastStopped = wait.Ended() == ServerWait::End::Stopped;
    // The user's word holds for the work going on now, not for the next.
    if (m_lastStopped)
        QTimer::singleShot(0, const_cast<ServerDriver*>(this), [this] { m_lastStopped = false; });
}

ServerAnswer ServerDriver::Run(const QByteArray& sql, const ServerParams* params) const
{
    ServerAnswer answer;
    if (!isOpen()) {
        answer.failure = ServerWaitText::NotConnected();
        return answer;
    }
    if (m_busy) {
        answer.failure = ServerWaitText::Busy();
        return answer;
    }
    if (!m_deferred.empty()) {
        // A rollback runs whatever the held ones answer; a text without values
        // may hold several statements, which a pipeline does not take.
        if (sql.startsWith("ROLLBACK")) {
            RunAfterDeferred({});
        } else if (params || !sql.contains(';')) {
            if (changesTables(sql))
                ForgetPrepared();
            return RunAfterDeferred({ { sql, params ? *params : ServerParams(QVariantList()) } });
        } else if (ServerAnswer ahead = RunAfterDeferred({});
                   !ahead.failure.isEmpty() || !ahead.results.empty()) {
            return ahead;
        }
    }
    m_busy = true;
    m_lastCut = false;
    ServerWait wait(m_waitLimitMs);
    QByteArray name;
    if ((!params || !m_prepared.contains(sql)) && changesTables(sql)) {
        ForgetPrepared(); // a plan must not outlive the shape of its rows
    } else if (params) {
        name = PreparedName(sql, *params, wait, answer);
        if (answer.stopped || !answer.results.empty() || !answer.failure.isEmpty()) {
            m_busy = false;
            return answer;
        }
    }
    const int count = params ? int(params->pointers.size()) : 0;
    const bool sent = !name.isEmpty()
        ? PQsendQueryPrepared(m_conn, name.constData(), count, params->pointers.data(), nullptr, nullptr, 0)
        : params ? PQsendQueryParams(m_conn, sql.constData(), count, nullptr, params->pointers.data(), nullptr,
                       nullptr, 0)
                 : PQsendQuery(m_conn, sql.constData());
    if (!sent) {
        answer.failure = connectionText(m_conn);
        m_busy = false;
        return answer;
    }
    for (;;) {
        if (!AwaitAnswer(wait)) {
            Cut(wait, answer);
            break;
        }
        PGresult* result = PQgetResult(m_conn);
        if (!result)
            break;
        // A table changed by another connection since: the statement is prepared anew next time.
        if (!name.isEmpty() && PQresultStatus(result) == PGRES_FATAL_ERROR
            && qstrcmp(PQresultErrorField(result, PG_DIAG_SQLSTATE), "0A000") == 0)
            m_prepared.remove(sql);
        answer.results.emplace_back(result);
    }
    if (answer.results.empty() && answer.failure.isEmpty())
        answer.failure = connectionText(m_conn);
    m_busy = false;
    return answer;
}

QByteArray ServerDriver::PreparedName(
    const QByteArray& sql, const ServerParams& params, ServerWait& wait, ServerAnswer& answer) const
{
    const auto seen = m_prepared.find(sql);
    if (seen == m_prepared.end()) {
        if (m_prepared.size() >= MaxPrepared) // the texts seen once make room
            m_prepared.removeIf([](const auto& entry) { return entry.value().name.isEmpty(); });
        if (m_prepared.size() < MaxPrepared)
            m_prepared.insert(sql, Prepared {});
        return {};
    }
    // In a failed transaction the server takes nothing: the statement goes as it is, to be told so.
    if (!seen->name.isEmpty() || seen->asSent || PQtransactionStatus(m_conn) == PQTRANS_INERROR)
        return seen->name;
    const QByteArray name = "vorlix_" + QByteArray::number(++m_preparedNames);
    if (!PQsendPrepare(m_conn, name.constData(), sql.constData(), int(params.pointers.size()), nullptr)) {
        answer.failure = connectionText(m_conn);
        return {};
    }
    bool prepared = false;
    std::unique_ptr<PGresult, ServerAnswer::Clear> refusal;
    for (;;) {
        if (!AwaitAnswer(wait)) {
            Cut(wait, answer);
            return {};
        }
        PGresult* result = PQgetResult(m_conn);
        if (!result)
            break;
        prepared = PQresultStatus(result) == PGRES_COMMAND_OK;
        if (prepared)
            PQclear(result);
        else
            refusal.reset(result);
    }
    Prepared& entry = m_prepared[sql];
    if (prepared) {
        entry.name = name;
    } else {
        // The statement itself is refused (its text or its tables): that is its answer, and
        // another time it goes as it is.
        entry.asSent = true;
        if (refusal)
            answer.results.push_back(std::move(refusal));
        else
            answer.failure = connectionText(m_conn);
    }
    return entry.name;
}

void ServerDriver::ForgetPrepared() const
{
    m_prepared.clear();
}

ServerAnswer ServerDriver::RunTogether(
    const std::vector<std::pair<QByteArray, ServerParams>>& statements) const
{
    if (!m_deferred.empty() && !m_busy)
        return RunAfterDeferred(statements);
    return RunPipeline(statements);
}

ServerAnswer ServerDriver::RunAfterDeferred(std::vector<std::pair<QByteArray, ServerParams>> statements) const
{
    const size_t held = m_deferred.size();
    std::vector<std::pair<QByteArray, ServerParams>> all;
    all.reserve(held + statements.size());
    for (QByteArray& sql : m_deferred)
        all.emplace_back(std::move(sql), ServerParams(QVariantList()));
    m_deferred.clear();
    for (auto& statement : statements)
        all.push_back(std::move(statement));
    ServerAnswer answer = RunPipeline(all);
    if (!answer.failure.isEmpty())
        return answer;
    for (size_t i = 0; i < held; ++i) {
        const ExecStatusType status = PQresultStatus(answer.results[i].get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            // The held statement failed: the others did not run, and its error is theirs.
            auto failed = std::move(answer.results[i]);
            answer.results.clear();
            answer.results.push_back(std::move(failed));
            return answer;
        }
    }
    answer.results.erase(answer.results.begin(), answer.results.begin() + std::ptrdiff_t(held));
    return answer;
}

ServerAnswer ServerDriver::RunPipeline(
    const std::vector<std::pair<QByteArray, ServerParams>>& statements) const
{
    ServerAnswer answer;
    if (!isOpen() || m_busy) {
        answer.failure = m_busy ? ServerWaitText::Busy() : ServerWaitText::NotConnected();
        return answer;
    }
    if (!PQenterPipelineMode(m_conn)) {
        answer.failure = connectionText(m_conn);
        return answer;
    }
    m_busy = true;
    m_lastCut = false;
    size_t sent = 0;
    for (const auto& [sql, params] : statements) {
        if (!PQsendQueryParams(m_conn, sql.constData(), int(params.pointers.size()), nullptr,
                params.pointers.data(), nullptr, nullptr, 0))
            break;
        ++sent;
    }
    if (sent < statements.size() || !PQpipelineSync(m_conn))
        answer.failure = connectionText(m_conn);
    ServerWait wait(m_waitLimitMs);
    bool cut = false;
    // Each statement's result and the end of its results, then the sync.
    for (size_t i = 0; i < sent && !cut && answer.failure.isEmpty(); ++i) {
        bool first = true;
        while (!(cut = !AwaitAnswer(wait))) {
            PGresult* result = PQgetResult(m_conn);
            if (!result)
                break;
            if (first)
                answer.results.emplace_back(result);
            else
                PQclear(result);
            first = false;
        }
    }
    while (!cut && answer.failure.isEmpty() && !(cut = !AwaitAnswer(wait))) {
        PGresult* rest = PQgetResult(m_conn);
        const bool sync = !rest || PQresultStatus(rest) == PGRES_PIPELINE_SYNC;
        PQclear(rest);
        if (sync)
            break;
    }
    if (cut)
        Cut(wait, answer);
    PQexitPipelineMode(m_conn);
    if (answer.failure.isEmpty() && answer.results.size() != statements.size())
        answer.failure = connectionText(m_conn);
    m_busy = false;
    return answer;
}

bool ServerDriver::RunStatement(const char* sql, const QString& what)
{
    const ServerAnswer answer = Run(QByteArray(sql));
    const PGresult* result = answer.results.empty() ? nullptr : answer.results.front().get();
    // A commit of a failed transaction answers ROLLBACK.
    const bool ok = result && PQresultStatus(result) == PGRES_COMMAND_OK
        && (qstrcmp(sql, "COMMIT") != 0 || qstrcmp(PQcmdStatus(const_cast<PGresult*>(result)), "ROLLBACK") != 0);
    if (!ok) {
        QString text = answer.failure;
        if (result && text.isEmpty())
            text = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        if (text.isEmpty())
            text = connectionText(m_conn);
        setLastError(QSqlError(QStringLiteral("QPSQL: ") + what, text, QSqlError::TransactionError));
    }
    return ok;
}

bool ServerDriver::beginTransaction()
{
    return RunStatement("BEGIN", QStringLiteral("Could not begin transaction"));
}

bool ServerDriver::commitTransaction()
{
    const bool ok = RunStatement("COMMIT", QStringLiteral("Could not commit transaction"));
    // The commit went out and its answer never came: the server may have stored the work.
    m_commitUnknown = !ok && m_lastCut;
    return ok;
}

bool ServerDriver::rollbackTransaction()
{
    return RunStatement("ROLLBACK", QStringLiteral("Could not rollback transaction"));
}

QSqlDatabase AddServerDatabase(const QString& connectionName)
{
    // Before the first connection, in place of Qt's driver of that name.
    static const bool registered = [] {
        QSqlDatabase::registerSqlDriver(DriverName, new QSqlDriverCreator<ServerDriver>);
        return true;
    }();
    Q_UNUSED(registered);
    return QSqlDatabase::addDatabase(DriverName, connectionName);
}

ServerDriver* ServerDriverOf(const QSqlDatabase& db)
{
    return qobject_cast<ServerDriver*>(db.driver());
}

} // namespace vorlix
