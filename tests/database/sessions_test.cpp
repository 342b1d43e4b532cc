// Sessions and record locks of two program copies on one database.

#include "base/dataset/serverdriver.h"
#include "databasetestsupport.h"
#include "pgserver.h"
#include "serverfreeze.h"
#include "shell/messages.h"
#include "shell/sessions.h"
#include "shell/settings.h"
#include "testclock.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUuid>

#include <atomic>
#include <barrier>
#include <thread>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

const QString Prot = QStringLiteral("prot");

class SessionsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        where = databaseAt743();
        dbA = openDatabase(where);
        dbB = openDatabase(where);
    }
    std::unique_ptr<TSessions> Copy(const QSqlDatabase& db, const QString& computer)
    {
        auto s = std::make_unique<TSessions>(dialect() == Dialect::Server, db.connectionName());
        EXPECT_TRUE(s->OpenSession(computer));
        EXPECT_GT(s->SessionId, 0);
        return s;
    }
    // Moves every lock's time back by the given minutes on the database's clock.
    void AgeLocks(int minutes)
    {
        const QString sql = dialect() == Dialect::File
            ? QStringLiteral(
                "UPDATE login_lockings SET lock_time = datetime('now','localtime','-%1 minutes')")
            : QStringLiteral(
                "UPDATE login_lockings SET lock_time ="
                " CAST(timezone('UTC', CURRENT_TIMESTAMP) AS TIMESTAMP(0)) - INTERVAL '%1 minutes'");
        QString error;
        ASSERT_TRUE(ExecSql(dbA, sql.arg(minutes), {}, &error)) << error.toStdString();
    }
    void TearDown() override
    {
        dbA = dbB = QSqlDatabase();
        DatabaseTest::TearDown();
    }
    QString LockRows() { return one(dbA, QStringLiteral("SELECT count(*) FROM login_lockings")); }
    // The number of a process that has ended, as a crashed copy's.
    static qint64 EndedProcessId()
    {
        QProcess gone;
        gone.start(QStringLiteral("true"));
        EXPECT_TRUE(gone.waitForStarted());
        const qint64 pid = gone.processId();
        EXPECT_TRUE(gone.waitForFinished());
        return pid;
    }
    // Makes a session's row name that computer and process.
    void NameSession(int id, const QString& computer, qint64 pid)
    {
        ASSERT_TRUE(ExecSql(dbA, QStringLiteral("UPDATE login_session SET info = :INFO WHERE id = :ID"),
            { { QStringLiteral("INFO"), QStringLiteral("jan na komputerze %1, proces %2").arg(computer).arg(pid) },
                { QStringLiteral("ID"), id } }));
    }

    TestDatabase where;
    QSqlDatabase dbA;
    QSqlDatabase dbB;
};

TEST_P(SessionsTest, OneCopyHoldsAProtocolAndTheOtherIsToldWho)
{
    ScriptedPrompt prompt;
    auto a = Copy(dbA, QStringLiteral("BIURO-1"));
    auto b = Copy(dbB, QStringLiteral("O'Brien-PC")); // an apostrophe is stored as it is
    EXPECT_NE(a->SessionId, b->SessionId);

    EXPECT_EQ(a->LockRecord(Prot, 10), 0);
    EXPECT_EQ(a->LockRecord(Prot, 10), 0); // again: still one row
    EXPECT_EQ(LockRows(), QStringLiteral("1"));
    EXPECT_EQ(b->CountLocks(Prot, 10), 1);

    EXPECT_EQ(b->LockRecord(Prot, 10), a->SessionId);
    const QString user = SessionUserName();
    EXPECT_FALSE(user.isEmpty()) << "the account names the user, also without a login's environment";
    const qint64 pid = QCoreApplication::applicationPid();
    const QString how = QStringLiteral(
        " Jeśli ten program już nie działa, blokadę zwolni polecenie „Rozwiąż problemy bazy danych”.");
    // Logins off: the account names the holder; the process numbers are detail.
    QString detail;
    EXPECT_EQ(b->LockOwnerMessage(a->SessionId, &detail),
        QStringLiteral("Protokół jest edytowany przez użytkownika %1 na komputerze BIURO-1 (sesja: %2).")
                .arg(user)
                .arg(a->SessionId)
            + how);
    EXPECT_TRUE(detail.startsWith(QStringLiteral("Sesja %1: konto systemowe: %2, proces programu: %3")
                                      .arg(a->SessionId)
                                      .arg(user)
                                      .arg(pid)))
        << detail.toStdString();
    EXPECT_EQ(detail.contains(QStringLiteral("proces serwera: ")), dialect() == Dialect::Server);
    EXPECT_EQ(a->LockOwnerMessage(b->SessionId),
        QStringLiteral("Protokół jest edytowany przez użytkownika %1 na komputerze O'Brien-PC (sesja: %2).")
                .arg(user)
                .arg(b->SessionId)
            + how);
    EXPECT_EQ(a->LockOwnerMessage(0), QString());

    // B's unlock ends only B's own lock: A still holds protocol 10.
    EXPECT_EQ(b->UnlockRecord(Prot, 10), 1);
    EXPECT_EQ(b->LockRecord(Prot, 10), a->SessionId);

    // B's refused attempt still dropped B's earlier lock.
    EXPECT_EQ(b->LockRecord(Prot, 11), 0);
    EXPECT_EQ(b->LockRecord(Prot, 10), a->SessionId);
    EXPECT_EQ(a->LockRecord(Prot, 11), 0);

    // A's new lock dropped its lock of 10.
    EXPECT_EQ(b->LockRecord(Prot, 10), 0);
    EXPECT_EQ(a->UnlockRecord(Prot, 11), 1);
    EXPECT_EQ(a->UnlockRecord(Prot, 11), 1); // nothing left to unlock
    EXPECT_EQ(LockRows(), QStringLiteral("1"));

    // The repair action clears everybody's locks.
    EXPECT_EQ(a->LockRecord(Prot, 12), 0);
    EXPECT_EQ(a->UnlockAllRecords(), 2);
    EXPECT_EQ(a->UnlockAllRecords(), 0);
}

