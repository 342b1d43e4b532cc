// What keeps a save from losing or overwriting work: another session's
// save in between, a full disk, a server that stops answering or drops
// the connection, and a new protocol that is stored whole or not at all.

#include "base/dataset/serverdriver.h"
#include "database/savefailure.h"
#include "database/serverwatchdog.h"
#include "pgserver.h"
#include "protocol/newprotocol.h"
#include "protocoltest.h"
#include "serverfreeze.h"
#include "shell/sessions.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <optional>

namespace vorlix::test
{

namespace
{

    // Drives saves into conflicts and failures and looks at what the database holds, whether the
    // unsaved changes are still there, and what the user was told. A conflict needs a second
    // module with its own session, which frees the first one's lock through UnlockAllRecordsAsking
    // and then saves. Failures are made in the database itself, by triggers, a page limit or a
    // stopped server process. Expected messages are queued in prompt before the call that shows
    // them, and allConsumed tells that none was left over.
    class SaveSafetyTest : public ProtocolTest
    {
    protected:
        QString storedNotes() { return one("SELECT notes FROM prot WHERE id = :p", { { "p", protId } }); }
        // The text stays an unsaved change; saving is up to the test. A failed ASSERT leaves just
        // this helper, and the test goes on.
        void setNotes(TPData& data, const QString& text)
        {
            ASSERT_TRUE(data.BeginProtocolEdit());
            data.prot_client->FieldByName("notes").SetValue(text);
        }
        // A trigger that refuses what `when` names on a table, in either dialect.
        void refuse(const QString& table, const QString& when, const QString& action = {})
        {
            // The file's trigger fires on inserts alone and ignores `action`; the server's fires
            // on updates too. So a save's update of an existing row can be hindered on the server
            // but not in the file.
            if (dialect() == Dialect::File) {
                sql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT "
                                   "RAISE(ABORT, 'refused'); END")
                        .arg(table, when));
                return;
            }
            // `action` goes between THEN and a semicolon, so it is passed without one. With "TRUE"
            // and "PERFORM pg_sleep(3)" the body reads IF TRUE THEN PERFORM pg_sleep(3); END IF;
            // RETURN NEW, which lets the row through after the delay.
            sql(QStringLiteral("CREATE FUNCTION refuse_%1() RETURNS trigger AS $$ BEGIN IF %2 THEN %3; END "
                               "IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                    .arg(table, when,
                        action.isEmpty() ? QStringLiteral("RAISE EXCEPTION 'refused'") : action));
            sql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT OR UPDATE ON %1 FOR EACH ROW EXECUTE "
                               "FUNCTION refuse_%1()")
                    .arg(table));
        }
        // PostgreSQL wants the table named when a trigger is dropped, SQLite doesn't. The
        // trigger's function stays on the server, so a second refuse for the same table in one
        // database would fail at its CREATE FUNCTION.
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
    // Built by hand because openProtocol uses the fixture's module; on moduleB this copy belongs
    // to another session and meets A's lock. As a pointer it can be closed halfway through the
    // test.
    auto b = std::make_unique<TPData>(*moduleB, settings);
    b->ProtId = protId;
    EXPECT_FALSE(b->OpenProtocol(true));
    EXPECT_EQ(b->LockHolder(), module->Sessions->SessionId);

    // The repair names the live session before it frees its lock.
    prompt.expectAsk(QStringLiteral("mogą nadal pracować"), Prompt::Yes);
    EXPECT_EQ(moduleB->Sessions->UnlockAllRecordsAsking(), 1);
    EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("(sesja: %1)").arg(module->Sessions->SessionId)));
    ASSERT_TRUE(b->OpenProtocol(true));
    // Set for B's save alone, so that the save is recorded under Jan Kowalski and the refusal of A
    // can name him.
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

