/*
 * Gives tests a module that is already open on a fresh database with its schema, plus short
 * helpers for SQL on the module's own connection. SetUp creates the module, opens it and only then
 * copies its connection into db, which exec, value and addProtocol use.
 */
#pragma once
// A module connected to a database holding the current schema, on both dialects.

#include "databasetestsupport.h"

namespace vorlix::test
{

class OpenModuleTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        module = makeModule();
        ASSERT_TRUE(open(*module, databaseAt743()));
        ASSERT_TRUE(module->CreateSchemaIfEmpty(connectionType()));
        db = module->Connection();
    }

    void exec(const QString& sql, const QVariantMap& params = {})
    {
        QString error;
        // The fatal assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(ExecSql(db, sql, params, &error)) << error.toStdString() << "\n" << sql.toStdString();
    }
    QString value(const QString& sql) { return one(db, sql); }
    // A protocol row; its id.
    int addProtocol(const QString& number, const QDateTime& printDate, const QString& extraColumns = {},
        const QString& extraValues = {})
    {
        // Both extra texts are pasted in directly, so each must begin with a comma, such as ",
        // printed" with ", 1".
        exec(QStringLiteral("INSERT INTO prot (number_text, print_date%1) VALUES (:N, :D%2)")
                 .arg(extraColumns, extraValues),
            { { QStringLiteral("N"), number }, { QStringLiteral("D"), printDate } });
        return value(QStringLiteral("SELECT MAX(id) FROM prot")).toInt();
    }

    ScriptedPrompt prompt;
    std::unique_ptr<TDataProt> module;
    QSqlDatabase db;
};

} // namespace vorlix::test