TEST_P(SessionsTest, LocksGoStaleAfter120MinutesUnlessAnEditorKeepsThem)
{
    ScriptedPrompt prompt;
    auto a = Copy(dbA, QStringLiteral("A"));
    auto b = Copy(dbB, QStringLiteral("B"));

    ASSERT_EQ(a->LockRecord(Prot, 10), 0);
    AgeLocks(119);
    EXPECT_EQ(b->LockRecord(Prot, 10), a->SessionId);
    AgeLocks(121);
    EXPECT_EQ(b->LockRecord(Prot, 10), 0);
    EXPECT_EQ(b->UnlockRecord(Prot, 10), 1);

    // An editor's lock is refreshed on save and by the timer, so it never gets that old.
    ASSERT_EQ(a->LockRecord(Prot, 20, true), 0);
    AgeLocks(121);
    EXPECT_EQ(a->RefreshLocks(), 1);
    EXPECT_EQ(b->LockRecord(Prot, 20), a->SessionId);
}

TEST_P(SessionsTest, AnEditorsLockSurvivesTheCopysOtherLocks)
{
    ScriptedPrompt prompt;
    auto a = Copy(dbA, QStringLiteral("A"));
    auto b = Copy(dbB, QStringLiteral("B"));

    ASSERT_EQ(a->LockRecord(Prot, 10, true), 0); // the editor
    EXPECT_EQ(a->LockRecord(Prot, 20), 0); // a deletion or export meanwhile
    EXPECT_EQ(a->LockRecord(Prot, 30), 0); // drops 20, keeps 10
    EXPECT_EQ(b->LockRecord(Prot, 10), a->SessionId);
    EXPECT_EQ(b->LockRecord(Prot, 20), 0);
    EXPECT_EQ(a->LockRecord(Prot, 10), 0); // the editor's own lock is ours
    EXPECT_EQ(b->LockRecord(Prot, 30), 0); // A's lock of 30 went with that call

    EXPECT_EQ(a->UnlockRecord(Prot, 10), 1); // the editor closes
    EXPECT_EQ(a->LockRecord(Prot, 40), 0);
    EXPECT_EQ(b->LockRecord(Prot, 10), 0);
}

TEST_P(SessionsTest, ALockTakenInsideOtherWorkIsPartOfItAndAKeptOneIsToldAsHeld)
{
    ScriptedPrompt prompt;
    auto a = Copy(dbA, QStringLiteral("A"));
    auto b = Copy(dbB, QStringLiteral("B"));
    {
        Transaction work(dbA);
        ASSERT_TRUE(work.Active());
        EXPECT_EQ(a->LockRecord(Prot, 10), 0);
        EXPECT_EQ(a->CountLocks(Prot, 10), 1);
        work.Rollback();
    }
    EXPECT_EQ(LockRows(), QStringLiteral("0"));
    EXPECT_EQ(b->LockRecord(Prot, 10), 0);

    bool held = true;
    ASSERT_EQ(a->LockRecord(Prot, 20, true, &held), 0);
    EXPECT_FALSE(held);
    {
        Transaction work(dbA);
        EXPECT_EQ(a->LockRecord(Prot, 20, true, &held), 0);
        EXPECT_TRUE(held);
        EXPECT_TRUE(work.Commit());
    }
    EXPECT_EQ(b->LockRecord(Prot, 20), a->SessionId);
    EXPECT_EQ(LockRows(), QStringLiteral("1")); // B's refused attempt dropped its lock of 10
}

