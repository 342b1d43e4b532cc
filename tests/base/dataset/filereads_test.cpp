// Datasets on the file database read their rows through the file's own
// statements: fields, values and errors come out exactly as they do through
// the file driver.

#include "base/dataset/sqldataset.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// Opens the same SQL with direct reads switched off and then on, and requires equal fields,
// values, null flags and error texts, so the driver's result serves as the expected one. Each test
// starts from a new database file with two small tables, some of whose values don't fit the
// declared column types. open() sets the switch, loads a dataset and returns text made by
// contents(), so results can be compared after their datasets are gone. The switch is static and
// outlives a dataset, so it is set before each opening and put back to true at teardown.
class FileReadsTest : public ::testing::Test
{
protected:
    // A failed ASSERT ends SetUp and gtest then skips the test body, so the tests can rely on an
    // open connection and complete tables. The key numbers the rows of kinds 1 to 4 in insertion
    // order, and the ids in the tests' SQL count on that.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filereads"));
        db.setDatabaseName(dir.filePath(QStringLiteral("t.db")));
        ASSERT_TRUE(db.open());
        // SQLite stores by column affinity and doesn't reject a mismatch: 'text in int' stays text
        // and 2.75 stays a real in the INT column, while 42 in the VARCHAR column becomes the text
        // '42'.
        for (const char* sql : {
                 "CREATE TABLE kinds (id INTEGER PRIMARY KEY AUTOINCREMENT, n INT, flag BOOLEAN, b BOOL,"
                 " d DOUBLE, r REAL, f FLOAT, amount NUMERIC(10,2), code VARCHAR(8), notes TEXT,"
                 " made DATETIME, day DATE, ts TIMESTAMP, data BLOB, untyped, big INTEGER, \"odd name\" INT)",
                 "CREATE TABLE refs (id INTEGER PRIMARY KEY, kind_id INTEGER, label VARCHAR(20))",
                 "INSERT INTO kinds (n, flag, b, d, r, f, amount, code, notes, made, day, ts, data, untyped, big,"
                 " \"odd name\") VALUES (5, 1, 0, 2.5, -1.25, 3, 12.34, 'abc', 'zażółć gęślą',"
                 " '2024-03-01 08:30:00', '2024-03-02', '2024-03-03T04:05:06', x'00ff10', 7,"
                 " 9000000000, 1)",
                 "INSERT INTO kinds (n) VALUES (NULL)",
                 "INSERT INTO kinds (n, flag, d, code, notes, made, untyped, big) VALUES"
                 " ('text in int', 'yes', 'not a number', 42, '', 'not a date', 'txt', -3)",
                 "INSERT INTO kinds (n, d, code, made, day, untyped, data) VALUES"
                 " (2.75, 7, '', '', '2024-13-40', 1.5, 'blob as text')",
                 "INSERT INTO refs (id, kind_id, label) VALUES (1, 1, 'one'), (2, 1, 'two'), (3, 3, NULL)",
             }) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << q.lastError().text().toStdString();
        }
    }
    void TearDown() override
    {
        SqlDataSet::SetFileReadsDirect(true);
        db.close();
        // The member handle must let go of the connection before removeDatabase, or Qt warns that
        // the connection is still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("filereads"));
    }

    // The dataset's fields and rows as text, every value with its type.
    static std::string contents(SqlDataSet& ds)
    {
        // One line per field, then one per row, so a caller can split the text at line breaks and
        // find the first row at index FieldCount(). The walk leaves the dataset past its last
        // record.
        QStringList out;
        for (int i = 0; i < ds.FieldCount(); ++i) {
            const Field& f = ds.FieldAt(i);
            out << QStringLiteral("field %1 %2 %3").arg(f.FieldName()).arg(int(f.DataType())).arg(f.Size());
        }
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList row;
            for (int i = 0; i < ds.FieldCount(); ++i) {
                const QVariant v = ds.FieldAt(i).Value();
                // Type name, null flag, text: 9000000000 gives "qlonglong:0:9000000000". The flag
                // tells NULL from an empty string, which read the same as text, and hex keeps
                // bytes such as 00 ff 10 visible as "00ff10".
                row << QStringLiteral("%1:%2:%3")
                           .arg(QString::fromLatin1(v.metaType().name()))
                           .arg(v.isNull() ? 1 : 0)
                           .arg(v.metaType().id() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex())
                                                                         : v.toString());
            }
            out << row.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char('\n')).toStdString();
    }

    // When ok is false, rows stays empty, so rows of two results mean something only after ok has
    // been checked on both.
    struct Opened {
        bool ok = false;
        QString error;
        std::string rows;
    };
    Opened open(bool direct, const QString& sql, const QVariantMap& params = {})
    {
        // Set before the dataset exists, and left that way on return.
        SqlDataSet::SetFileReadsDirect(direct);
        SqlDataSet ds(db, sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            ds.SetParam(it.key(), it.value());
        Opened result;
        result.ok = ds.Open();
        result.error = ds.LastError();
        if (result.ok)
            result.rows = contents(ds);
        return result;
    }

    // Declared before db and so destroyed after it: the directory holding the file goes last.
    QTemporaryDir dir;
    QSqlDatabase db;
};

