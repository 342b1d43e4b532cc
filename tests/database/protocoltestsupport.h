/*
 * Gives each protocol test an open module on a database that already has the schema, and helpers
 * that plant and read rows by plain SQL. The setup opens the module first and then takes over its
 * connection, which the SQL helpers share, so they see the same database as the module under test.
 * The teardown lets go of that connection before the module. A test that needs a competing writer
 * asks for a second connection.
 */
#pragma once
// A database module on a fresh database with the schema, and seeding of protocols.

#include "databasetestsupport.h"

namespace vorlix::test
{

class ProtocolTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or a fatal failure in the base only leaves the base's own SetUp, so it has to be
        // checked here before a module is opened.
        if (IsSkipped() || HasFailure())
            return;
        settings.ProtNoFormat = QStringLiteral("#/rrrr");
        module = makeModule();
        ASSERT_TRUE(open(*module, databaseAt743()));
        ASSERT_TRUE(module->CreateSchemaIfEmpty(connectionType()));
        db = module->Connection();
    }
    void TearDown() override
    {
        // The handle shares the module's connection. Qt reports a connection as still in use when
        // it is removed while a handle remains, so this one goes first.
        db = QSqlDatabase();
        module.reset();
        DatabaseTest::TearDown();
    }
    void exec(const QString& sql, const QVariantMap& params = {})
    {
        QString error;
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(ExecSql(db, sql, params, &error)) << error.toStdString() << "\n" << sql.toStdString();
    }
    QString value(const QString& sql, const QVariantMap& params = {})
    {
        QString error;
        const auto v = SelectValue(db, sql, params, &error);
        // An error, a missing row and NULL each give a text of their own, so a failed comparison
        // shows which it was.
        if (!error.isEmpty())
            return QStringLiteral("<%1>").arg(error);
        return !v ? QStringLiteral("<no row>") : v->isNull() ? QStringLiteral("NULL") : v->toString();
    }
    // A connection of its own to the module's database, as another copy of the program has.
    QSqlDatabase secondConnection()
    {
        TestDatabase where;
        where.dialect = dialect();
        if (dialect() == Dialect::File)
            where.file = db.databaseName();
        else
            where.database = db.databaseName();
        return openDatabase(where);
    }
    // Text that is no number, such as the marks for NULL or no row, counts as 0.
    int count(const QString& sql, const QVariantMap& params = {}) { return value(sql, params).toInt(); }
    // A protocol header with the given column values; returns its id.
    int addProtocol(const QVariantMap& values)
    {
        QStringList columns, marks;
        // Names and marks are built in one pass and so stay paired: number_text and print_date
        // give "(number_text,print_date) VALUES (:number_text,:print_date)".
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            columns << it.key();
            marks << QLatin1Char(':') + it.key();
        }
        const auto id = SelectValue(db,
            QStringLiteral("INSERT INTO prot (%1) VALUES (%2) RETURNING id")
                .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values);
        // EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(id.has_value());
        return id ? id->toInt() : -1;
    }
    // A trigger that makes every statement of that kind on the table fail.
    void failOn(const QString& event, const QString& table)
    {
        // The names are fixed, so a test can call this once. The trigger fires per row: a
        // statement that touches no row still succeeds.
        if (dialect() == Dialect::File) {
            exec(QStringLiteral(
                "CREATE TRIGGER injected BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'injected');"
                " END")
                     .arg(event, table));
        } else {
            exec(QStringLiteral("CREATE FUNCTION injected() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION"
                                " 'injected'; END $$ LANGUAGE plpgsql"));
            exec(QStringLiteral("CREATE TRIGGER injected BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION"
                                " injected()")
                     .arg(event, table));
        }
    }

    ScriptedPrompt prompt;
    std::unique_ptr<TDataProt> module;
    QSqlDatabase db;
};

inline QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

} // namespace vorlix::test