TEST_P(SessionsTest, OldSessionsGoAndAnOrphanLockNamesNobody)
{
    ScriptedPrompt prompt;
    auto a = Copy(dbA, QStringLiteral("A"));
    ASSERT_EQ(a->LockRecord(Prot, 10), 0);
    const QString dayAgo = dialect() == Dialect::File
        ? QStringLiteral("UPDATE login_session SET log_time = datetime('now','localtime','-25 hours')")
        : QStringLiteral("UPDATE login_session SET log_time ="
                         " CAST(timezone('UTC', CURRENT_TIMESTAMP) AS TIMESTAMP(0)) - INTERVAL '25 hours'");
    ASSERT_TRUE(ExecSql(dbA, dayAgo));

    auto b = Copy(dbB, QStringLiteral("B"));
    EXPECT_EQ(one(dbA, QStringLiteral("SELECT count(*) FROM login_session")), QStringLiteral("1"));
    EXPECT_EQ(b->LockRecord(Prot, 10), a->SessionId);
    EXPECT_EQ(b->LockOwnerMessage(a->SessionId),
        QStringLiteral("Protokół jest zablokowany przez sesję %1, której już nie ma. Jeśli ten program już nie"
                       " działa, blokadę zwolni polecenie „Rozwiąż problemy bazy danych”.")
            .arg(a->SessionId));
}

TEST_P(SessionsTest, ACrashedSessionOfThisComputerEndsAtStartAndALiveOneStays)
{
    ScriptedPrompt prompt;
    // A copy that ended abnormally: its process number is no longer in use.
    const qint64 deadPid = EndedProcessId();
    ASSERT_FALSE(ProgramProcessAlive(deadPid));
    auto live = Copy(dbA, QStringLiteral("vm"));
    ASSERT_EQ(live->LockRecord(Prot, 10), 0);
    auto other = Copy(dbA, QStringLiteral("inny"));
    ASSERT_EQ(other->LockRecord(Prot, 12), 0);
    auto crashed = Copy(dbA, QStringLiteral("vm"));
    ASSERT_EQ(crashed->LockRecord(Prot, 11), 0);
    // The crashed copy's row names a process that is gone; the other computer's too, yet that
    // one is not ours to judge.
    const std::pair<int, QString> rows[]
        = { { crashed->SessionId, QStringLiteral("vm") }, { other->SessionId, QStringLiteral("inny") } };
    for (const auto& [id, computer] : rows)
        NameSession(id, computer, deadPid);

    // The restart on the same computer as the same user.
    auto restarted = Copy(dbB, QStringLiteral("vm"));
    EXPECT_EQ(restarted->LockRecord(Prot, 11), 0) << "the crashed copy's lock is freed";
    EXPECT_EQ(restarted->LockRecord(Prot, 10), live->SessionId) << "a live copy keeps its lock";
    EXPECT_EQ(restarted->LockRecord(Prot, 12), other->SessionId) << "another computer's copy keeps its lock";
    EXPECT_EQ(one(dbA, QStringLiteral("SELECT count(*) FROM login_session WHERE id = %1").arg(crashed->SessionId)),
        QStringLiteral("0"));
}

