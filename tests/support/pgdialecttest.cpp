/*
 * Gives a test databases of its parameter's dialect: freshDatabase names a new one, openDatabase
 * connects to it under a unique name, and TearDown closes and unregisters those connections.
 */
#include "pgdialecttest.h"

#include "pgserver.h"

#include <QUuid>

namespace vorlix::test
{

std::string DialectName(const ::testing::TestParamInfo<Dialect>& info)
{
    return info.param == Dialect::File ? "File" : "Server";
}

void DialectTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // Skipping or failing leaves only this function, so an overriding SetUp must check for both
    // before it goes on.
    if (dialect() == Dialect::Server && !PgServer::instance()) {
        if (PgServer::required())
            FAIL() << "PostgreSQL is required under CI: " << PgServer::unavailableReason().toStdString();
        GTEST_SKIP() << "no PostgreSQL: " << PgServer::unavailableReason().toStdString();
    }
}

void DialectTest::TearDown()
{
    for (const QString& name : std::as_const(m_connections)) {
        {
            // The handle lives in its own block because removeDatabase needs every copy gone;
            // false keeps the lookup from reopening the connection.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    m_connections.clear();
}

TestDatabase DialectTest::freshDatabase()
{
    TestDatabase where;
    where.dialect = dialect();
    if (dialect() == Dialect::File) {
        where.file = m_dir.filePath(QStringLiteral("baza%1.mdb").arg(++m_files));
        // Only a path so far: SQLite creates the file once openDatabase opens it.
        return where;
    }
    PgServer* server = PgServer::instance();
    where.host = server->host();
    where.port = server->port();
    where.user = server->user();
    where.database = server->createDatabase();
    return where;
}

QSqlDatabase DialectTest::openDatabase(const TestDatabase& where)
{
    const QString name = QUuid::createUuid().toString();
    m_connections << name;
    QSqlDatabase db;
    if (where.dialect == Dialect::File) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(where.file);
    } else {
        db = PgServer::instance()->connection(where.database, name);
    }
    // ASSERT_TRUE can't be used in a function that returns a value, so after a failed open the
    // caller still gets the unopened handle.
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return db;
}

} // namespace vorlix::test
