// A statement with values that runs again is prepared on the server once:
// the rows it writes and reads stay those of its values, a table changed
// under it (by this connection or another) is read with its new columns,
// and a statement the server refuses says why every time.

#include "base/dataset/serverdriver.h"

#include "pgdialecttest.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace vorlix;

namespace
{

class ServerPreparedTest : public test::DialectTest
{
protected:
    // Every statement of the test on the connection it is given.
    static QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.prepare(sql));
        for (const QVariant& v : values)
            q.addBindValue(v);
        q.exec();
        return q;
    }
    static int prepared(const QSqlDatabase& db)
    {
        QSqlQuery q = run(db, QStringLiteral("SELECT count(*) FROM pg_prepared_statements"));
        return q.next() ? q.value(0).toInt() : -1;
    }
};

TEST_P(ServerPreparedTest, ALoopsStatementIsPreparedOnceAndKeepsEachRowsValues)
{
    const test::TestDatabase where = freshDatabase();
    QSqlDatabase db = openDatabase(where);
    ASSERT_TRUE(db.isOpen());
    ASSERT_NE(ServerDriverOf(db), nullptr);
    run(db, QStringLiteral("CREATE TABLE t (id INTEGER, name VARCHAR(20), v DOUBLE PRECISION)"));
    const QString insert = QStringLiteral("INSERT INTO t (id, name, v) VALUES (?, ?, ?)");
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(run(db, insert, { i, QStringLiteral("Obwód %1").arg(i), i == 3 ? QVariant() : 0.5 * i })
                         .lastError()
                         .isValid());
    EXPECT_EQ(prepared(db), 1);
    // Prepared inside a transaction that is rolled back: the statement is the session's, it stays.
    const QString count = QStringLiteral("SELECT count(*) FROM t WHERE id <= ?");
    ASSERT_TRUE(db.transaction());
    run(db, count, { 2 });
    run(db, count, { 2 });
    run(db, QStringLiteral("SELECT * FROM nowhere WHERE id = ?"), { 1 });
    ASSERT_TRUE(db.rollback());
    QSqlQuery counted = run(db, count, { 4 });
    EXPECT_FALSE(counted.lastError().isValid()) << counted.lastError().text().toStdString();
    ASSERT_TRUE(counted.next());
    EXPECT_EQ(counted.value(0).toInt(), 4);
    const QString byId = QStringLiteral("SELECT name, v FROM t WHERE id = ?");
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        QSqlQuery q = run(db, byId, { i });
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("Obwód %1").arg(i));
        EXPECT_EQ(q.value(1).isNull(), i == 3);
        if (i != 3) {
            EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 0.5 * i);
        }
    }

    // This connection adds a column: the next read has it at once.
    run(db, QStringLiteral("ALTER TABLE t ADD COLUMN note VARCHAR(20)"));
    const QString all = QStringLiteral("SELECT * FROM t WHERE id = ?");
    run(db, all, { 1 });
    run(db, all, { 1 });
    // Another connection adds one more: at most the first read after it is refused, the next has it.
    QSqlDatabase other = openDatabase(where);
    ASSERT_TRUE(other.isOpen());
    run(other, QStringLiteral("ALTER TABLE t ADD COLUMN place VARCHAR(20)"));
    run(db, all, { 2 });
    QSqlQuery after = run(db, all, { 2 });
    EXPECT_FALSE(after.lastError().isValid()) << after.lastError().text().toStdString();
    ASSERT_TRUE(after.next());
    EXPECT_EQ(after.record().count(), 5);
    EXPECT_EQ(after.value(1).toString(), QStringLiteral("Obwód 2"));
}

TEST_P(ServerPreparedTest, ARefusedStatementSaysWhyEachTime)
{
    QSqlDatabase db = openDatabase();
    ASSERT_TRUE(db.isOpen());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QSqlQuery q = run(db, QStringLiteral("SELECT * FROM nowhere WHERE id = ?"), { i });
        EXPECT_TRUE(q.lastError().isValid());
        EXPECT_TRUE(q.lastError().text().contains(QLatin1String("nowhere"))) << q.lastError().text().toStdString();
    }
    // The connection goes on.
    QSqlQuery q = run(db, QStringLiteral("SELECT ? + 1"), { 41 });
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 42);
}

INSTANTIATE_TEST_SUITE_P(Server, ServerPreparedTest, ::testing::Values(Dialect::Server), test::DialectName);

} // namespace