// Killed and started again at once: the killed copy is still a zombie when the
// new one starts, and its lock goes at the first opening that meets it.
TEST_P(SessionsTest, AKilledCopysLockIsFreedAtTheNextOpeningEvenWhileItIsAZombie)
{
    ScriptedPrompt prompt;
    auto killed = Copy(dbA, QStringLiteral("vm"));
    ASSERT_EQ(killed->LockRecord(Prot, 11), 0);
    auto restarted = Copy(dbB, QStringLiteral("vm")); // it started while the other still ran

    // The other copy's process ends, and nobody has collected it yet.
    const pid_t zombie = ::fork();
    if (zombie == 0)
        _exit(0);
    ASSERT_GT(zombie, 0);
    siginfo_t ended {};
    ASSERT_EQ(::waitid(P_PID, id_t(zombie), &ended, WEXITED | WNOWAIT), 0); // ended, left uncollected
    NameSession(killed->SessionId, QStringLiteral("vm"), zombie);
    EXPECT_FALSE(ProgramProcessAlive(zombie));

    EXPECT_EQ(restarted->CountLocks(Prot, 11), 0) << "the list finds the protocol free";
    EXPECT_EQ(restarted->LockRecord(Prot, 11), 0);
    EXPECT_EQ(
        one(dbA, QStringLiteral("SELECT count(*) FROM login_session WHERE id = %1").arg(killed->SessionId)),
        QStringLiteral("0"));
    ::waitpid(zombie, nullptr, 0);
}

// A copy that knows no user name (logins off, no login environment) is named by its computer.
TEST_P(SessionsTest, AHolderWithoutAUserNameIsNamedByItsComputer)
{
    ScriptedPrompt prompt;
    auto a = Copy(dbA, QStringLiteral("BIURO-1"));
    auto b = Copy(dbB, QStringLiteral("BIURO-2"));
    ASSERT_TRUE(ExecSql(dbA, QStringLiteral("UPDATE login_session SET info = :INFO WHERE id = :ID"),
        { { QStringLiteral("INFO"),
              QStringLiteral("na komputerze BIURO-1, proces %1").arg(QCoreApplication::applicationPid()) },
            { QStringLiteral("ID"), a->SessionId } }));
    ASSERT_EQ(a->LockRecord(Prot, 10), 0);
    EXPECT_EQ(b->LockRecord(Prot, 10), a->SessionId);
    EXPECT_TRUE(b->LockOwnerMessage(a->SessionId)
                    .startsWith(QStringLiteral("Protokół jest edytowany na komputerze BIURO-1 (sesja: %1).")
                                    .arg(a->SessionId)))
        << b->LockOwnerMessage(a->SessionId).toStdString();
}

// With logins on a lock names the program user logged in on the holding copy;
// who may not run the repair action is sent to the Administrator.
TEST_P(SessionsTest, WithLoginsOnTheLockNamesTheInspectorAndWhoMayFreeIt)
{
    ScriptedPrompt prompt;
    ASSERT_TRUE(ExecSql(dbA,
        QStringLiteral("INSERT INTO users (firstname, lastname, isadmin) VALUES ('', 'Jan Kowalski', 3)")));
    ASSERT_TRUE(
        ExecSql(dbA, QStringLiteral("INSERT INTO users (lastname, isadmin) VALUES ('Anna Nowak', 4)")));
    const int jan = one(dbA, QStringLiteral("SELECT id FROM users WHERE lastname = 'Jan Kowalski'")).toInt();
    const int anna = one(dbA, QStringLiteral("SELECT id FROM users WHERE lastname = 'Anna Nowak'")).toInt();
    TSettings janCopy;
    TSettings annaCopy;
    for (auto [copy, id, level] : { std::tuple { &janCopy, jan, 3 }, std::tuple { &annaCopy, anna, 4 } }) {
        copy->LoginMode = 0;
        copy->LoggedUserId = id;
        copy->LoggedUserLevel = level;
    }
    TSessions a(dialect() == Dialect::Server, dbA.connectionName(), &janCopy);
    TSessions b(dialect() == Dialect::Server, dbB.connectionName(), &annaCopy);
    ASSERT_TRUE(a.OpenSession(QStringLiteral("PC-JAN")));
    ASSERT_TRUE(b.OpenSession(QStringLiteral("PC-ANNA")));
    ASSERT_EQ(a.LockRecord(Prot, 2), 0);
    ASSERT_EQ(b.LockRecord(Prot, 2), a.SessionId);
    const QString ask
        = QStringLiteral(" Jeśli ten program już nie działa, poproś Administratora o zwolnienie blokady"
                         " poleceniem „Rozwiąż problemy bazy danych”.");
    EXPECT_EQ(b.LockOwnerMessage(a.SessionId),
        QStringLiteral(
            "Protokół jest edytowany przez użytkownika Jan Kowalski na komputerze PC-JAN (sesja: %1).")
                .arg(a.SessionId)
            + ask);
    EXPECT_EQ(b.SessionName(a.SessionId), QStringLiteral("Jan Kowalski na komputerze PC-JAN"));

    // Who logs in later is named from his next lock on; the Administrator is told of the repair.
    janCopy.LoggedUserId = anna;
    ASSERT_EQ(a.LockRecord(Prot, 2), 0);
    annaCopy.LoggedUserLevel = 1;
    EXPECT_TRUE(b.LockOwnerMessage(a.SessionId)
                    .startsWith(QStringLiteral(
                        "Protokół jest edytowany przez użytkownika Anna Nowak na komputerze PC-JAN")));
    EXPECT_TRUE(b.LockOwnerMessage(a.SessionId)
                    .endsWith(QStringLiteral("blokadę zwolni polecenie „Rozwiąż problemy bazy danych”.")));
}

