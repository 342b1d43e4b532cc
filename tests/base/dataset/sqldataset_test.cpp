// Datasets over a real database: loading, types, applying the change log.

#include "base/dataset/sqldataset.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// Each test starts from two items and one tag in a new SQLite file. Item 1 has a price of 0 and a
// date, item 2 has neither, so zero and NULL can be told apart.
class SqlDataSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Connection names are shared by the whole process, and adding a name already in use
        // replaces that connection. A new UUID for each test avoids this.
        name = QUuid::createUuid().toString();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir.filePath(QStringLiteral("t.mdb")));
        ASSERT_TRUE(db.open());
        // The tests lean on three details here: AUTOINCREMENT never gives a key twice, kind falls
        // back to 7 when an INSERT leaves it out, and a missing label is refused.
        exec("CREATE TABLE items (id INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER DEFAULT 7,"
             " label VARCHAR(16) NOT NULL, notes TEXT, price DOUBLE, made DATETIME)");
        exec("CREATE TABLE tags (id INTEGER PRIMARY KEY AUTOINCREMENT, item_id INTEGER, tag VARCHAR(8) "
             "UNIQUE)");
        exec("INSERT INTO items (kind, label, price, made) VALUES (1, 'a', 0, '2024-03-01 08:30:00')");
        exec("INSERT INTO items (kind, label, notes) VALUES (2, 'b', 'long')");
        exec("INSERT INTO tags (item_id, tag) VALUES (1, 'x')");
    }
    void TearDown() override
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // The ASSERT returns from this helper only. A test that calls it goes on after a failed
    // statement, though it is marked as failed.
    void exec(const char* sql)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << q.lastError().text().toStdString();
    }
    // Cells are joined by commas and rows by semicolons, so a whole table compares as one string.
    // NULL is spelled out to differ from an empty text.
    QString dump(const char* sql)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QString::fromUtf8(sql)));
        QStringList rows;
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            rows << cols.join(QLatin1Char(','));
        }
        return rows.join(QLatin1Char(';'));
    }
    // The parameter and the update table are set before the dataset is opened. With the default
    // minKind of 0 both items load, with 2 only the second. Opening is checked by EXPECT because
    // ASSERT needs a function that returns void.
    std::unique_ptr<SqlDataSet> items(int minKind = 0)
    {
        auto ds = std::make_unique<SqlDataSet>(
            db, QStringLiteral("SELECT * FROM items WHERE kind >= :KIND ORDER BY id"));
        ds->SetParam(QStringLiteral("KIND"), minKind);
        ds->SetUpdateTable(QStringLiteral("items"));
        EXPECT_TRUE(ds->Open()) << ds->LastError().toStdString();
        return ds;
    }

    QTemporaryDir dir;
    QString name;
    QSqlDatabase db;
};

TEST_F(SqlDataSetTest, LoadsTypedFieldsWithNulls)
{
    auto ds = items(2);
    EXPECT_EQ(ds->RecordCount(), 1);
    ds = items();
    ASSERT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kind")).DataType(), FieldType::Integer);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("label")).DataType(), FieldType::Text);
    // The size comes from the declared VARCHAR(16). The TEXT column, declared without a length,
    // becomes a Memo field instead.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("label")).Size(), 16);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("notes")).DataType(), FieldType::Memo);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("price")).DataType(), FieldType::Float);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("made")).DataType(), FieldType::DateTime);
    EXPECT_EQ(
        ds->FieldByName(QStringLiteral("made")).AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
    EXPECT_FALSE(ds->FieldByName(QStringLiteral("price")).IsNull()); // 0, not NULL
    ds->Next();
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("price")).IsNull());
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("made")).IsNull());
}

TEST_F(SqlDataSetTest, AppliesEditsInsertsAndDeletesWithNewIds)
{
    auto ds = items();
    // The calculated field is added while the dataset is closed. The six columns of the table and
    // this one make the seven fields counted after reopening.
    ds->Close();
    ds->AddCalcField(QStringLiteral("memo_len"), FieldType::Integer);
    ASSERT_TRUE(ds->Open());
    ASSERT_TRUE(ds->Refresh()); // fields and calculated fields survive reopening
    EXPECT_EQ(ds->FieldCount(), 7);
    ds->Edit();
    ds->FieldByName(QStringLiteral("price")).SetValue(2.25);
    ds->FieldByName(QStringLiteral("made")).SetValue(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    ds->Post();
    ds->Next();
    ds->Delete();
    ds->Append();
    // The key -1 only stands in until the row is stored. ApplyUpdates puts the database's own key
    // in its place, and the current record then shows it.
    ds->FieldByName(QStringLiteral("id")).SetValue(-1);
    ds->FieldByName(QStringLiteral("label")).SetValue(QStringLiteral("it's new"));
    // The items table has no memo_len column, so the INSERT works only if calculated fields are
    // left out of it.
    ds->FieldByName(QStringLiteral("memo_len")).SetValue(3);
    ds->Post();
    ASSERT_TRUE(ds->ApplyUpdates()) << ds->LastError().toStdString();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("id")).AsInteger(), 3); // never reuses 2
    // The new row has kind 7 although it was never set: the column's default applied, which an
    // explicit NULL would have prevented.
    EXPECT_EQ(dump("SELECT id, kind, label, price, made FROM items ORDER BY id"),
        QStringLiteral("1,1,a,2.25,2025-01-02 03:04:05;3,7,it's new,NULL,NULL"));
    // The stored row can be changed again in the same opening.
    ds->Edit();
    // This works only because the record in memory now carries key 3. An UPDATE still looking for
    // -1 would find no row.
    ds->FieldByName(QStringLiteral("kind")).SetValue(8);
    ds->Post();
    ASSERT_TRUE(ds->ApplyUpdates());
    EXPECT_EQ(dump("SELECT kind FROM items WHERE id = 3"), QStringLiteral("8"));
}

