/*
 * Keeps an SQLite statement prepared between runs inside a QSqlQuery, which owns it. Ready lends
 * the raw statement as long as it belongs to the connection's present handle, and otherwise
 * prepares it anew.
 */
#include "base/dataset/keptfilestatement.h"

#include "base/dataset/filestatement.h"

#include <QSqlResult>
#include <QVariant>

#include <unordered_map>

#include <sqlite3.h>

namespace vorlix
{

namespace
{

    // The statement behind a prepared query of the file driver; nullptr once
    // the driver finalized it.
    sqlite3_stmt* statementOf(const QSqlQuery& query)
    {
        const QSqlResult* result = query.result();
        const QVariant handle = result ? result->handle() : QVariant();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
            return nullptr;
        return *static_cast<sqlite3_stmt* const*>(handle.constData());
    }

} // namespace

KeptFileStatement::KeptFileStatement(QString sql)
    : m_sql(std::move(sql))
{
}

KeptFileStatement& KeptFileStatement::Of(const QString& sql)
{
    // One map for each thread, so no lock is needed. References into an unordered_map stay good
    // while others are added.
    thread_local std::unordered_map<QString, KeptFileStatement> kept;
    return kept.try_emplace(sql, sql).first->second;
}

sqlite3_stmt* KeptFileStatement::Ready(const QSqlDatabase& db)
{
    sqlite3* handle = FileStatement::Handle(db);
    if (!handle)
        return nullptr;
    // After a close there is no statement, and on another connection the handle differs; both lead
    // to a new prepare.
    if (sqlite3_stmt* kept = statementOf(m_query); kept && sqlite3_db_handle(kept) == handle)
        return kept;
    m_query = QSqlQuery(db);
    if (!m_query.prepare(m_sql))
        return nullptr;
    sqlite3_stmt* prepared = statementOf(m_query);
    return prepared && sqlite3_db_handle(prepared) == handle ? prepared : nullptr;
}

} // namespace vorlix