// Anna wrote the protocol; the Administrator, with logins on, changes its
// decision in the editor and saves: he is who saved last, and Anna's refused
// save names him, not her.
TEST_P(SaveSafetyTest, TheLastSaverIsWhoSavedAndTheRefusalNamesHim)
{
    sql(QStringLiteral("INSERT INTO users (lastname, isadmin) VALUES ('Anna Nowak', 4)"));
    sql(QStringLiteral("INSERT INTO users (lastname, isadmin) VALUES ('Administrator', 1)"));
    const int anna = one("SELECT id FROM users WHERE lastname = 'Anna Nowak'").toInt();
    // MAX(id) takes the row inserted above should the table already hold another Administrator.
    const int admin = one("SELECT MAX(id) FROM users WHERE lastname = 'Administrator'").toInt();
    // Anna is put down as creator and last modifier, so a save that left user_modifyby_id alone
    // would show up as her name in the refusal.
    sql(QStringLiteral("UPDATE prot SET user_createdby_id = :a, user_modifyby_id = :a WHERE id = :p"),
        { { "a", anna }, { "p", protId } });
    settings.LoginMode = 0;
    settings.LoggedUserId = anna;
    settings.LoggedUserLevel = 4;
    auto a = openProtocol();
    ASSERT_TRUE(a);
    setNotes(*a, QStringLiteral("zmiany Anny"));

    auto moduleB = connectModule();
    prompt.expectAsk(QStringLiteral("mogą nadal pracować"), Prompt::Yes);
    moduleB->Sessions->UnlockAllRecordsAsking();
    // A copy of the settings gives B its own user while Anna stays logged in with A. It is
    // declared before b and so outlives it.
    TSettings adminCopy = settings;
    adminCopy.LoggedUserId = admin;
    adminCopy.LoggedUserLevel = 1;
    TPData b(*moduleB, adminCopy);
    b.ProtId = protId;
    ASSERT_TRUE(b.OpenProtocol(true));
    // As the editor's fields change the header: straight through the dataset.
    ASSERT_TRUE(b.prot_client->Edit());
    b.prot_client->FieldByName("decision").SetValue(QStringLiteral("Orzeczenie poprawione"));
    ASSERT_TRUE(b.SaveProtocol());
    EXPECT_EQ(one("SELECT user_modifyby_id FROM prot WHERE id = :p", { { "p", protId } }).toInt(), admin);
    EXPECT_EQ(one("SELECT user_createdby_id FROM prot WHERE id = :p", { { "p", protId } }).toInt(), anna);

    // Without this, A's save would be refused because B still holds the lock, and the message
    // would be about editing, not about who saved.
    b.UnlockProtocol();
    prompt.expectNotice(QStringLiteral("W międzyczasie protokół zapisał inny użytkownik: Administrator."));
    EXPECT_FALSE(a->SaveProtocol());
    EXPECT_TRUE(a->HasUnsavedChanges());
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
    // The result is the number of locks freed: 0 after No, 1 after Yes. The lock still there after
    // the No also shows that A's first save kept it.
    EXPECT_EQ(moduleB->Sessions->UnlockAllRecordsAsking(), 0);
    EXPECT_EQ(module->Sessions->CountLocks(ProtocolLockTable, protId), 1);
    prompt.expectAsk(QStringLiteral("mogą nadal pracować"), Prompt::Yes);
    EXPECT_EQ(moduleB->Sessions->UnlockAllRecordsAsking(), 1);

    // A now edits without a lock. Nobody saved in the meantime, so the save may go through and
    // takes the lock back, which then keeps B out.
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
    // The root of type 1000 passes the trigger and the table below it doesn't, so the failure
    // comes when part of the protocol is already inserted. That part must be gone afterwards as
    // well.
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
    // So long that storing it needs new pages; a short text might fit into the pages the file
    // already has, and the limit set below would not be hit.
    const QString notes = QStringLiteral("po zwolnieniu miejsca ") + QString(300000, QLatin1Char('x'));
    setNotes(*data, notes);
    // The file may not grow: SQLite answers as on a full disk.
    sql(QStringLiteral("PRAGMA max_page_count = %1").arg(one("PRAGMA page_count")));
    prompt.expectNotice(SaveFailure::DiskFull());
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

TEST_P(ServerSaveSafetyTest, AServerStoppedInTheMiddleOfASaveCanBeLeftAndNothingIsSaved)
{
    auto data = openProtocol();
    ASSERT_TRUE(data);
    const QString before = storedNotes();
    setNotes(*data, QStringLiteral("po odmrożeniu"));
    // The save's header update waits on the server; once it does, the
    // server's process is stopped: nothing answers, not even its own timeout.
    refuse(QStringLiteral("prot"), QStringLiteral("TRUE"), QStringLiteral("PERFORM pg_sleep(3)"));
    // Asked before the save, since the connection is busy while it waits. The process is watched
    // through a second connection, which the stop doesn't touch.
    const int backend = ServerDriverOf(module->Connection())->BackendPid();
    QSqlDatabase watch = PgServer::instance()->connection(where.database, QStringLiteral("watch"));
    ASSERT_TRUE(watch.open());
    const QString sleeping
        = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND wait_event = 'PgSleep'")
              .arg(backend);
    std::optional<FrozenProcess> frozen;
    ServerWaitWatcher waits(0);
    waits.stopWhenShown = true;
    waits.whileWaiting = [&] {
        // Freezes once, and not before the trigger's pg_sleep is seen running: the save is then
        // certain to be in the middle of its header update. The optional is empty until then,
        // which also lets the test check that the freeze took place.
        if (!frozen && SelectValue(watch, sleeping).value_or(0).toInt() > 0) {
            frozen.emplace(backend);
            waits.stepMs = 250;
        }
    };
    prompt.expectNotice(SaveFailure::Stopped());
    EXPECT_FALSE(data->SaveProtocol());
    ASSERT_TRUE(frozen);
    EXPECT_EQ(waits.boxesShown, 1);
    EXPECT_TRUE(data->HasUnsavedChanges());

    // Once the server goes on, its half of the save finds nobody and is rolled back.
    frozen->Thaw();
    // The outcome is open until the old process has ended, so its end is awaited before the stored
    // text is read. The read goes through watch, as the module reconnects further down.
    EXPECT_TRUE(WaitUntil([&] { return !BackendRuns(watch, backend); }));
    EXPECT_EQ(
        SelectValue(watch, QStringLiteral("SELECT notes FROM prot WHERE id = %1").arg(protId))->toString(),
        before);
    QCoreApplication::processEvents(); // the user's next save comes from the event loop
    ASSERT_TRUE(module->ReconnectIfLost());
    // The trigger has to go before the next save, which would otherwise wait in pg_sleep again.
    allow(QStringLiteral("prot"));
    EXPECT_TRUE(data->SaveProtocol());
    EXPECT_EQ(storedNotes(), QStringLiteral("po odmrożeniu"));
    EXPECT_TRUE(prompt.allConsumed());
    // Qt wants no handle left on a connection when it is removed, so watch is emptied first.
    watch = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("watch"));
}

