// What keeps a save from losing or overwriting work: another session's
// save in between, a full disk, a server that stops answering or drops
// the connection, and a new protocol that is stored whole or not at all.

#include "database/savefailure.h"
#include "protocol/newprotocol.h"
#include "pgserver.h"
#include "protocoltest.h"
#include "shell/sessions.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <atomic>
#include <csignal>
#include <thread>

namespace vorlix::test
{

namespace
{

    class SaveSafetyTest : public ProtocolTest
    {
    protected:
        QString storedNotes() { return one("SELECT notes FROM prot WHERE id = :p", { { "p", protId } }); }
        void setNotes(TPData& data, const QString& text)
        {
            ASSERT_TRUE(data.BeginProtocolEdit());
            data.prot_client->FieldByName("notes").SetValue(text);
        }
        // A trigger that refuses what `when` names on a table, in either dialect.
        void refuse(const QString& table, const QString& when, const QString& action = {})
        {
            if (dialect() == Dialect::File) {
                sql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT "
                                   "RAISE(ABORT, 'refused'); END")
                        .arg(table, when));
                return;
            }
            sql(QStringLiteral("CREATE FUNCTION refuse_%1() RETURNS trigger AS $$ BEGIN IF %2 THEN %3; END "
                               "IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                    .arg(table, when,
                        action.isEmpty() ? QStringLiteral("RAISE EXCEPTION 'refused'") : action));
            sql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT OR UPDATE ON %1 FOR EACH ROW EXECUTE "
                               "FUNCTION refuse_%1()")
                    .arg(table));
        }
        void allow(const QString& table)
        {
            sql(QStringLiteral("DROP TRIGGER refuse_%1").arg(table)
                + (dialect() == Dialect::Server ? QStringLiteral(" ON %1").arg(table) : QString()));
        }
        int userId() { return one("SELECT id FROM users WHERE lastname = 'Kowalski'").toInt(); }

        ScriptedPrompt prompt;
    };

    // A full disk is tried on the file, a silent or lost server on the server.
    class FileSaveSafetyTest : public SaveSafetyTest
    {
    };
    class ServerSaveSafetyTest : public SaveSafetyTest
    {
    };

} // namespace

