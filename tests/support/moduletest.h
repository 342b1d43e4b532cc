#pragma once
// A database of either dialect with the program's schema, the settings of a
// test and the database module's connection helpers: what the fixtures of
// the suites that work through the database module share.

#include "database/database.h"
#include "database/schemascripts.h"
#include "pgdialecttest.h"
#include "shell/settings.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>
#include <optional>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace vorlix::test
{

class ModuleTest : public DialectTest
{
protected:
    // A fresh database with the schema in `where`, the settings stored beside it.
    void SetUp() override
    {
        DialectTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        where = freshDatabase();
        {
            QSqlDatabase db = openDatabase(where);
            QString error;
            Transaction transaction(db);
            ASSERT_TRUE(RunScriptItem(db, SchemaScripts(dialect()).front(), &error)) << error.toStdString();
            ASSERT_TRUE(transaction.Commit());
        }
        settings.StorePath = m_dir.filePath(QStringLiteral("settings.ini"));
        settings.LoadFromRegistry();
    }

    void TearDown() override
    {
        module.reset();
        DialectTest::TearDown();
    }

    // Connects a module to `where` as the program does, without a session.
    bool openConnection(TDataProt& m) const
    {
        const bool server = dialect() == Dialect::Server;
        return m.OpenConnection(
            server ? 1 : 0, server ? where.host : where.file, where.database, where.user, {});
    }

    // Runs SQL on the module's connection; the new id for an INSERT ... RETURNING id.
    QVariant sql(const QString& text, const QVariantMap& params = {})
    {
        QString error;
        if (text.contains(QLatin1String("RETURNING"))) {
            const auto v = SelectValue(module->Connection(), text, params, &error);
            EXPECT_TRUE(v.has_value()) << text.toStdString() << ": " << error.toStdString();
            return v.value_or(QVariant());
        }
        EXPECT_TRUE(ExecSql(module->Connection(), text, params, &error))
            << text.toStdString() << ": " << error.toStdString();
        return {};
    }

    // The first value of a query as text, "<none>" without a row.
    QString one(const QString& text, const QVariantMap& params = {})
    {
        const auto v = SelectValue(module->Connection(), text, params);
        return v ? valueText(*v) : QStringLiteral("<none>");
    }

    // Rows of a query, each as its values joined by "|".
    QStringList rows(const QString& text, const QVariantMap& params = {})
    {
        QStringList out;
        QSqlQuery q(module->Connection());
        EXPECT_TRUE(q.prepare(text)) << text.toStdString();
        BindValues(q, dialect(), params);
        EXPECT_TRUE(q.exec()) << text.toStdString() << ": " << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << valueText(q.value(i));
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    // Every row of the tables as "table:values", by id: to compare whole states.
    QStringList tableRows(const QStringList& tables)
    {
        QStringList out;
        for (const QString& table : tables)
            for (const QString& row : rows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)))
                out << table + QLatin1Char(':') + row;
        return out;
    }

    // How one() and rows() write NULL; unset: as the value converts to text.
    std::optional<QString> nullText;

    TestDatabase where;
    TSettings settings;
    std::unique_ptr<TDataProt> module;

private:
    QString valueText(const QVariant& v) const { return v.isNull() && nullText ? *nullText : v.toString(); }
};

} // namespace vorlix::test
