#include "benchdatabase.h"

#include "database/database.h"
#include "database/schemascripts.h"
#include "pgserver.h"

#include <QSqlError>

namespace vorlix::bench
{

BenchDatabase::BenchDatabase(Dialect dialect)
    : m_dialect(dialect)
{
    if (dialect == Dialect::File) {
        m_file = m_dir.filePath(QStringLiteral("bench.mdb"));
    } else {
        test::PgServer* server = test::PgServer::instance();
        if (!server) {
            m_failure = QStringLiteral("no PostgreSQL: ") + test::PgServer::unavailableReason();
            return;
        }
        m_database = server->createDatabase();
    }
    QSqlDatabase db = Open(QStringLiteral("bench_schema"));
    if (!db.isOpen()) {
        m_failure = db.lastError().text();
        return;
    }
    Transaction transaction(db);
    QString error;
    if (!RunScriptItem(db, SchemaScripts(dialect).front(), &error) || !transaction.Commit())
        m_failure = error.isEmpty() ? transaction.LastError() : error;
}

BenchDatabase::~BenchDatabase()
{
    for (const QString& name : std::as_const(m_connections)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

QSqlDatabase BenchDatabase::Open(const QString& connectionName)
{
    const QString name
        = connectionName + (m_dialect == Dialect::File ? QStringLiteral("_file") : QStringLiteral("_server"));
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    m_connections << name;
    QSqlDatabase db;
    if (m_dialect == Dialect::File) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_file);
    } else {
        db = test::PgServer::instance()->connection(m_database, name);
    }
    db.open();
    return db;
}

bool BenchDatabase::Connect(TDataProt& module) const
{
    const bool server = m_dialect == Dialect::Server;
    test::PgServer* pg = server ? test::PgServer::instance() : nullptr;
    return module.OpenConnection(
               server ? 1 : 0, server ? pg->host() : m_file, m_database, server ? pg->user() : QString(), {})
        && module.StartSession();
}

} // namespace vorlix::bench