TEST_P(SaveSafetyTest, AfterTheRepairASaveInBetweenIsNeverOverwritten)
{
    auto a = openProtocol();
    ASSERT_TRUE(a);
    setNotes(*a, QStringLiteral("zmiany A"));

    // Without the repair the second session keeps out.
    auto moduleB = connectModule();
    auto b = std::make_unique<TPData>(*moduleB, settings);
    b->ProtId = protId;
    EXPECT_FALSE(b->OpenProtocol(true));
    EXPECT_EQ(b->LockHolder(), module->Sessions->SessionId);

    // The repair names the live session before it frees its lock.
    prompt.expectAsk(QStringLiteral("mogą nadal pracować"), Prompt::Yes);
    EXPECT_EQ(moduleB->Sessions->UnlockAllRecordsAsking(), 1);
    EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("(sesja: %1)").arg(module->Sessions->SessionId)));
    ASSERT_TRUE(b->OpenProtocol(true));
    settings.LoggedUserId = userId();
    setNotes(*b, QStringLiteral("zmiany B"));
    ASSERT_TRUE(b->SaveProtocol());
    settings.LoggedUserId = -1;

    // B still has it open: A is told who holds it.
    prompt.expectNotice(QStringLiteral("Protokół jest edytowany przez użytkownika"));
    EXPECT_FALSE(a->SaveProtocol());
    // B closed it: A is told who saved in between.
    b.reset();
    prompt.expectNotice(QStringLiteral("W międzyczasie protokół zapisał inny użytkownik: Jan Kowalski."));
    EXPECT_FALSE(a->SaveProtocol());
    EXPECT_TRUE(prompt.log().last().startsWith(QStringLiteral("Protokół nie został zapisany, zmiany pozostają")));
    EXPECT_EQ(storedNotes(), QStringLiteral("zmiany B"));
    EXPECT_TRUE(a->HasUnsavedChanges());
    EXPECT_EQ(a->prot_client->FieldByName("notes").AsString(), QStringLiteral("zmiany A"));
    EXPECT_EQ(module->Sessions->CountLocks(ProtocolLockTable, protId), 0) << "the refused save took no lock";
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(SaveSafetyTest, AfterTheRepairALockNobodyUsedIsTakenAgainBySave)
{
    auto a = openProtocol();
    ASSERT_TRUE(a);
    setNotes(*a, QStringLiteral("pierwszy zapis"));
    ASSERT_TRUE(a->SaveProtocol());

    auto moduleB = connectModule();
    // Answered No, the live session keeps its lock.
    prompt.expectAsk(QStringLiteral("mogą nadal pracować"), Prompt::No);
    EXPECT_EQ(moduleB->Sessions->UnlockAllRecordsAsking(), 0);
    EXPECT_EQ(module->Sessions->CountLocks(ProtocolLockTable, protId), 1);
    prompt.expectAsk(QStringLiteral("mogą nadal pracować"), Prompt::Yes);
    EXPECT_EQ(moduleB->Sessions->UnlockAllRecordsAsking(), 1);

    setNotes(*a, QStringLiteral("drugi zapis"));
    EXPECT_TRUE(a->SaveProtocol());
    EXPECT_EQ(storedNotes(), QStringLiteral("drugi zapis"));
    TPData b(*moduleB, settings);
    b.ProtId = protId;
    EXPECT_FALSE(b.OpenProtocol(true)) << "the save took the lock again";
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(SaveSafetyTest, ANewProtocolFromTheListIsWholeOrNotThere)
{
    ASSERT_TRUE(module->protlist_sql->Open());
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    const int first = AddNewListedProtocol(*module, settings, 4, today);
    ASSERT_GT(first, 0);
    const QVariantMap p { { "p", first } };
    EXPECT_EQ(one("SELECT count(*) FROM prot_struct WHERE prot_id = :p AND type = 1000", p), "1");
    EXPECT_EQ(one("SELECT count(*) FROM prot_struct WHERE prot_id = :p AND type = 4", p), "1");
    EXPECT_EQ(one("SELECT count(*) FROM p_meters WHERE p_id = :p", p), "2");
    EXPECT_EQ(one("SELECT count(*) FROM p_users WHERE p_id = :p", p), "1");
    EXPECT_EQ(one("SELECT count(*) FROM p_nextdates WHERE p_id = :p", p), "1");
    EXPECT_EQ(module->Sessions->CountLocks(ProtocolLockTable, first), 0);
    const QString number = one("SELECT number_text FROM prot WHERE id = :p", p);
    const QString protocols = one("SELECT count(*) FROM prot");

    // The table of the kind refused, and the appliance table of a filled protocol: nothing stays.
    refuse(QStringLiteral("prot_struct"), QStringLiteral("NEW.type IN (4, 22)"));
    prompt.expectNotice(QStringLiteral("Nie udało się dodać nowego protokołu."));
    EXPECT_EQ(AddNewListedProtocol(*module, settings, 4, today), -1);
    InstallNewProtocolFiller(*module, settings);
    prompt.expectNotice(QStringLiteral("Nie udało się dodać nowego protokołu."));
    EXPECT_EQ(module->AddNewProtocol(22, customerId, objectId, today, -1, -1), -1);
    EXPECT_EQ(one("SELECT count(*) FROM prot"), protocols);
    EXPECT_EQ(one("SELECT count(*) FROM prot_struct WHERE prot_id NOT IN (SELECT id FROM prot)"), "0");
    EXPECT_FALSE(module->protlist_sql->Locate("id", first + 1));
    EXPECT_EQ(one("SELECT count(*) FROM login_lockings"), "0");

    allow(QStringLiteral("prot_struct"));
    const int next = AddNewListedProtocol(*module, settings, 4, today);
    ASSERT_GT(next, 0);
    EXPECT_EQ(one("SELECT number_text FROM prot WHERE id = :p", { { "p", next } }).toInt(), number.toInt() + 1)
        << "the refused ones used no number";
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(FileSaveSafetyTest, AFullDiskIsToldInTheProgramsWordsAndTheRetrySaves)
{
    auto data = openProtocol();
    ASSERT_TRUE(data);
    const QStringList before = protocolRows();
    const QString notes = QStringLiteral("po zwolnieniu miejsca ") + QString(300000, QLatin1Char('x'));
    setNotes(*data, notes);
    // The file may not grow: SQLite answers as on a full disk.
    sql(QStringLiteral("PRAGMA max_page_count = %1").arg(one("PRAGMA page_count")));
    prompt.expectNotice(SaveFailure::DiskFull);
    EXPECT_FALSE(data->SaveProtocol());
    EXPECT_TRUE(prompt.log().last().endsWith(QStringLiteral("database or disk is full")))
        << prompt.log().last().toStdString();
    EXPECT_FALSE(prompt.log().last().contains(QStringLiteral("ApplyUpdates")));
    EXPECT_EQ(protocolRows(), before);
    EXPECT_TRUE(data->HasUnsavedChanges());

    sql(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    EXPECT_TRUE(data->SaveProtocol());
    EXPECT_EQ(storedNotes(), notes);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ServerSaveSafetyTest, AServerThatStopsAnsweringTimesOutAndTheRetrySaves)
{
    settings.SQLTimeout = 2;
    auto data = openProtocol();
    ASSERT_TRUE(data);
    setNotes(*data, QStringLiteral("po odmrożeniu"));
    // The save's header update waits on the server; once it does, the server's
    // process is stopped: nothing answers, not even the server's own timeout.
    refuse(QStringLiteral("prot"), QStringLiteral("TRUE"), QStringLiteral("PERFORM pg_sleep(5)"));
    const pid_t backend = pid_t(one("SELECT pg_backend_pid()").toInt());
    std::atomic<bool> saved { false };
    std::thread freeze([this, backend, &saved] {
        const QString name = QStringLiteral("freeze");
        {
            QSqlDatabase watch = PgServer::instance()->connection(where.database, name);
            watch.open();
            QSqlQuery q(watch);
            const QString sleeping
                = QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = %1 AND wait_event = 'PgSleep'")
                      .arg(backend);
            while (watch.isOpen() && !saved) {
                if (q.exec(sleeping) && q.next()) {
                    ::kill(backend, SIGSTOP);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        QSqlDatabase::removeDatabase(name);
    });
    QElapsedTimer clock;
    clock.start();
    prompt.expectNotice(SaveFailure::TimedOut);
    EXPECT_FALSE(data->SaveProtocol());
    const qint64 waited = clock.elapsed();
    saved = true;
    freeze.join();
    ::kill(backend, SIGCONT);
    // A timeout: never before its time, and well within five times it.
    EXPECT_GE(waited, 2000);
    EXPECT_LT(waited, 5 * 2000);
    EXPECT_TRUE(data->HasUnsavedChanges());

    ASSERT_TRUE(module->ReconnectIfLost());
    // The stopped statement and its row lock go with their process.
    sql(QStringLiteral("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity WHERE pid = :b"),
        { { "b", backend } });
    EXPECT_EQ(one("SELECT count(*) FROM pg_stat_activity WHERE pid = :b", { { "b", backend } }), "0");
    allow(QStringLiteral("prot"));
    EXPECT_TRUE(data->SaveProtocol());
    EXPECT_EQ(storedNotes(), QStringLiteral("po odmrożeniu"));
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ServerSaveSafetyTest, AConnectionLostInASaveIsToldOnceAndTheReconnectedCopyIsNotLockedOut)
{
    auto data = openProtocol();
    ASSERT_TRUE(data);
    const int formerSession = module->Sessions->SessionId;
    setNotes(*data, QStringLiteral("po restarcie"));
    // As a server restart looks to the client: the connection ends in the middle of the save.
    refuse(QStringLiteral("prot"), QStringLiteral("TRUE"), QStringLiteral("PERFORM pg_terminate_backend(pg_backend_pid())"));
    prompt.expectNotice(SaveFailure::ConnectionLost);
    EXPECT_FALSE(data->SaveProtocol());
    EXPECT_EQ(prompt.log().size(), 1) << prompt.log().join('\n').toStdString();
    EXPECT_TRUE(data->HasUnsavedChanges());

    ASSERT_TRUE(module->ReconnectIfLost());
    EXPECT_NE(module->Sessions->SessionId, formerSession);
    EXPECT_EQ(one("SELECT count(*) FROM login_session WHERE id = :s", { { "s", formerSession } }), "0")
        << "the former session ended with its locks";
    allow(QStringLiteral("prot"));
    EXPECT_TRUE(data->SaveProtocol());
    EXPECT_EQ(storedNotes(), QStringLiteral("po restarcie"));
    EXPECT_EQ(module->Sessions->CountLocks(ProtocolLockTable, protId), 1);
    EXPECT_TRUE(prompt.allConsumed());
}

VORLIX_ON_BOTH_DIALECTS(SaveSafetyTest);
INSTANTIATE_TEST_SUITE_P(File, FileSaveSafetyTest, ::testing::Values(Dialect::File), DialectName);
INSTANTIATE_TEST_SUITE_P(Server, ServerSaveSafetyTest, ::testing::Values(Dialect::Server), DialectName);

} // namespace vorlix::test
