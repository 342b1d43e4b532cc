#include "base/dataset/serverquery.h"

#include "base/dataset/serverdriver.h"

#include <QSqlError>
#include <QSqlRecord>

#include <libpq-fe.h>

namespace vorlix
{

ServerQuery::ServerQuery(const ServerDriver* driver)
    : QSqlResult(driver)
{
}

const ServerDriver* ServerQuery::Driver() const
{
    return static_cast<const ServerDriver*>(driver());
}

void ServerQuery::Forget()
{
    m_rows.reset();
    m_affected = -1;
    setActive(false);
    setSelect(false);
    setAt(QSql::BeforeFirstRow);
}

bool ServerQuery::Take(ServerAnswer& answer)
{
    if (answer.results.empty()) {
        setLastError(QSqlError(
            QStringLiteral("QPSQL: Unable to create query"), answer.failure, QSqlError::StatementError));
        return false;
    }
    // A text of several statements fails with the first that failed.
    for (const auto& result : answer.results) {
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            const char* code = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
            setLastError(
                QSqlError(QStringLiteral("QPSQL: Unable to create query"), ServerErrorText(result.get()),
                    QSqlError::StatementError, QString::fromLatin1(code ? code : "")));
            return false;
        }
    }
    pg_result* first = answer.results.front().release();
    m_affected = QByteArray(PQcmdTuples(first)).toInt();
    setSelect(PQresultStatus(first) == PGRES_TUPLES_OK);
    m_rows = std::make_unique<ServerTable>(first);
    setActive(true);
    return true;
}

bool ServerQuery::reset(const QString& sql)
{
    Forget();
    ServerAnswer answer = Driver()->Run(sql.toUtf8());
    return Take(answer);
}

bool ServerQuery::savePrepare(const QString& sql)
{
    Forget();
    m_named.clear();
    m_positional.clear();
    setQuery(sql);
    m_statement = NumberPlaceholders(sql);
    return true;
}

bool ServerQuery::prepare(const QString& sql)
{
    return savePrepare(sql);
}

void ServerQuery::bindValue(int position, const QVariant& value, QSql::ParamType)
{
    m_positional.insert(position, value);
}

void ServerQuery::bindValue(const QString& placeholder, const QVariant& value, QSql::ParamType)
{
    const bool marked = placeholder.startsWith(QLatin1Char(':')) || placeholder.startsWith(QLatin1Char('@'));
    m_named.insert(marked ? placeholder.mid(1) : placeholder, value);
}

bool ServerQuery::exec()
{
    Forget();
    QVariantList values;
    int position = 0;
    for (const QString& name : std::as_const(m_statement.names))
        values << (name.isNull() ? m_positional.value(position++) : m_named.value(name));
    const ServerParams params(values);
    ServerAnswer answer = Driver()->Run(m_statement.sql.toUtf8(), &params);
    return Take(answer);
}

QVariant ServerQuery::data(int column)
{
    return m_rows && column >= 0 && column < m_rows->ColumnCount() ? m_rows->Value(at(), column) : QVariant();
}

bool ServerQuery::isNull(int column)
{
    return !m_rows || column < 0 || column >= m_rows->ColumnCount() || m_rows->IsNull(at(), column);
}

bool ServerQuery::fetch(int row)
{
    if (!isActive() || !m_rows || row < 0 || row >= m_rows->RowCount())
        return false;
    setAt(row);
    return true;
}

bool ServerQuery::fetchFirst()
{
    return fetch(0);
}

bool ServerQuery::fetchLast()
{
    return m_rows && fetch(m_rows->RowCount() - 1);
}

int ServerQuery::size()
{
    return isSelect() && m_rows ? m_rows->RowCount() : -1;
}

int ServerQuery::numRowsAffected()
{
    return m_affected;
}

QSqlRecord ServerQuery::record() const
{
    return isSelect() && m_rows ? m_rows->Record() : QSqlRecord();
}

QVariant ServerQuery::lastInsertId() const
{
    if (!isActive())
        return QVariant();
    ServerAnswer answer = Driver()->Run(QByteArrayLiteral("SELECT lastval()"));
    if (answer.results.empty() || PQresultStatus(answer.results.front().get()) != PGRES_TUPLES_OK)
        return QVariant();
    const ServerTable value(answer.results.front().release());
    return value.RowCount() == 1 ? value.Value(0, 0) : QVariant();
}

void ServerQuery::detachFromResultSet()
{
    m_rows.reset();
}

} // namespace vorlix