TEST_F(FileReadsTest, FieldsAndValuesAsThroughTheDriver)
{
    // UNUSED has no placeholder in any of the statements, and the placeholder :MISSING has no
    // value here. Neither may keep a dataset from opening. NONE is a value that is itself null.
    const QVariantMap params {
        { QStringLiteral("MIN"), 0 },
        { QStringLiteral("CODE"), QStringLiteral("abc") },
        { QStringLiteral("SINCE"), QDateTime(QDate(2024, 1, 1), QTime(0, 0)) },
        { QStringLiteral("ON"), true },
        { QStringLiteral("NONE"), QVariant() },
        { QStringLiteral("UNUSED"), 5 },
    };
    // With MIN 0 the test :MIN = 0 holds for every row, so the filtered statement drops only row
    // 1, whose code is 'abc'. In the last one the quoted ':MIN' is plain text, while the bare :MIN
    // + 1 selects id 1.
    const struct {
        const char* sql;
        bool withParams;
    } cases[] = {
        { "SELECT * FROM kinds ORDER BY id", false },
        { "SELECT * FROM kinds WHERE id < 0", false }, // no rows: types from the declarations only
        { "SELECT k.id, k.code AS c, r.label, k.n + 1, k.d * 2 AS twice, NULL AS nil, 'x' || k.code,"
          " CAST(k.d AS INTEGER) AS i, k.made AS m, k.\"odd name\", upper(\"code\"), r.id"
          " FROM kinds k LEFT JOIN refs r ON r.kind_id = k.id ORDER BY k.id, r.id",
            false },
        { "SELECT kind_id, COUNT(*) AS n, MAX(label), AVG(id), SUM(id) * 1.5 FROM refs GROUP BY kind_id"
          " ORDER BY kind_id",
            false },
        { "SELECT * FROM (SELECT id AS key, code, made FROM kinds) AS inner_rows ORDER BY key DESC", false },
        // An untyped expression whose first value is NULL, later ones of other kinds.
        { "SELECT CASE id WHEN 1 THEN NULL WHEN 2 THEN 3 ELSE 'text' END AS mixed, NULL AS z FROM kinds"
          " ORDER BY id",
            false },
        { "SELECT * FROM kinds WHERE (n >= :MIN OR n IS NULL) AND (code <> :CODE OR code IS NULL)"
          " AND (made >= :SINCE OR :MIN = 0) ORDER BY id",
            true },
        { "SELECT :MIN AS m, :MIN, :CODE || '!', :SINCE AS s, :ON AS o, :NONE AS n, :MISSING AS x", true },
        { "SELECT id, ':MIN' AS quoted FROM kinds WHERE id = :MIN + 1", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromUtf8(c.sql);
        const QVariantMap values = c.withParams ? params : QVariantMap();
        // Both openings must succeed before the rows are compared, since two failures would leave
        // two equal, empty texts.
        const Opened driver = open(false, sql, values);
        const Opened direct = open(true, sql, values);
        ASSERT_TRUE(driver.ok) << driver.error.toStdString();
        ASSERT_TRUE(direct.ok) << direct.error.toStdString();
        EXPECT_EQ(direct.rows, driver.rows);
    }

    // What the whole table gives, so the comparison covers every kind of field.
    const Opened all = open(true, QStringLiteral("SELECT * FROM kinds ORDER BY id"));
    // Name, type number and size, in the form contents() writes. Only VARCHAR(8) brings a size;
    // NUMERIC(10,2) is a Float of size 0, and DATE and TIMESTAMP both become DateTime.
    const QStringList fields {
        QStringLiteral("field id %1 0").arg(int(FieldType::Integer)),
        QStringLiteral("field n %1 0").arg(int(FieldType::Integer)),
        QStringLiteral("field flag %1 0").arg(int(FieldType::Boolean)),
        QStringLiteral("field b %1 0").arg(int(FieldType::Boolean)),
        QStringLiteral("field d %1 0").arg(int(FieldType::Float)),
        QStringLiteral("field r %1 0").arg(int(FieldType::Float)),
        QStringLiteral("field f %1 0").arg(int(FieldType::Float)),
        QStringLiteral("field amount %1 0").arg(int(FieldType::Float)),
        QStringLiteral("field code %1 8").arg(int(FieldType::Text)),
        QStringLiteral("field notes %1 0").arg(int(FieldType::Memo)),
        QStringLiteral("field made %1 0").arg(int(FieldType::DateTime)),
        QStringLiteral("field day %1 0").arg(int(FieldType::DateTime)),
        QStringLiteral("field ts %1 0").arg(int(FieldType::DateTime)),
        QStringLiteral("field data %1 0").arg(int(FieldType::Blob)),
        QStringLiteral("field untyped %1 0").arg(int(FieldType::Integer)), // from the first row's value
        QStringLiteral("field big %1 0").arg(int(FieldType::Integer)),
        QStringLiteral("field odd name %1 0").arg(int(FieldType::Integer)),
    };
    const QStringList lines = QString::fromStdString(all.rows).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.mid(0, fields.size()).join(QLatin1Char('\n')).toStdString(),
        fields.join(QLatin1Char('\n')).toStdString());
    // 17 field lines and 4 rows make 21. Being an ASSERT, it also guards the index used next.
    ASSERT_EQ(lines.size(), fields.size() + 4);
    // The value exceeds 32 bits, so it has to arrive as a 64-bit integer although the field type
    // is the same Integer as n.
    EXPECT_TRUE(lines.at(fields.size()).contains(QStringLiteral("qlonglong:0:9000000000")))
        << lines.at(fields.size()).toStdString();
}

