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

// Each test has its own SQLite file in a temporary directory. FileStatement::Handle(db) gives
// FileStatement the connection the Qt driver already has open, so rows written by one are read by
// the other at once, with no commit between them.
class FileStatementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, but TearDown still runs. It
        // therefore has to cope with a database that was never opened.
        ASSERT_TRUE(dir.isValid());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filestatement"));
        db.setDatabaseName(dir.filePath(QStringLiteral("t.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The declared types matter, because SQLite derives each column's affinity from them and
        // may convert a bound value when storing it. An INTEGER PRIMARY KEY is an alias for the
        // rowid.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, i INTEGER, d DOUBLE,"
                                          " s VARCHAR(20), b BLOB, w DATETIME)")));
    }
    void TearDown() override
    {
        db.close();
        // Qt wants no QSqlDatabase copy left when a connection is removed, so the member is
        // emptied first. The queries and statements are locals of the tests and are gone by now.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("filestatement"));
    }

    QTemporaryDir dir;
    QSqlDatabase db;
};

TEST_F(FileStatementTest, BindsAndReadsAsTheDriver)
{
    // The first row has ordinary values, among them an integer too large for 32 bits and a blob
    // that starts with a zero byte, hence the explicit length 2. The second has a NULL in each
    // form a caller may pass: an empty variant, a typed one, and null strings, bytes and dates.
    // The third has values that are empty or zero but not NULL, and a text in the date column.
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
        // The id column is the rowid, so the key reported by Run must be the id just bound.
        EXPECT_EQ(rowid, row.at(0).toLongLong());
        QVariantList shifted = row;
        // The driver's copy of row 1 gets id 101, of row 2 id 102, and so on. The join at the end
        // of the test pairs the copies by that distance.
        shifted[0] = row.at(0).toInt() + 100;
        for (int i = 0; i < shifted.size(); ++i)
            byDriver.bindValue(i, shifted.at(i));
        ASSERT_TRUE(byDriver.exec()) << byDriver.lastError().text().toStdString();
    }

    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM t ORDER BY id")));
    // Both readers run the same ordered SELECT on one connection, so stepping them together
    // compares the same row. The rows written by the driver are among them, which makes six.
    FileStatement select(FileStatement::Handle(db), QStringLiteral("SELECT * FROM t ORDER BY id"));
    ASSERT_EQ(select.ColumnCount(), 6);
    EXPECT_EQ(select.ColumnName(3), QStringLiteral("s"));
    int count = 0;
    while (q.next()) {
        ASSERT_TRUE(select.Next());
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << count << " column " << i);
            // One CellAt call must agree with the separate accessors. An integer cell also carries
            // its value as a double, so a caller can take real without looking at the storage
            // first.
            const FileStatement::Cell cell = select.CellAt(i);
            EXPECT_EQ(cell.storage, select.StorageOf(i));
            if (cell.storage == FileStatement::Storage::Integer) {
                EXPECT_EQ(cell.integer, select.Integer(i));
                EXPECT_EQ(cell.real, double(select.Integer(i)));
            } else if (cell.storage == FileStatement::Storage::Real) {
                EXPECT_EQ(cell.real, select.Real(i));
            }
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
    // Next returning false does not by itself tell the end of the rows from a failure. The empty
    // error text does.
    EXPECT_FALSE(select.Next());
    EXPECT_TRUE(select.Error().isEmpty());
    EXPECT_EQ(count, 6);

    // Both ways wrote the same values.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM t a JOIN t b ON b.id = a.id + 100"
                                      " WHERE a.i IS b.i AND a.d IS b.d AND a.s IS b.s AND a.b IS b.b AND a.w IS b.w")));
    ASSERT_TRUE(q.next());
    // IS takes two NULLs as equal, so row 2 still pairs with row 102. With = its comparisons would
    // give NULL and the count would be 2.
    EXPECT_EQ(q.value(0).toInt(), 3);
}

TEST_F(FileStatementTest, FailuresCarryTheDatabasesText)
{
    // SQLite looks up table names while preparing, so the failure shows in Valid right after
    // construction, before anything is run.
    FileStatement bad(FileStatement::Handle(db), QStringLiteral("SELECT * FROM missing"));
    EXPECT_FALSE(bad.Valid());
    EXPECT_TRUE(bad.Error().contains(QStringLiteral("missing"))) << bad.Error().toStdString();

    FileStatement insert(FileStatement::Handle(db), QStringLiteral("INSERT INTO t (id) VALUES (?)"));
    ASSERT_TRUE(insert.Bind(0, 1));
    ASSERT_TRUE(insert.Run());
    // Binding the same key again succeeds. The constraint is checked only when the row is written,
    // so the failure belongs to Run.
    ASSERT_TRUE(insert.Bind(0, 1));
    EXPECT_FALSE(insert.Run());
    EXPECT_TRUE(insert.Error().contains(QStringLiteral("UNIQUE"))) << insert.Error().toStdString();
    // Usable again after a failure.
    ASSERT_TRUE(insert.Bind(0, 2));
    EXPECT_TRUE(insert.Run());

    // A default constructed QSqlDatabase has no connection behind it, and Handle answers with
    // null.
    EXPECT_EQ(FileStatement::Handle(QSqlDatabase()), nullptr);
}