TEST_P(ServerSaveSafetyTest, ACommitLeftUnansweredIsSettledByTheNextSave)
{
    // The server stops while it commits: whether it stored the save is known
    // only when it goes on. Once it stored it, the next save must not write
    // the same rows twice; once it did not, the next save writes them.
    for (const bool stores : { true, false }) {
        SCOPED_TRACE(stores ? "stored" : "not stored");
        auto data = openProtocol();
        ASSERT_TRUE(data);
        // Each round has a text of its own: the first round's is in the database when the second
        // starts, and the same text would make the check for "not stored" meaningless.
        const QString notes
            = stores ? QStringLiteral("zapisane mimo braku odpowiedzi") : QStringLiteral("ponownie");
        setNotes(*data, notes);
        sql(QStringLiteral("CREATE FUNCTION at_commit() RETURNS trigger AS $$ BEGIN PERFORM pg_sleep(2); %1 "
                           "RETURN NULL; END $$ LANGUAGE plpgsql")
                .arg(stores ? QString() : QStringLiteral("RAISE EXCEPTION 'refused';")));
        // A deferred constraint trigger runs at COMMIT and not at the UPDATE, so the sleep, and
        // with it the freeze, falls into the commit. With the exception added, that commit ends in
        // a rollback once the process goes on.
        sql(QStringLiteral(
            "CREATE CONSTRAINT TRIGGER at_commit AFTER UPDATE ON prot DEFERRABLE INITIALLY DEFERRED "
            "FOR EACH ROW EXECUTE FUNCTION at_commit()"));
        const int backend = ServerDriverOf(module->Connection())->BackendPid();
        QSqlDatabase watch = PgServer::instance()->connection(where.database, QStringLiteral("watch"));
        ASSERT_TRUE(watch.open());
        std::optional<FrozenProcess> frozen;
        {
            ServerWaitWatcher waits(0);
            waits.stopWhenShown = true;
            waits.whileWaiting = [&] {
                const QString sleeping = QStringLiteral(
                    "SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND wait_event = 'PgSleep'");
                if (!frozen && SelectValue(watch, sleeping.arg(backend)).value_or(0).toInt() > 0) {
                    frozen.emplace(backend);
                    waits.stepMs = 250;
                }
            };
            // The client can't tell which way the commit went, so the same notice is expected in
            // both rounds.
            prompt.expectNotice(SaveFailure::Unconfirmed());
            EXPECT_FALSE(data->SaveProtocol());
        }
        ASSERT_TRUE(frozen);
        frozen->Thaw();
        EXPECT_TRUE(WaitUntil([&] { return !BackendRuns(watch, backend); }));
        QCoreApplication::processEvents();
        ASSERT_TRUE(module->ReconnectIfLost());
        // The trigger goes first because it depends on the function. Both must be gone before the
        // next save, whose commit would sleep again, and before the second round creates them
        // under the same names.
        sql(QStringLiteral("DROP TRIGGER at_commit ON prot"));
        sql(QStringLiteral("DROP FUNCTION at_commit()"));
        if (stores) {
            EXPECT_EQ(storedNotes(), notes);
            // The changes are in the database already, so this save returns false with a notice
            // and doesn't write them a second time.
            prompt.expectNotice(SaveFailure::StoredBefore());
            EXPECT_FALSE(data->SaveProtocol());
        } else {
            EXPECT_NE(storedNotes(), notes);
            EXPECT_TRUE(data->SaveProtocol());
            EXPECT_EQ(storedNotes(), notes);
        }
        EXPECT_TRUE(prompt.allConsumed());
        data.reset();
        watch = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("watch"));
    }
}