TEST_F(FileReadsTest, FailuresAsThroughTheDriver)
{
    // The last statement prepares and yields ids 1 and 2, then abs() of the smallest 64-bit
    // integer overflows in SQLite. Open() must report such a late error too, not return the rows
    // read so far.
    for (const char* sql : {
             "SELECT * FROM missing",
             "SELECT id FROM kinds; SELECT id FROM refs",
             "SELEC id FROM kinds",
             "SELECT :MIN AS unbound, id FROM kinds", // placeholders without values
             // Fails on the third row, after two were read.
             "SELECT CASE WHEN id > 2 THEN abs(-9223372036854775807 - 1) ELSE id END FROM kinds ORDER BY id",
         }) {
        SCOPED_TRACE(sql);
        const Opened driver = open(false, QString::fromUtf8(sql));
        const Opened direct = open(true, QString::fromUtf8(sql));
        EXPECT_FALSE(driver.ok);
        EXPECT_FALSE(direct.ok);
        // Equality alone would also hold for two empty messages.
        EXPECT_FALSE(direct.error.isEmpty());
        EXPECT_EQ(direct.error, driver.error);
    }
    // A trailing separator alone is no second statement.
    EXPECT_TRUE(open(true, QStringLiteral("SELECT id FROM kinds;  ")).ok);
}

TEST_F(FileReadsTest, RefreshRecordReadsTheRowAsAnOpening)
{
    // Both passes use the same database, so each has to leave row 3 ready for the next.
    for (const bool direct : { false, true }) {
        SCOPED_TRACE(direct ? "direct" : "driver");
        SqlDataSet::SetFileReadsDirect(direct);
        // Joined on the primary key of refs, so a kind appears at most once and its id names a
        // single row. Row 4 has no partner and row 3 has one with a NULL label.
        SqlDataSet ds(db, QStringLiteral("SELECT k.*, r.label FROM kinds k LEFT JOIN refs r ON r.id = k.id"
                                         " WHERE k.id >= :MIN ORDER BY k.id"));
        ds.SetParam(QStringLiteral("MIN"), 1);
        ds.SetKeyField(QStringLiteral("id"));
        ASSERT_TRUE(ds.Open()) << ds.LastError().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE kinds SET n = 77, made = '2025-05-06 07:08:09', code = NULL"
                                          " WHERE id = 3")));
        // The update went through a separate query, so the dataset learns of it only by this call.
        ASSERT_TRUE(ds.RefreshRecord(3)) << ds.LastError().toStdString();
        const std::string refreshed = contents(ds);
        EXPECT_NE(refreshed.find("int:0:77"), std::string::npos);
        // Takes over just the SQL text, hence MIN is set again. Comparing the whole contents also
        // shows that the refresh left the other rows and the field list alone.
        SqlDataSet fresh(db, ds.Sql());
        fresh.SetParam(QStringLiteral("MIN"), 1);
        ASSERT_TRUE(fresh.Open());
        EXPECT_EQ(refreshed, contents(fresh));
        // Gives row 3 values other than 77, the new date and NULL, so the second pass again has a
        // change to pick up.
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE kinds SET n = 5, made = 'not a date', code = 42 WHERE id = 3")));
    }
}

} // namespace