// Texts go in and come out as through the driver, also those the file
// database converts in its own way (byte order marks, broken pairs, bytes
// that are not UTF-8).
TEST_F(FileStatementTest, OddTextsAreKeptAndReadAsByTheDriver)
{
    // The zero character is joined in as a QChar so that the text continues after it. Code that
    // measures the text up to its first zero would lose the "b".
    const QChar nul(0);
    const QString texts[] = {
        QString(QStringLiteral("")),
        QStringLiteral("Pokój 4, zażółć gęślą jaźń"),
        QStringLiteral("emoji \U0001F600 end"),
        QString(QStringLiteral("a")) + nul + QStringLiteral("b"),
        QString(QChar(0xFEFF)) + QStringLiteral("bom"),
        QString(QChar(0xFFFE)) + QStringLiteral("swapped"),
        QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xFEFF),
        QString(QChar(0xD800)) + QStringLiteral("high alone"),
        QStringLiteral("low alone") + QChar(0xDC00),
        QString(QChar(0xF000)) + QStringLiteral("private"),
        QString(400, QChar(0x0105)),
    };
    FileStatement insert(FileStatement::Handle(db), QStringLiteral("INSERT INTO t (id, s) VALUES (?, ?)"));
    QSqlQuery byDriver(db);
    ASSERT_TRUE(byDriver.prepare(QStringLiteral("INSERT INTO t (id, s) VALUES (?, ?)")));
    int id = 0;
    for (const QString& text : texts) {
        ++id;
        ASSERT_TRUE(insert.Bind(0, id));
        ASSERT_TRUE(insert.Bind(1, text));
        ASSERT_TRUE(insert.Run()) << insert.Error().toStdString();
        // There are eleven texts, so the statement's ids 1 to 11 cannot meet the driver's 101 to
        // 111.
        byDriver.bindValue(0, id + 100);
        byDriver.bindValue(1, text);
        ASSERT_TRUE(byDriver.exec()) << byDriver.lastError().text().toStdString();
    }
    QSqlQuery q(db);
    // hex() shows the stored bytes themselves. Comparing the texts as read back could hide a
    // difference that the conversion on reading smooths over.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT a.id, hex(a.s), hex(b.s) FROM t a JOIN t b ON b.id = a.id + 100 ORDER BY a.id")));
    int same = 0;
    while (q.next()) {
        EXPECT_EQ(q.value(1).toString(), q.value(2).toString()) << "text " << q.value(0).toInt();
        ++same;
    }
    // The join drops a row with no partner without a word, so the number of pairs is checked
    // against the number of texts.
    EXPECT_EQ(same, id);

    // Bytes as another program may have left them.
    const char* kept[] = { "ED A0 80", "C0 80", "FF 41", "F4 90 80 80", "E2 82", "EF BB BF 61", "EF BF BE", "EF BF BF 62",
        "61 00 62", "7A C3 B3 F0 9F 98 80" };
    for (const char* bytes : kept) {
        ++id;
        // The cast takes the blob's bytes as text without checking them, which gets around any
        // conversion done by binding. The spaces are there for the reader only: "FF 41" becomes
        // x'FF41'. The ids go on from 12 and stay below 101.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t (id, s) VALUES (%1, CAST(x'%2' AS TEXT))")
                               .arg(id)
                               .arg(QString::fromLatin1(bytes).remove(QLatin1Char(' ')))))
            << q.lastError().text().toStdString();
    }
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT s FROM t ORDER BY id")));
    FileStatement select(FileStatement::Handle(db), QStringLiteral("SELECT s FROM t ORDER BY id"));
    int rows = 0;
    while (q.next()) {
        ASSERT_TRUE(select.Next());
        const QVariant mine = select.Value(0);
        EXPECT_EQ(mine.metaType(), q.value(0).metaType()) << "row " << rows;
        EXPECT_EQ(mine.toString(), q.value(0).toString()) << "row " << rows;
        EXPECT_EQ(mine.toString().size(), q.value(0).toString().size()) << "row " << rows;
        ++rows;
    }
    EXPECT_FALSE(select.Next());
    // Eleven texts written twice and ten byte sequences written once make 32 rows.
    EXPECT_EQ(rows, 2 * int(std::size(texts)) + int(std::size(kept)));
}

} // namespace