TEST_P(ServerSaveSafetyTest, ASaveOnAStoppedConnectionWaitsItsLimitAndThenSavesOnANewOne)
{
    settings.SQLTimeout = 2;
    auto data = openProtocol();
    ASSERT_TRUE(data);
    const int session = module->Sessions->SessionId;
    setNotes(*data, QStringLiteral("po odmrożeniu"));
    ServerWaitWatcher waits;
    {
        // The process stays stopped for the whole save, so its success means that the save gave up
        // this connection and went over a new one, as the new SessionId confirms.
        FrozenProcess frozen(ServerDriverOf(module->Connection())->BackendPid());
        EXPECT_TRUE(data->SaveProtocol());
    }
    // Never before its time: the server's own limit and the driver's few seconds more.
    EXPECT_GE(waits.clock.NowMs(), qint64(settings.SQLTimeout + ServerWaitGraceSeconds) * 1000);
    EXPECT_EQ(waits.boxesShown, 1);
    EXPECT_EQ(storedNotes(), QStringLiteral("po odmrożeniu"));
    EXPECT_NE(module->Sessions->SessionId, session);
    EXPECT_EQ(module->Sessions->CountLocks(ProtocolLockTable, protId), 1) << "the editor's lock came along";
    EXPECT_FALSE(data->HasUnsavedChanges());
}

TEST_P(ServerSaveSafetyTest, AConnectionLostInASaveIsToldOnceAndTheReconnectedCopyIsNotLockedOut)
{
    auto data = openProtocol();
    ASSERT_TRUE(data);
    const int formerSession = module->Sessions->SessionId;
    setNotes(*data, QStringLiteral("po restarcie"));
    // As a server restart looks to the client: the connection ends in the middle of the save.
    refuse(QStringLiteral("prot"), QStringLiteral("TRUE"), QStringLiteral("PERFORM pg_terminate_backend(pg_backend_pid())"));
    prompt.expectNotice(SaveFailure::ConnectionLost());
    EXPECT_FALSE(data->SaveProtocol());
    EXPECT_EQ(prompt.log().size(), 1) << prompt.log().join('\n').toStdString();
    EXPECT_TRUE(data->HasUnsavedChanges());

    ASSERT_TRUE(module->ReconnectIfLost());
    EXPECT_NE(module->Sessions->SessionId, formerSession);
    // Had the former session's row stayed with its lock, the reconnected copy would be kept out by
    // its own earlier self.
    EXPECT_EQ(one("SELECT count(*) FROM login_session WHERE id = :s", { { "s", formerSession } }), "0")
        << "the former session ended with its locks";
    allow(QStringLiteral("prot"));
    EXPECT_TRUE(data->SaveProtocol());
    EXPECT_EQ(storedNotes(), QStringLiteral("po restarcie"));
    EXPECT_EQ(module->Sessions->CountLocks(ProtocolLockTable, protId), 1);
    EXPECT_TRUE(prompt.allConsumed());
}

VORLIX_ON_BOTH_DIALECTS(SaveSafetyTest);
// googletest ties an instantiation to one suite name, so the two derived fixtures need their own;
// the base's doesn't reach them. Each is given the one dialect its failures can be made on.
INSTANTIATE_TEST_SUITE_P(File, FileSaveSafetyTest, ::testing::Values(Dialect::File), DialectName);
INSTANTIATE_TEST_SUITE_P(Server, ServerSaveSafetyTest, ::testing::Values(Dialect::Server), DialectName);

} // namespace vorlix::test
