// A savepoint and its release travel with the statement after them: the
// work keeps the savepoints' meaning, a failure where one would have failed
// is the next statement's, and a rollback ends the transaction whatever a
// held savepoint would have answered.

#include "base/dataset/serverdriver.h"
#include "base/dataset/sqlexec.h"
#include "base/dataset/sqlsupport.h"

#include "pgdialecttest.h"

#include <QSqlQuery>

using namespace vorlix;

namespace
{

class ServerSavepointTest : public test::DialectTest
{
protected:
    void SetUp() override
    {
        test::DialectTest::SetUp();
        if (IsSkipped())
            return;
        db = openDatabase();
        ASSERT_TRUE(db.isOpen());
        ASSERT_NE(ServerDriverOf(db), nullptr);
        ASSERT_TRUE(ExecSql(db, QStringLiteral("CREATE TABLE t (v INTEGER)")));
    }
    void TearDown() override
    {
        db = QSqlDatabase();
        test::DialectTest::TearDown();
    }
    bool insert(int v)
    {
        return ExecSql(db, QStringLiteral("INSERT INTO t (v) VALUES (:v)"), { { QStringLiteral("v"), v } });
    }
    QString values()
    {
        QStringList out;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT v FROM t ORDER BY v")))
            return QStringLiteral("unread");
        while (q.next())
            out << q.value(0).toString();
        return out.join(QLatin1Char(','));
    }
    QSqlDatabase db;
};

TEST_P(ServerSavepointTest, NestedWorkIsKeptOrGivenUpAsItsSavepointSays)
{
    {
        Transaction outer(db);
        ASSERT_TRUE(insert(1));
        {
            Transaction kept(db);
            ASSERT_TRUE(insert(2));
            ASSERT_TRUE(kept.Commit());
        }
        {
            Transaction dropped(db);
            ASSERT_TRUE(insert(3));
        }
        {
            // Begun and ended with nothing in between: both go with the commit.
            Transaction empty(db);
            ASSERT_TRUE(empty.Commit());
        }
        ASSERT_TRUE(outer.Commit());
    }
    EXPECT_EQ(values(), QStringLiteral("1,2"));
    EXPECT_EQ(TransactionDepth(db), 0);
}

TEST_P(ServerSavepointTest, InAFailedTransactionTheNextStatementFailsAndTheRollbackEndsIt)
{
    for (const bool innerCommitted : { false, true }) {
        SCOPED_TRACE(innerCommitted);
        {
            Transaction outer(db);
            ASSERT_TRUE(insert(1));
            // The server refuses everything after this until the transaction ends.
            EXPECT_FALSE(ExecSql(db, QStringLiteral("INSERT INTO nowhere (v) VALUES (1)")));
            Transaction inner(db);
            EXPECT_TRUE(inner.Active()); // its savepoint is held
            EXPECT_FALSE(insert(2));
            if (innerCommitted) {
                inner.Commit();
                EXPECT_FALSE(outer.Commit());
            }
        }
        EXPECT_EQ(TransactionDepth(db), 0);
        // Nothing stored, and the connection is out of the failed transaction.
        EXPECT_EQ(values(), QString());
        ASSERT_TRUE(insert(5));
        EXPECT_EQ(values(), QStringLiteral("5"));
        ASSERT_TRUE(ExecSql(db, QStringLiteral("DELETE FROM t")));
    }
}

INSTANTIATE_TEST_SUITE_P(Server, ServerSavepointTest, ::testing::Values(Dialect::Server), test::DialectName);

} // namespace
