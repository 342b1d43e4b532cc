// Statements with integer values run as one plain statement on the server:
// the written-out form, the statements left to the prepared form, and the
// same rows either way on both dialects.

#include "base/dataset/sqlexec.h"

#include "pgdialecttest.h"

#include <QSqlField>
#include <QSqlQuery>

using namespace vorlix;

namespace
{

// The values are written into the text of the statement, so the scan must know where a name is
// really a placeholder. Inside quotes and line comments it is left as it stands.
TEST(WithIntegerValues, WritesIntegersAsQuotedNumeralsOutsideQuotesAndComments)
{
    // The three values have different integer types: int, 64-bit and unsigned. The second does not
    // fit into 32 bits, so it would change if it were narrowed on the way.
    const QVariantMap params { { QStringLiteral("A"), 5 }, { QStringLiteral("B"), qlonglong(-9000000000) },
        { QStringLiteral("u"), 7u } };
    struct Case {
        const char* sql;
        const char* expected;
    };
    // A doubled quote does not end a quoted part, so the :B after it's stays text and the :A after
    // the closing quote is replaced. The two colons of a cast do not start a name, which is why
    // x::int is kept. :C has no value in params and does no harm, as it stands in a comment that
    // ends with the line.
    const Case cases[] = {
        { "SELECT * FROM t WHERE a = :A AND b = :B", "SELECT * FROM t WHERE a = '5' AND b = '-9000000000'" },
        { "SELECT * FROM t WHERE a IN (:A, :A, :u)", "SELECT * FROM t WHERE a IN ('5', '5', '7')" },
        { "SELECT ':A', 'it''s :B' FROM t WHERE id=:A", "SELECT ':A', 'it''s :B' FROM t WHERE id='5'" },
        { R"(SELECT "odd:A""name" FROM t WHERE id = :A)", R"(SELECT "odd:A""name" FROM t WHERE id = '5')" },
        { "SELECT :A::text, x::int FROM t", "SELECT '5'::text, x::int FROM t" },
        { "SELECT a -- :C is not a value\nFROM t WHERE a = :A",
            "SELECT a -- :C is not a value\nFROM t WHERE a = '5'" },
        { "SELECT 1", "SELECT 1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto written = WithIntegerValues(QString::fromUtf8(c.sql), params);
        // A statement without placeholders also counts as written out and comes back unchanged. An
        // empty optional is kept for statements that must go the prepared way.
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(*written, QString::fromUtf8(c.expected));
    }
}

TEST(WithIntegerValues, LeavesEverythingElseToThePreparedForm)
{
    // S holds the text "1", which looks like a numeral, and N is a NULL of integer type. The
    // value's own type and its being set decide, not what it could be converted to.
    const QVariantMap params { { QStringLiteral("A"), 5 }, { QStringLiteral("S"), QStringLiteral("1") },
        { QStringLiteral("D"), 1.5 }, { QStringLiteral("N"), QVariant(QMetaType::fromType<int>()) },
        { QStringLiteral("F"), false } };
    // One doubtful part is enough to decline the whole statement, even where :A alone could be
    // replaced. Backslash escapes, dollar quotes and block comments have their own rules for where
    // they end, so they are not scanned but left to the prepared form.
    const char* const cases[] = {
        "SELECT * FROM t WHERE a = :S", // text
        "SELECT * FROM t WHERE a = :D", // not an integer
        "SELECT * FROM t WHERE a = :N", // NULL
        "SELECT * FROM t WHERE a = :F", // boolean
        "SELECT * FROM t WHERE a = :Missing",
        "SELECT * FROM t WHERE a = :a", // names are matched as written
        "SELECT * FROM t WHERE a = ? AND b = :A",
        "SELECT E'\\'' FROM t WHERE a = :A",
        "SELECT $$:A$$ FROM t WHERE a = :A",
        "SELECT /* :A */ a FROM t WHERE a = :A",
        "SELECT 'unterminated :A",
    };
    for (const char* sql : cases)
        EXPECT_FALSE(WithIntegerValues(QString::fromUtf8(sql), params).has_value()) << sql;
}

// The empty class gives these tests a suite of their own, which the macro below runs once for each
// dialect.
class ExecWithValuesTest : public test::DialectTest
{
};

// The quoted numerals take their types from the context as bound values do:
// against integer and text columns, as inserted values, in expressions.
TEST_P(ExecWithValuesTest, FindsAndWritesTheSameRowsAsBoundValues)
{
    if (IsSkipped())
        return;
    QSqlDatabase db = openDatabase();
    QString error;
    // PostgreSQL has no type named DOUBLE, so the column type is chosen by the dialect.
    ASSERT_TRUE(ExecSql(db,
        QStringLiteral("CREATE TABLE t (n INTEGER, label VARCHAR(8), price %1)")
            .arg(dialect() == Dialect::File ? QStringLiteral("DOUBLE") : QStringLiteral("DOUBLE PRECISION")),
        {}, &error))
        << error.toStdString();
    // One name fills an integer, a text and a floating point column. The numeral must fit each of
    // them, so the row reads 7, '7' and 7.
    ASSERT_TRUE(ExecSql(db, QStringLiteral("INSERT INTO t (n, label, price) VALUES (:N, :N, :N)"),
        { { QStringLiteral("N"), 7 } }, &error))
        << error.toStdString();
    // A text and a fraction are among the values here, and WithIntegerValues declines both kinds.
    // This row is there to differ from the first in each column.
    ASSERT_TRUE(ExecSql(db, QStringLiteral("INSERT INTO t (n, label, price) VALUES (:N, :L, :P)"),
        { { QStringLiteral("N"), 8 }, { QStringLiteral("L"), QStringLiteral("x") },
            { QStringLiteral("P"), 2.5 } },
        &error))
        << error.toStdString();
    struct Case {
        const char* sql;
        QVariantMap params;
        QStringList rows;
    };
    // The second case compares a text column with an integer value, which PostgreSQL would refuse
    // for a bare numeral 7 but takes for a quoted one. The third finds both rows, as 7 and 2.5 are
    // above 2. The last has a text value, so it goes through the prepared form and must behave the
    // same.
    const Case cases[] = {
        { "SELECT n, label, price FROM t WHERE n = :N", { { "N", 7 } }, { "7|7|7" } },
        { "SELECT n FROM t WHERE label = :N", { { "N", 7 } }, { "7" } },
        { "SELECT n FROM t WHERE price > :N", { { "N", 2 } }, { "7", "8" } },
        { "SELECT n + :N FROM t WHERE n >= :M ORDER BY n", { { "N", 1 }, { "M", 7 } }, { "8", "9" } },
        { "SELECT n FROM t WHERE label = :L", { { "L", "x" } }, { "8" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        QSqlQuery q(db);
        // Forward-only mode has to be set before the query is executed to have an effect on its
        // result.
        q.setForwardOnly(true);
        ASSERT_TRUE(ExecWithValues(q, dialect(), QString::fromUtf8(c.sql), c.params))
            << q.lastError().text().toStdString();
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            // Each cell goes through a double, so that integer 7, text '7' and floating point 7
            // all print as "7" and both dialects can share the expected rows. The case that looks
            // for label 'x' selects only n, since a text that is no number would print as 0.
            for (int i = 0; i < q.record().count(); ++i)
                cells << QString::number(q.value(i).toDouble());
            rows << cells.join(QLatin1Char('|'));
        }
        EXPECT_EQ(rows, c.rows);
    }
}

VORLIX_ON_BOTH_DIALECTS(ExecWithValuesTest);

} // namespace

namespace
{

// Each value as the driver's forward-only query reads it, by its type, its
// text and its time spec (a date's instant alone would hide a shifted zone).
QString described(const QVariant& v)
{
    // Two values count as the same only if these descriptions match, so whatever could differ must
    // end up in the text.
    QString text;
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: {
        // The time spec is added after an @. Two dates with the same clock time, one local and one
        // UTC, would otherwise look alike.
        const QDateTime t = v.toDateTime();
        text = t.toString(Qt::ISODateWithMs) + QLatin1Char('@') + QString::number(int(t.timeSpec()));
        break;
    }
    case QMetaType::Double:
        // Seventeen significant digits are enough to tell any two different doubles apart.
        text = QString::number(v.toDouble(), 'g', 17);
        break;
    case QMetaType::QByteArray:
        // Hex digits show zero bytes and bytes that are no letters, which a plain text could lose.
        text = QString::fromLatin1(v.toByteArray().toHex());
        break;
    default:
        text = v.toString();
        break;
    }
    // The type name and the null mark come first, so a NULL integer differs from 0 and a NULL text
    // from an empty one.
    return QString::fromLatin1(v.metaType().name()) + (v.isNull() ? QStringLiteral(" null ") : QStringLiteral(" "))
        + text;
}

class ServerTableTest : public test::DialectTest
{
};

// Every column type of the schema and then some, with NULLs, odd numbers and
// Polish letters: read in one trip, they are what the driver reads.
TEST_P(ServerTableTest, ReadsEveryTypeAsTheDriverDoes)
{
    if (IsSkipped())
        return;
    QSqlDatabase db = openDatabase();
    // On the file database neither call does anything: the single one reports that it did not run,
    // and the pipeline returns no results. A caller has to check for this and take another way.
    if (dialect() == Dialect::File) {
        EXPECT_FALSE(ExecServerParams(db, QStringLiteral("SELECT 1"), {}).ran);
        EXPECT_TRUE(ExecServerPipeline(db, { { QStringLiteral("SELECT 1"), {} } }).empty());
        return;
    }
    QString error;
    ASSERT_TRUE(ExecSql(db,
        QStringLiteral("CREATE TABLE t (id INTEGER, s SMALLINT, b BIGINT, d DOUBLE PRECISION, n NUMERIC(8,3),"
                       " f BOOLEAN, v VARCHAR(20), x TEXT, ts TIMESTAMP(0), tz TIMESTAMP WITH TIME ZONE, dt DATE,"
                       " tm TIME, by BYTEA)"),
        {}, &error))
        << error.toStdString();
    // The rows hold values at the edges: the largest SMALLINT, NaN and both infinities, empty
    // texts and an empty blob next to NULLs. The time 02:30 on 29 March 2026 does not exist in
    // Central European local time, where the clock jumps from 02:00 to 03:00, so a conversion
    // through local time could shift it.
    ASSERT_TRUE(ExecSql(db,
        QStringLiteral(
            "INSERT INTO t VALUES (1, -3, 9000000000, 0.1, 12.5, true, 'Zażółć \"gęślą\"', 'it''s\\n', "
            "'2026-12-18 10:20:30', '2026-06-01 08:00:00+02', '2026-02-28', '23:59:58', '\\x00ff41'),"
            " (2, 0, -9000000000, 'NaN', -0.001, false, '', 'ĄĘŁŃÓŚŹŻ', '1999-01-01 00:00:00', "
            "'2026-01-01 00:00:00+00', '1900-01-01', '00:00:00', ''),"
            " (3, NULL, NULL, 'Infinity', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            " (4, 32767, 0, '-Infinity', 0, NULL, 'x', '', NULL, NULL, NULL, NULL, NULL),"
            " (5, 1, 1, 1e300, 99999.999, true, 'y', 'z', '2026-03-29 02:30:00', NULL, NULL, NULL, NULL)"),
        {}, &error))
        << error.toStdString();
    // The two added columns are computed, so they belong to no table and have no declared length.
    // The order by id is needed because the results are compared cell by cell.
    const QString sql = QStringLiteral("SELECT *, count(*) OVER () AS c, id * 1.5 AS e FROM t ORDER BY id");
    QSqlRecord expected;
    QStringList driver;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        // The record is copied out because the query ends with this block, before the same
        // statement is run the direct way.
        expected = q.record();
        while (q.next())
            for (int c = 0; c < expected.count(); ++c)
                driver << described(q.value(c));
    }

    // The result has two flags. ran tells whether the statement was sent this way at all, ok
    // whether the server accepted it, so error and table mean something only once ran is true.
    const ServerResult r = ExecServerParams(db, sql, {});
    ASSERT_TRUE(r.ran);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QSqlRecord got = r.table->Record();
    ASSERT_EQ(got.count(), expected.count());
    // Names and types alone are not enough. Code that reads lengths or precision from the record
    // must get the same numbers, such as those of VARCHAR(20) and NUMERIC(8,3).
    for (int c = 0; c < got.count(); ++c) {
        SCOPED_TRACE(expected.fieldName(c).toStdString());
        EXPECT_EQ(got.fieldName(c), expected.fieldName(c));
        EXPECT_EQ(got.field(c).metaType(), expected.field(c).metaType());
        EXPECT_EQ(got.field(c).typeID(), expected.field(c).typeID());
        EXPECT_EQ(got.field(c).length(), expected.field(c).length());
        EXPECT_EQ(got.field(c).precision(), expected.field(c).precision());
    }
    // The cells are listed row by row, as they were for the driver: 5 rows of 15 columns give 75
    // entries. Comparing descriptions also lets the NaN match, since a NaN is never equal to
    // itself as a number.
    QStringList direct;
    for (int row = 0; row < r.table->RowCount(); ++row)
        for (int c = 0; c < r.table->ColumnCount(); ++c)
            direct << described(r.table->Value(row, c));
    EXPECT_EQ(direct, driver);
}

// Statements sent together come back in order; after a failure the rest do
// not run, nothing of them stays, and the connection goes on as before.
TEST_P(ServerTableTest, PipelineAnswersInOrderAndStopsAtAFailure)
{
    if (IsSkipped() || dialect() == Dialect::File)
        return;
    QSqlDatabase db = openDatabase();
    QString error;
    ASSERT_TRUE(ExecSql(db, QStringLiteral("CREATE TABLE t (n INTEGER PRIMARY KEY)"), {}, &error))
        << error.toStdString();
    // Placeholders are in the server's own form, $1, and filled by position. The cast in the first
    // statement makes its value an integer, while the second relies on || to make its value a
    // text.
    const auto fine = ExecServerPipeline(db,
        { { QStringLiteral("SELECT $1::int + 1"), { 41 } }, { QStringLiteral("SELECT 'ż' || $1"), { QStringLiteral("ą") } } });
    ASSERT_EQ(fine.size(), 2u);
    EXPECT_TRUE(fine[0].ok && fine[1].ok);
    EXPECT_EQ(fine[0].table->Value(0, 0), QVariant(42));
    EXPECT_EQ(fine[1].table->Value(0, 0), QVariant(QStringLiteral("żą")));

    // The second statement repeats key 1 and is refused. The third would succeed by itself, so its
    // failure shows that nothing is run after an error.
    const auto failed = ExecServerPipeline(db,
        { { QStringLiteral("INSERT INTO t VALUES ($1)"), { 1 } }, { QStringLiteral("INSERT INTO t VALUES ($1)"), { 1 } },
            { QStringLiteral("INSERT INTO t VALUES ($1)"), { 2 } } });
    // There is still one result for each statement sent, so a caller can match them by index even
    // when some were not run.
    ASSERT_EQ(failed.size(), 3u);
    // ok speaks of the statement itself, not of whether its row is kept: this insert succeeded and
    // is undone all the same.
    EXPECT_TRUE(failed[0].ok);
    EXPECT_FALSE(failed[1].ok);
    EXPECT_FALSE(failed[1].error.isEmpty());
    EXPECT_FALSE(failed[2].ok);
    // One implicit transaction: the first insert went with the failure.
    EXPECT_EQ(SelectValue(db, QStringLiteral("SELECT COUNT(*) FROM t"))->toInt(), 0);
    // A pipeline or a failed transaction left open on the connection would make this plain insert
    // fail.
    EXPECT_TRUE(ExecSql(db, QStringLiteral("INSERT INTO t VALUES (:n)"), { { QStringLiteral("n"), 3 } }, &error))
        << error.toStdString();
}

VORLIX_ON_BOTH_DIALECTS(ServerTableTest);

} // namespace
