/*
 * Checks the lookup of an object by its code against a small in-memory SQLite table.
 * LookupObjectByCode returns a count of matches, the ids and any database error, and
 * ObjectLookupMessage turns that result and the code into the text for the user, empty when
 * exactly one object was found. The tests pass one's result to the other, so both must agree on
 * what the count and the error mean.
 */
#include "shell/objectlookup.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

class ObjectLookup : public testing::Test
{
protected:
    void SetUp() override
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("objectlookup"));
        m_db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(m_db.open());
        QSqlQuery q(m_db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("CREATE TABLE objects (id INTEGER PRIMARY KEY, customer_id INTEGER, "
                                  "type INTEGER, id_txt TEXT)")));
        // Objects 2 and 3 share a code on purpose, to give a count of 2.
        ASSERT_TRUE(
            q.exec(QStringLiteral("INSERT INTO objects VALUES (1, 10, 0, 'E0001'), (2, 11, 1, 'E0002'), "
                                  "(3, 12, 0, 'E0002'), (4, 13, 0, 'x'' OR ''1''=''1')")));
    }
    void TearDown() override
    {
        m_db.close();
        // Drops the member's handle, since Qt wants none in use when the connection is removed.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("objectlookup"));
    }
    QSqlDatabase m_db;
};

} // namespace

TEST_F(ObjectLookup, FindsOneByCodeAndReportsTheOthers)
{
    const ObjectLookupResult one = LookupObjectByCode(m_db, QStringLiteral("E0001"));
    EXPECT_EQ(one.found, 1);
    EXPECT_EQ(one.id, 1);
    EXPECT_EQ(one.customerId, 10);
    EXPECT_EQ(ObjectLookupMessage(QStringLiteral("E0001"), one), QString());

    const ObjectLookupResult two = LookupObjectByCode(m_db, QStringLiteral("E0002"));
    EXPECT_EQ(two.found, 2);
    EXPECT_EQ(ObjectLookupMessage(QStringLiteral("E0002"), two),
        QStringLiteral("Więcej niż jeden obiekt ma ten sam identyfikator: E0002"));

    // The code is a value, never SQL.
    const ObjectLookupResult none = LookupObjectByCode(m_db, QStringLiteral("E9' OR '1'='1"));
    // Pasted into the statement, this code would match all four rows; bound as a value it matches
    // none.
    EXPECT_EQ(none.found, 0);
    EXPECT_EQ(ObjectLookupMessage(QStringLiteral("E9"), none),
        QStringLiteral("Nie znaleziono obiektu o identyfikatorze: E9"));

    EXPECT_EQ(ObjectLookupMessage(QStringLiteral("0"), {}), QStringLiteral("Błąd w danych wejściowych"));
    EXPECT_EQ(ObjectLookupMessage(QString(), {}), QStringLiteral("Błąd w danych wejściowych"));
}

TEST_F(ObjectLookup, DatabaseErrorIsReportedWithItsText)
{
    // Without its table the query itself fails, and the error text takes the place of "not found".
    QSqlQuery(m_db).exec(QStringLiteral("DROP TABLE objects"));
    const ObjectLookupResult failed = LookupObjectByCode(m_db, QStringLiteral("E0001"));
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_EQ(ObjectLookupMessage(QStringLiteral("E0001"), failed), failed.error);
}
