// The file database's own statements read and bind exactly as the file
// driver does, so bulk paths can use them without changing a value.

#include "base/dataset/filestatement.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

class FileStatementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filestatement"));
        db.setDatabaseName(dir.filePath(QStringLiteral("t.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, i INTEGER, d DOUBLE,"
                                          " s VARCHAR(20), b BLOB, w DATETIME)")));
    }
    void TearDown() override
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("filestatement"));
    }

    QTemporaryDir dir;
    QSqlDatabase db;
};

TEST_F(FileStatementTest, BindsAndReadsAsTheDriver)
{
    const QVariantList rows[] = {
        { 1, qlonglong(-9000000000), 2.5, QStringLiteral("zażółć"), QByteArray("\0x", 2),
            QDateTime(QDate(2026, 3, 1), QTime(8, 30, 15, 250)) },
        { 2, QVariant(), QVariant(QMetaType::fromType<double>()), QString(), QByteArray(), QDateTime() },
        { 3, true, 0.0, QStringLiteral(""), QByteArray(""), QStringLiteral("text") },
    };
    FileStatement insert(FileStatement::Handle(db), QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)"));
    ASSERT_TRUE(insert.Valid()) << insert.Error().toStdString();
    QSqlQuery byDriver(db);
    ASSERT_TRUE(byDriver.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)")));
    for (const QVariantList& row : rows) {
        ASSERT_TRUE(insert.BindAll(row));
        qint64 rowid = 0;
        ASSERT_TRUE(insert.Run(&rowid)) << insert.Error().toStdString();
        EXPECT_EQ(rowid, row.at(0).toLongLong());
        QVariantList shifted = row;
        shifted[0] = row.at(0).toInt() + 100;
        for (int i = 0; i < shifted.size(); ++i)
            byDriver.bindValue(i, shifted.at(i));
        ASSERT_TRUE(byDriver.exec()) << byDriver.lastError().text().toStdString();
    }

    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM t ORDER BY id")));
    FileStatement select(FileStatement::Handle(db), QStringLiteral("SELECT * FROM t ORDER BY id"));
    ASSERT_EQ(select.ColumnCount(), 6);
    EXPECT_EQ(select.ColumnName(3), QStringLiteral("s"));
    int count = 0;
    while (q.next()) {
        ASSERT_TRUE(select.Next());
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << count << " column " << i);
            const QVariant mine = select.Value(i);
            EXPECT_EQ(mine.metaType(), q.value(i).metaType());
            EXPECT_EQ(mine.isNull(), q.isNull(i));
            EXPECT_EQ(select.IsNull(i), q.isNull(i));
            if (i > 0) {
                EXPECT_EQ(mine, q.value(i));
            }
        }
        ++count;
    }
    EXPECT_FALSE(select.Next());
    EXPECT_TRUE(select.Error().isEmpty());
    EXPECT_EQ(count, 6);

    // Both ways wrote the same values.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM t a JOIN t b ON b.id = a.id + 100"
                                      " WHERE a.i IS b.i AND a.d IS b.d AND a.s IS b.s AND a.b IS b.b AND a.w IS b.w")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
}

TEST_F(FileStatementTest, FailuresCarryTheDatabasesText)
{
    FileStatement bad(FileStatement::Handle(db), QStringLiteral("SELECT * FROM missing"));
    EXPECT_FALSE(bad.Valid());
    EXPECT_TRUE(bad.Error().contains(QStringLiteral("missing"))) << bad.Error().toStdString();

    FileStatement insert(FileStatement::Handle(db), QStringLiteral("INSERT INTO t (id) VALUES (?)"));
    ASSERT_TRUE(insert.Bind(0, 1));
    ASSERT_TRUE(insert.Run());
    ASSERT_TRUE(insert.Bind(0, 1));
    EXPECT_FALSE(insert.Run());
    EXPECT_TRUE(insert.Error().contains(QStringLiteral("UNIQUE"))) << insert.Error().toStdString();
    // Usable again after a failure.
    ASSERT_TRUE(insert.Bind(0, 2));
    EXPECT_TRUE(insert.Run());

    EXPECT_EQ(FileStatement::Handle(QSqlDatabase()), nullptr);
}

} // namespace
