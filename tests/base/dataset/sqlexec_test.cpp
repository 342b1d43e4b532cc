// Statements with integer values run as one plain statement on the server:
// the written-out form, the statements left to the prepared form, and the
// same rows either way on both dialects.

#include "base/dataset/sqlexec.h"

#include "pgdialecttest.h"

#include <QSqlQuery>

using namespace vorlix;

namespace
{

TEST(WithIntegerValues, WritesIntegersAsQuotedNumeralsOutsideQuotesAndComments)
{
    const QVariantMap params { { QStringLiteral("A"), 5 }, { QStringLiteral("B"), qlonglong(-9000000000) },
        { QStringLiteral("u"), 7u } };
    struct Case {
        const char* sql;
        const char* expected;
    };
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
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(*written, QString::fromUtf8(c.expected));
    }
}

TEST(WithIntegerValues, LeavesEverythingElseToThePreparedForm)
{
    const QVariantMap params { { QStringLiteral("A"), 5 }, { QStringLiteral("S"), QStringLiteral("1") },
        { QStringLiteral("D"), 1.5 }, { QStringLiteral("N"), QVariant(QMetaType::fromType<int>()) },
        { QStringLiteral("F"), false } };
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
    ASSERT_TRUE(ExecSql(db,
        QStringLiteral("CREATE TABLE t (n INTEGER, label VARCHAR(8), price %1)")
            .arg(dialect() == Dialect::File ? QStringLiteral("DOUBLE") : QStringLiteral("DOUBLE PRECISION")),
        {}, &error))
        << error.toStdString();
    ASSERT_TRUE(ExecSql(db, QStringLiteral("INSERT INTO t (n, label, price) VALUES (:N, :N, :N)"),
        { { QStringLiteral("N"), 7 } }, &error))
        << error.toStdString();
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
        q.setForwardOnly(true);
        ASSERT_TRUE(ExecWithValues(q, dialect(), QString::fromUtf8(c.sql), c.params))
            << q.lastError().text().toStdString();
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << QString::number(q.value(i).toDouble());
            rows << cells.join(QLatin1Char('|'));
        }
        EXPECT_EQ(rows, c.rows);
    }
}

VORLIX_ON_BOTH_DIALECTS(ExecWithValuesTest);

} // namespace