// The lock's message in English and German: whole sentences of their own
// that keep the holder's user, computer and session.
TEST_P(SessionsTest, TheLockIsToldInEnglishAndGermanWithItsHolder)
{
    ScriptedPrompt prompt;
    auto a = Copy(dbA, QStringLiteral("BIURO-1"));
    auto b = Copy(dbB, QStringLiteral("BIURO-2"));
    ASSERT_EQ(a->LockRecord(Prot, 10), 0);
    ASSERT_EQ(b->LockRecord(Prot, 10), a->SessionId);
    const QString user = SessionUserName();
    struct BackToPolish {
        ~BackToPolish() { SetCurrentLanguage(Language::Polish); }
    } back;
    struct Case {
        Language language;
        const char* sentence;
        const char* fragment;
        const char* hint;
    };
    const Case cases[] = {
        { Language::English, "The protocol is being edited by user %1 on computer BIURO-1 (session: %2).",
            "is being edited by user %1 on computer BIURO-1 (session: %2)",
            " If that program no longer runs, the command “Solve database problems” frees the lock." },
        { Language::German,
            "Das Protokoll wird von Benutzer %1 auf dem Computer BIURO-1 bearbeitet (Sitzung: %2).",
            "wird von Benutzer %1 auf dem Computer BIURO-1 bearbeitet (Sitzung: %2)",
            " Wenn dieses Programm nicht mehr läuft, gibt der Befehl „Datenbankprobleme beheben“ die Sperre "
            "frei." },
    };
    for (const Case& c : cases) {
        SetCurrentLanguage(c.language);
        EXPECT_EQ(b->LockOwnerMessage(a->SessionId),
            QString::fromUtf8(c.sentence).arg(user).arg(a->SessionId) + QString::fromUtf8(c.hint));
        EXPECT_EQ(b->LockHolderText(a->SessionId), QString::fromUtf8(c.fragment).arg(user).arg(a->SessionId));
    }
}

TEST_P(SessionsTest, NoConnectionAnswersNotConnected)
{
    ScriptedPrompt prompt;
    TSessions s(dialect() == Dialect::Server, dbA.connectionName());
    dbA.close();
    EXPECT_FALSE(s.OpenSession(QStringLiteral("A")));
    EXPECT_EQ(s.SessionId, -1);
    EXPECT_EQ(s.CountLocks(Prot, 1), 0);
    EXPECT_EQ(s.LockRecord(Prot, 1), -1);
    EXPECT_EQ(s.LockOwnerMessage(1), QString());
    EXPECT_EQ(s.UnlockRecord(Prot, 1), -1);
    EXPECT_EQ(s.UnlockAllRecords(), -1);
}

TEST_P(SessionsTest, TwoCopiesRacingForOneRecordNeverBothGetIt)
{
    ScriptedPrompt prompt;
    // The index alone refuses a second row of a record.
    Copy(dbA, QStringLiteral("A"));
    ASSERT_TRUE(ExecSql(dbA,
        QStringLiteral(
            "INSERT INTO login_lockings (record_id, session_id, table_name) VALUES (5, 1, 'prot')")));
    EXPECT_FALSE(ExecSql(dbA,
        QStringLiteral(
            "INSERT INTO login_lockings (record_id, session_id, table_name) VALUES (5, 2, 'prot')")));
    ASSERT_TRUE(ExecSql(dbA, QStringLiteral("DELETE FROM login_lockings")));

    constexpr int Rounds = 15;
    std::barrier sync(2);
    std::atomic<int> winners[Rounds] {};
    const bool server = dialect() == Dialect::Server;
    auto copy = [&](int n) {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = server ? PgServer::instance()->connection(where.database, name)
                                     : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            if (!server) {
                db.setDatabaseName(where.file);
                db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
            }
            EXPECT_TRUE(db.open());
            TSessions s(server, name);
            EXPECT_TRUE(s.OpenSession(QStringLiteral("copy %1").arg(n)));
            for (int round = 0; round < Rounds; ++round) {
                sync.arrive_and_wait();
                const int result = s.LockRecord(Prot, 100 + round);
                EXPECT_GE(result, 0);
                if (result == 0)
                    ++winners[round];
            }
            sync.arrive_and_wait();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    };
    std::thread first(copy, 1);
    std::thread second(copy, 2);
    first.join();
    second.join();
    for (int round = 0; round < Rounds; ++round)
        EXPECT_EQ(winners[round].load(), 1) << "round " << round;
}