TEST_F(SqlDataSetTest, FailedApplyKeepsDatabaseAndLog)
{
    auto ds = items();
    ds->Edit();
    ds->FieldByName(QStringLiteral("label")).SetValue(QStringLiteral("changed"));
    ds->Post();
    ds->Append();
    ds->FieldByName(QStringLiteral("kind")).SetValue(3); // label NOT NULL is missing
    ds->Post();
    // Both changes are still in memory only, so this is the table as it was loaded. The valid
    // label change must be undone together with the refused insert.
    const QString before = dump("SELECT * FROM items ORDER BY id");
    EXPECT_FALSE(ds->ApplyUpdates());
    EXPECT_TRUE(ds->LastError().contains(QStringLiteral("NOT NULL"))) << ds->LastError().toStdString();
    EXPECT_EQ(dump("SELECT * FROM items ORDER BY id"), before);
    EXPECT_EQ(ds->ChangeCount(), 2);
    // Mended in memory, the same log applies.
    ds->FieldByName(QStringLiteral("label")); // still there
    // The refused row is still the last record. Editing it mends the pending insert, and the
    // earlier label change is applied with it, without being entered again.
    ds->Last();
    ds->Edit();
    ds->FieldByName(QStringLiteral("label")).SetValue(QStringLiteral("c"));
    ds->Post();
    EXPECT_TRUE(ds->ApplyUpdates()) << ds->LastError().toStdString();
    EXPECT_EQ(dump("SELECT label FROM items ORDER BY id"), QStringLiteral("changed;b;c"));
}

TEST_F(SqlDataSetTest, SeveralDatasetsApplyAsOneUnit)
{
    auto a = items();
    SqlDataSet tags(db, QStringLiteral("SELECT * FROM tags"));
    tags.SetUpdateTable(QStringLiteral("tags"));
    ASSERT_TRUE(tags.Open());
    // This deletes item 1, on which the cursor stands after opening. The change is valid in itself
    // and must still be taken back when the other dataset fails.
    a->Delete();
    tags.Append();
    tags.FieldByName(QStringLiteral("tag")).SetValue(QStringLiteral("x")); // duplicate of a unique tag
    tags.Post();
    const QString before = dump("SELECT * FROM items") + dump("SELECT * FROM tags");
    SqlDataSet* failed = nullptr;
    EXPECT_FALSE(ApplyUpdatesTogether({ a.get(), &tags }, &failed));
    // The out parameter points to the dataset whose changes were refused, which is not the first
    // in the list. Its error text is read from that dataset.
    EXPECT_EQ(failed, &tags);
    EXPECT_FALSE(tags.LastError().isEmpty());
    EXPECT_EQ(dump("SELECT * FROM items") + dump("SELECT * FROM tags"), before);
    EXPECT_EQ(a->ChangeCount(), 1);
    EXPECT_EQ(tags.ChangeCount(), 1);

    // The cursor is still on the appended tag, so only the duplicate value is replaced before the
    // second attempt.
    tags.Edit();
    tags.FieldByName(QStringLiteral("tag")).SetValue(QStringLiteral("y"));
    tags.Post();
    EXPECT_TRUE(ApplyUpdatesTogether({ a.get(), &tags }, &failed));
    EXPECT_EQ(dump("SELECT id FROM items"), QStringLiteral("2"));
    EXPECT_EQ(dump("SELECT tag FROM tags ORDER BY id"), QStringLiteral("x;y"));
    // SQLite keeps the AUTOINCREMENT counter in an ordinary table, so a rollback takes it back
    // too. The failed attempt uses up no key, and the tag gets 2, not 3.
    EXPECT_EQ(tags.FieldByName(QStringLiteral("id")).AsInteger(), 2);
}

TEST_F(SqlDataSetTest, UpdateOfAVanishedRowFails)
{
    auto ds = items();
    // The row goes behind the dataset's back. To SQLite an UPDATE that matches no row is no error,
    // yet ApplyUpdates must report failure and keep the change in its log.
    exec("DELETE FROM items WHERE id = 1");
    ds->Edit();
    ds->FieldByName(QStringLiteral("kind")).SetValue(5);
    ds->Post();
    EXPECT_FALSE(ds->ApplyUpdates());
    EXPECT_EQ(ds->ChangeCount(), 1);
}

} // namespace
