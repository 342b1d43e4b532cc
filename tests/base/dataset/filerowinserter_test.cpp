// Rows written many to a statement land as rows written one at a time would,
// keys of an AUTOINCREMENT table included.

#include "base/dataset/filerowinserter.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

class FileRowInserterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rowinserter"));
        db.setDatabaseName(dir.filePath(QStringLiteral("t.db")));
        ASSERT_TRUE(db.open());
        exec("CREATE TABLE n (id INTEGER PRIMARY KEY AUTOINCREMENT, i INTEGER, s VARCHAR(20), d DOUBLE)");
    }
    void TearDown() override
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("rowinserter"));
    }
    void exec(const char* sql)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QLatin1String(sql))) << sql;
    }
    QStringList rows(const char* sql)
    {
        QStringList out;
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QLatin1String(sql)));
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.record().count(); ++c)
                cells << (q.isNull(c) ? QStringLiteral("-") : q.value(c).toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    sqlite3* file() const { return FileStatement::Handle(db); }

    QTemporaryDir dir;
    QSqlDatabase db;
};

TEST_F(FileRowInserterTest, KeysAndRowsAsTheFileWouldGiveThem)
{
    QString error;
    EXPECT_EQ(FileRowInserter::NextKey(file(), QStringLiteral("n"), &error), 1) << error.toStdString();
    // The counter stays past a deleted last row, and so does the next key.
    exec("INSERT INTO n (i) VALUES (1), (2), (3)");
    exec("DELETE FROM n WHERE id = 3");
    exec("BEGIN");
    const qint64 first = FileRowInserter::NextKey(file(), QStringLiteral("n"), &error);
    EXPECT_EQ(first, 4);

    // More rows than one statement takes, so that a full statement and a
    // partial one both run; values not set stay NULL.
    FileRowInserter inserter(file(), QStringLiteral("n"), { QStringLiteral("id"), QStringLiteral("i"),
                                                            QStringLiteral("s"), QStringLiteral("d") });
    constexpr int Rows = 75;
    for (int r = 0; r < Rows; ++r) {
        inserter.Set(0, first + r);
        inserter.Set(1, r);
        if (r % 2 == 0)
            inserter.Set(2, QStringLiteral("zażółć %1").arg(r));
        if (r % 3 == 0)
            inserter.Set(3, r + 0.5);
        ASSERT_TRUE(inserter.EndRow()) << inserter.Error().toStdString();
    }
    ASSERT_TRUE(inserter.Flush()) << inserter.Error().toStdString();
    exec("COMMIT");
    EXPECT_EQ(rows("SELECT COUNT(*), MIN(id), MAX(id) FROM n WHERE id >= 4"), QStringList({ "75|4|78" }));
    EXPECT_EQ(rows("SELECT id, i, s, d FROM n WHERE id IN (4, 5, 78) ORDER BY id"),
        QStringList({ "4|0|zażółć 0|0.5", "5|1|-|-", "78|74|zażółć 74|-" }));
    // The file's own next key follows them.
    exec("INSERT INTO n (i) VALUES (99)");
    EXPECT_EQ(rows("SELECT MAX(id) FROM n"), QStringList({ "79" }));
}

TEST_F(FileRowInserterTest, AFailedStatementSaysWhyAndDropsItsRows)
{
    exec("INSERT INTO n (id, i) VALUES (2, 0)");
    FileRowInserter inserter(file(), QStringLiteral("n"), { QStringLiteral("id"), QStringLiteral("i") });
    for (int id : { 1, 2 }) {
        inserter.Set(0, id);
        ASSERT_TRUE(inserter.EndRow());
    }
    EXPECT_FALSE(inserter.Flush());
    EXPECT_TRUE(inserter.Error().contains(QLatin1String("UNIQUE"))) << inserter.Error().toStdString();
    EXPECT_EQ(rows("SELECT id FROM n ORDER BY id"), QStringList({ "2" }));
    // Nothing is held afterwards.
    EXPECT_TRUE(inserter.Flush());
}

} // namespace
