#pragma once
// Fixtures the database module's tests share.

#include "database/database.h"
#include "filechecksum.h"
#include "pgdialecttest.h"
#include "scriptedprompt.h"
#include "shell/settings.h"

#include <QSqlQuery>

#include <deque>

namespace vorlix::test
{

// A database dialog whose answers (and checks) the test queues.
class QueuedDialog : public DBOpenDialog
{
public:
    using Step = std::function<DBOpenChoice(const DBOpenChoice& shown)>;
    std::deque<Step> steps;
    DBOpenChoice Execute(const DBOpenChoice& shown) override
    {
        if (steps.empty()) {
            ADD_FAILURE() << "database dialog shown once too often";
            DBOpenChoice closed = shown;
            closed.result = DBOpenChoice::Closed;
            return closed;
        }
        Step step = std::move(steps.front());
        steps.pop_front();
        return step(shown);
    }
};

// The first value of a query, or the error in angle brackets.
inline QString one(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<%1>").arg(q.lastError().text());
    return q.value(0).toString();
}

class DatabaseTest : public DialectTest
{
protected:
    // A module whose dialog answers from `dialog`.
    std::unique_ptr<TDataProt> makeModule()
    {
        auto module = std::make_unique<TDataProt>(settings);
        auto queued = std::make_unique<QueuedDialog>();
        dialog = queued.get();
        module->SetOpenDialog(std::move(queued));
        return module;
    }
    int connectionType() const { return dialect() == Dialect::Server ? 1 : 0; }
    // Points the settings' stored connection at a database.
    void storeConnection(const TestDatabase& where)
    {
        settings.LastConnectionType = connectionType();
        settings.DataFile = where.file;
        settings.SQLAddress = where.host;
        settings.SQLDatabase = where.database;
        settings.SQLUser = where.user;
        settings.SQLPassword.clear();
    }
    bool open(TDataProt& module, const TestDatabase& where)
    {
        return module.OpenConnection(connectionType(), connectionType() ? where.host : where.file,
            where.database, where.user, QString());
    }
    // A database holding the new schema (version 743), made without the module.
    TestDatabase databaseAt743()
    {
        const TestDatabase where = freshDatabase();
        QSqlDatabase db = openDatabase(where);
        QString error;
        {
            Transaction transaction(db);
            EXPECT_TRUE(RunScriptItem(db, SchemaScripts(dialect()).front(), &error)) << error.toStdString();
            EXPECT_TRUE(transaction.Commit());
        }
        db.close();
        return where;
    }

    TSettings settings;
    QueuedDialog* dialog = nullptr;
};

} // namespace vorlix::test