TEST_P(SessionsTest, TheRepairNamesLiveSessionsAndAReconnectEndsOnlyThisCopysFormerSession)
{
    ScriptedPrompt prompt;
    const qint64 deadPid = EndedProcessId();
    auto repairer = Copy(dbA, QStringLiteral("vm"));
    auto live = Copy(dbA, QStringLiteral("vm"));
    ASSERT_EQ(live->LockRecord(Prot, 10), 0);
    auto other = Copy(dbB, QStringLiteral("inny"));
    ASSERT_EQ(other->LockRecord(Prot, 12), 0);
    auto crashed = Copy(dbB, QStringLiteral("vm"));
    ASSERT_EQ(crashed->LockRecord(Prot, 11), 0);
    NameSession(crashed->SessionId, QStringLiteral("vm"), deadPid);

    prompt.expectAsk(QStringLiteral("mogą nadal pracować"), Prompt::No);
    EXPECT_EQ(repairer->UnlockAllRecordsAsking(), 1) << "only the crashed copy's lock";
    const QString asked = prompt.log().last();
    EXPECT_TRUE(asked.contains(QStringLiteral("(sesja: %1)").arg(live->SessionId))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("na komputerze inny"))) << asked.toStdString();
    EXPECT_FALSE(asked.contains(QStringLiteral("(sesja: %1)").arg(crashed->SessionId))) << asked.toStdString();
    EXPECT_EQ(LockRows(), QStringLiteral("2"));

    // This process's former session ends with its lock; another computer's session is not ours.
    auto reconnected = Copy(dbB, QStringLiteral("vm"));
    EXPECT_FALSE(reconnected->EndPreviousSession(other->SessionId));
    EXPECT_TRUE(reconnected->EndPreviousSession(live->SessionId));
    EXPECT_EQ(reconnected->LockRecord(Prot, 10), 0);
    EXPECT_EQ(reconnected->LockRecord(Prot, 12), other->SessionId);
    EXPECT_TRUE(prompt.allConsumed());
}

// A copy killed with kill -9 on another computer leaves its session row and
// its lock, but not its connection: the next copy that meets the lock frees it.
using ServerSessionsTest = SessionsTest;
TEST_P(ServerSessionsTest, AKilledCopysLockGoesOnceItsServerConnectionIsGone)
{
    ScriptedPrompt prompt;
    QSqlDatabase killedDb = openDatabase(where);
    auto killed = Copy(killedDb, QStringLiteral("PC-JAN"));
    auto other = Copy(dbA, QStringLiteral("PC-ADAM"));
    ASSERT_EQ(killed->LockRecord(Prot, 2), 0);
    ASSERT_EQ(other->LockRecord(Prot, 3), 0);
    auto anna = Copy(dbB, QStringLiteral("PC-ANNA"));
    EXPECT_EQ(anna->LockRecord(Prot, 2), killed->SessionId) << "alive, it holds the protocol";

    // As the copy dies its connection closes; nothing ends its session.
    const int backend = ServerDriverOf(killedDb)->BackendPid();
    killedDb.close();
    ASSERT_TRUE(WaitUntil([&] { return !BackendRuns(dbA, backend); }));
    EXPECT_EQ(anna->LiveLockHolders().size(), 1) << "only the live copy is named by the repair";
    EXPECT_EQ(anna->CountLocks(Prot, 2), 0);
    EXPECT_EQ(anna->LockRecord(Prot, 2), 0);
    EXPECT_EQ(
        one(dbA, QStringLiteral("SELECT count(*) FROM login_session WHERE id = %1").arg(killed->SessionId)),
        QStringLiteral("0"));
    EXPECT_EQ(anna->LockRecord(Prot, 3), other->SessionId) << "a live copy's lock stays";
    EXPECT_TRUE(prompt.allConsumed());
}

VORLIX_ON_BOTH_DIALECTS(SessionsTest);
INSTANTIATE_TEST_SUITE_P(Server, ServerSessionsTest, ::testing::Values(Dialect::Server), DialectName);

} // namespace
