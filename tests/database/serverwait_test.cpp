// A server that stops answering: the program's window stays alive while it
// waits, says so after a few seconds, and the user may stop waiting; a
// stopped wait changes nothing. The server's process is really stopped
// (SIGSTOP); the time the program waits on its own timers is the test's.

#include "base/dataset/serverdriver.h"
#include "base/dataset/serverwait.h"
#include "database/serverwatchdog.h"
#include "openmoduletest.h"
#include "pgserver.h"
#include "serverfreeze.h"
#include "shell/messages.h"
#include "shell/sessions.h"

#include <QCoreApplication>

namespace vorlix::test
{

namespace
{

    class ServerWaitTest : public OpenModuleTest
    {
    protected:
        void SetUp() override
        {
            OpenModuleTest::SetUp();
            if (IsSkipped() || HasFailure())
                return;
            for (const char* number : { "1/2026", "2/2026", "3/2026" })
                addProtocol(QString::fromLatin1(number), QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
            module->RefreshProtocolList(QString(), false, false, true);
            ASSERT_EQ(module->protlist_sql->RecordCount(), 3);
        }
        int backend() { return ServerDriverOf(module->Connection())->BackendPid(); }
    };

} // namespace

TEST_P(ServerWaitTest, AStoppedListWaitKeepsTheRowsAndTheNextRefreshConnectsAnew)
{
    ServerWaitWatcher waits;
    waits.stopWhenShown = true;
    settings.FilterIsActive = true;
    settings.FilterPrinted = QStringLiteral("1");
    const int session = module->Sessions->SessionId;
    {
        // As "Odśwież" does: the list read again, then rebuilt.
        FrozenProcess frozen(backend());
        ASSERT_GT(frozen.Pid(), 0);
        EXPECT_FALSE(module->ReopenAndLocate(*module->protlist_sql, QStringLiteral("id")));
        module->RefreshProtocolList(QString(), false, false);
    }
    // The window lived and said it waited; the stop left the list as it was.
    EXPECT_GT(waits.turnsWhileWaiting, 0);
    EXPECT_EQ(waits.boxesShown, 1);
    EXPECT_GE(waits.lastSeconds, ServerWait::NoticeMs / 1000);
    EXPECT_TRUE(module->protlist_sql->Active());
    EXPECT_EQ(module->protlist_sql->RecordCount(), 3);
    EXPECT_EQ(settings.FilterPrinted, QStringLiteral("1")) << "a silent server is no fault of the filters";
    EXPECT_TRUE(module->ServerConnectionLost());
    EXPECT_TRUE(prompt.allConsumed());

    // The user's next refresh (from the event loop) connects anew, with a session of its own.
    QCoreApplication::processEvents();
    settings.FilterIsActive = false;
    module->RefreshProtocolList(QString(), false, false);
    EXPECT_TRUE(module->Connected());
    EXPECT_NE(module->Sessions->SessionId, session);
    addProtocol(QStringLiteral("4/2026"), QDateTime(QDate(2026, 1, 6), QTime(0, 0)));
    module->RefreshProtocolList(QString(), false, false);
    EXPECT_EQ(module->protlist_sql->RecordCount(), 4);
}

TEST_P(ServerWaitTest, AWaitNobodyStopsEndsAtItsLimit)
{
    ServerWaitWatcher waits;
    settings.SQLTimeout = 5;
    ASSERT_TRUE(ApplyServerTimeout(module->Connection(), settings.SQLTimeout));
    QString error;
    {
        FrozenProcess frozen(backend());
        EXPECT_FALSE(
            SelectValue(module->Connection(), QStringLiteral("SELECT count(*) FROM prot"), {}, &error));
    }
    EXPECT_EQ(error, ServerWaitText::TimedOut().arg(settings.SQLTimeout + ServerWaitGraceSeconds));
    EXPECT_GE(waits.clock.NowMs(), qint64(settings.SQLTimeout + ServerWaitGraceSeconds) * 1000);
    EXPECT_EQ(waits.boxesShown, 1);
    EXPECT_FALSE(module->Connection().isOpen());
    // No user stopped it: the next work connects anew at once.
    EXPECT_TRUE(module->ReconnectIfLost());
}

TEST_P(ServerWaitTest, AConnectionTheServerNeverTakesCanBeStoppedAndTheOldOneStays)
{
    ServerWaitWatcher waits;
    waits.stopWhenShown = true;
    const QString database = module->Connection().databaseName();
    const QString before = module->GetDatabaseName();
    {
        // The server's main process takes no new connection.
        FrozenProcess frozen(ServerMainProcess(backend()));
        ASSERT_GT(frozen.Pid(), 0);
        prompt.expectNotice(LoadStr(91701));
        EXPECT_FALSE(module->OpenConnection(
            1, PgServer::instance()->host(), database, PgServer::instance()->user(), {}));
    }
    EXPECT_GT(waits.turnsWhileWaiting, 0);
    EXPECT_EQ(waits.boxesShown, 1);
    EXPECT_TRUE(prompt.log().join('\n').contains(ServerWaitText::Stopped()))
        << prompt.log().join('\n').toStdString();
    // The working connection was never touched.
    EXPECT_TRUE(module->Connected());
    EXPECT_EQ(module->GetDatabaseName(), before);
    module->RefreshProtocolList(QString(), false, false);
    EXPECT_EQ(module->protlist_sql->RecordCount(), 3);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ServerWaitTest, ATimersStatementDuringAWaitIsRefusedNotQueued)
{
    ServerWaitWatcher waits;
    waits.stopWhenShown = true;
    QString nested;
    waits.whileWaiting = [&] {
        if (nested.isEmpty())
            SelectValue(module->Connection(), QStringLiteral("SELECT 1"), {}, &nested);
    };
    FrozenProcess frozen(backend());
    QString error;
    EXPECT_FALSE(SelectValue(module->Connection(), QStringLiteral("SELECT count(*) FROM prot"), {}, &error));
    EXPECT_EQ(nested, ServerWaitText::Busy());
    EXPECT_EQ(error, ServerWaitText::Stopped());
}

INSTANTIATE_TEST_SUITE_P(Server, ServerWaitTest, ::testing::Values(Dialect::Server), DialectName);

} // namespace vorlix::test
