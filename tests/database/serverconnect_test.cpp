// A connection to the server that fails: each failure in the program's
// words with libpq's text beneath, the working connection untouched; and the
// server's host name looked up beside the event loop, within the connect
// limit and under the box that stops the wait.

#include "base/dataset/hostlookup.h"
#include "base/dataset/serverdriver.h"
#include "base/dataset/serverwait.h"
#include "database/serverwatchdog.h"
#include "openmoduletest.h"
#include "pgserver.h"
#include "serverfreeze.h"
#include "shell/messages.h"
#include "tcprelay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vorlix::test
{

namespace
{

    const QString PasswordUser = QStringLiteral("vorlix_haslo");
    // Names under .example are reserved and belong to no real host, so the answer can come only
    // from the resolver each test installs.
    const QString OfficeName = QStringLiteral("db.biuro.example");

    // Answers as the test says: with the addresses given, or never (a silent name server).
    class TestResolver : public HostResolver
    {
    public:
        // Takes the place of the current resolver and keeps that one for the destructor to put
        // back. Nested resolvers therefore have to end in reverse order.
        TestResolver()
            : m_previous(Install(this))
        {
        }
        ~TestResolver() override { Install(m_previous); }
        // With an answer set, the callback runs before Start returns. Otherwise it is kept, so
        // that a test can still call it after the wait has ended.
        void Start(const QString& name, Done done) override
        {
            asked << name;
            if (answer)
                done(*answer);
            else
                silent.push_back(std::move(done));
        }
        std::optional<HostAddresses> answer;
        QStringList asked;
        std::vector<Done> silent;

    private:
        HostResolver* m_previous;
    };

    // A TCP port nothing listens on: bound, so that nothing else takes it meanwhile.
    class ClosedPort
    {
    public:
        // Binding to port 0 lets the system pick a free port, and getsockname tells which. As
        // listen is never called, a connection to it is refused at once. If a step fails the port
        // stays 0, which the test checks for.
        ClosedPort()
            : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
        {
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                && ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
                m_port = ntohs(address.sin_port);
        }
        // Closing the socket frees the port for others, so the object has to outlive the
        // connection attempts.
        ~ClosedPort()
        {
            if (m_socket >= 0)
                ::close(m_socket);
        }
        int Port() const { return m_port; }

    private:
        int m_socket;
        int m_port = 0;
    };

    class ServerConnectTest : public OpenModuleTest
    {
    protected:
        QString quoted(const QString& server) const { return QStringLiteral("„%1”").arg(server); }
        QString database() const { return module->Connection().databaseName(); }

        // A user the server asks a password of (scram), in this test binary's cluster.
        void requirePassword()
        {
            // The role and the rule belong to the cluster and outlast a single test. A second
            // CREATE ROLE would fail, hence once per run.
            static bool done = false;
            if (done)
                return;
            exec(QStringLiteral("CREATE ROLE %1 LOGIN SUPERUSER PASSWORD 'tajne'").arg(PasswordUser));
            const QString hba = PgServer::instance()->dataDir() + QStringLiteral("/pg_hba.conf");
            QFile file(hba);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray rules = file.readAll();
            file.close();
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The server takes the first rule that matches, so the new line goes before the old
            // ones. It names this user only; all others get in as before.
            file.write("local all " + PasswordUser.toLatin1() + " scram-sha-256\n" + rules);
            file.close();
            exec(QStringLiteral("SELECT pg_reload_conf()"));
            // The server reads its rules again by itself: until then the user gets in without one.
            for (int tries = 0; tries < 1000 && !done; ++tries) {
                // A new connection name for each try.
                const QString name = QStringLiteral("vorlix-hba-%1").arg(tries);
                {
                    // The inner block ends the probe's handle before removeDatabase, which needs
                    // the connection to be out of use.
                    QSqlDatabase probe = AddServerDatabase(name);
                    probe.setHostName(PgServer::instance()->host());
                    probe.setDatabaseName(database());
                    probe.setUserName(PasswordUser);
                    // The probe gives no password, so being refused is the sign that the new rule
                    // is in force.
                    done = !probe.open();
                    probe.close();
                }
                QSqlDatabase::removeDatabase(name);
            }
            ASSERT_TRUE(done);
        }
    };

} // namespace

TEST_P(ServerConnectTest, EachFailureIsToldInTheProgramsWordsAndTheWorkingConnectionStays)
{
    requirePassword();
    const QString host = PgServer::instance()->host();
    const ClosedPort closed;
    ASSERT_GT(closed.Port(), 0);
    const QString refusing = QStringLiteral("127.0.0.1:%1").arg(closed.Port());
    const QString emptyFolder = m_dir.filePath(QStringLiteral("bez-serwera"));
    // The folder exists but holds no socket, so the failure is a server that is not there and not
    // a bad path.
    ASSERT_TRUE(QDir().mkpath(emptyFolder));
    // A wrong and an absent password share one message of the program and differ only in libpq's
    // text. The unknown host ends in .invalid, a reserved ending that never resolves.
    const struct {
        const char* name;
        QString server;
        QString catalog;
        QString user;
        QString password;
        QString told;
        const char* libpq; // a piece of libpq's own text beneath, in the server's English
    } cases[] = {
        { "wrong password", host, database(), PasswordUser, QStringLiteral("zle"),
            LoadStr(91750).arg(quoted(host), PasswordUser), "password authentication failed" },
        { "no password", host, database(), PasswordUser, {}, LoadStr(91750).arg(quoted(host), PasswordUser),
            "no password supplied" },
        { "database missing", host, QStringLiteral("nie_ma_takiej_bazy"), PgServer::instance()->user(), {},
            LoadStr(91753).arg(quoted(host), QStringLiteral("nie_ma_takiej_bazy")), "does not exist" },
        { "nothing listening on the port", refusing, database(), PgServer::instance()->user(), {},
            LoadStr(91752).arg(quoted(refusing)), "127.0.0.1" },
        { "nothing listening in the socket folder", emptyFolder, database(), PgServer::instance()->user(), {},
            LoadStr(91752).arg(quoted(emptyFolder)), ".s.PGSQL.5432" },
        { "unknown host", QStringLiteral("nie-ma-takiego-serwera.invalid"), database(),
            PgServer::instance()->user(), {},
            LoadStr(91751).arg(quoted(QStringLiteral("nie-ma-takiego-serwera.invalid"))),
            "nie-ma-takiego-serwera.invalid" },
    };
    const QString before = module->GetDatabaseName();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A prompt of its own for each case, so that its log holds just the one notice.
        ScriptedPrompt told;
        told.expectNotice(c.told);
        EXPECT_FALSE(module->OpenConnection(1, c.server, c.catalog, c.user, c.password));
        ASSERT_EQ(told.log().size(), 1);
        EXPECT_TRUE(told.log().front().startsWith(c.told + QLatin1Char('\n')));
        EXPECT_TRUE(told.log().front().mid(c.told.size()).contains(QLatin1String(c.libpq)))
            << told.log().front().toStdString();
        // LOCATION: belongs to the verbose form of a server error, which names source files and is
        // of no use to the user.
        EXPECT_FALSE(told.log().front().contains(QStringLiteral("LOCATION:")));
        // The new connection is tried beside the old one, so a failure must leave the module
        // connected to the same database.
        EXPECT_TRUE(module->Connected());
        EXPECT_EQ(module->GetDatabaseName(), before);
    }
    // The right password gets in.
    EXPECT_TRUE(module->OpenConnection(1, host, database(), PasswordUser, QStringLiteral("tajne")));
}

TEST_P(ServerConnectTest, ALookupThatNeverAnswersLeavesTheWindowAliveAndIsStoppedByTheUser)
{
    TestResolver resolver;
    ServerWaitWatcher waits;
    // Plays the user: the wait is stopped as soon as its box appears.
    waits.stopWhenShown = true;
    const QString before = module->GetDatabaseName();
    prompt.expectNotice(LoadStr(91701));
    EXPECT_FALSE(module->OpenConnection(1, OfficeName, database(), PgServer::instance()->user(), {}));
    EXPECT_EQ(resolver.asked, QStringList { OfficeName });
    // The event loop turned during the lookup, so the window could repaint and take the click.
    EXPECT_GT(waits.turnsWhileWaiting, 0);
    EXPECT_EQ(waits.boxesShown, 1);
    // The box waits for NoticeMs, so that a short delay does not flash it up.
    EXPECT_GE(waits.shownAtMs, ServerWait::NoticeMs);
    // Ended before the connect limit, which shows that the stop ended the wait and not the
    // timeout.
    EXPECT_LT(waits.clock.NowMs(), qint64(ServerConnectSeconds) * 1000);
    ASSERT_EQ(prompt.log().size(), 1);
    EXPECT_TRUE(prompt.log().front().endsWith(ServerWaitText::Stopped()))
        << prompt.log().front().toStdString();
    EXPECT_TRUE(module->Connected());
    EXPECT_EQ(module->GetDatabaseName(), before);
    // The answer that comes after all goes nowhere.
    ASSERT_EQ(resolver.silent.size(), 1u);
    // Calls the kept callback after OpenConnection has returned. Whatever it still queues runs in
    // processEvents, and any further notice would be one the prompt does not expect.
    resolver.silent.front()({ { QStringLiteral("127.0.0.1") }, {} });
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ServerConnectTest, ALookupThatNeverAnswersEndsAtTheConnectLimit)
{
    TestResolver resolver;
    // Here nobody stops the wait: the box comes up and the lookup runs on until the limit.
    ServerWaitWatcher waits;
    prompt.expectNotice(LoadStr(91751).arg(quoted(OfficeName)));
    EXPECT_FALSE(module->OpenConnection(1, OfficeName, database(), PgServer::instance()->user(), {}));
    EXPECT_EQ(waits.boxesShown, 1);
    EXPECT_GE(waits.clock.NowMs(), qint64(ServerConnectSeconds) * 1000);
    // The upper bound leaves two steps of the test's clock for the wait to notice that its time is
    // up.
    EXPECT_LE(waits.clock.NowMs(), qint64(ServerConnectSeconds) * 1000 + 2 * waits.stepMs);
    ASSERT_EQ(prompt.log().size(), 1);
    // The headline is the same as for an unknown host. The line beneath tells the two apart by
    // giving the limit in seconds and the name.
    EXPECT_TRUE(prompt.log().front().endsWith(
        QLatin1Char('\n') + LoadStr(91754).arg(ServerConnectSeconds).arg(OfficeName)))
        << prompt.log().front().toStdString();
    EXPECT_TRUE(module->Connected());
}

TEST_P(ServerConnectTest, ANameLookedUpBesideTheLoopConnectsThroughItsAddressesInTurn)
{
    // Passes TCP connections on to the server's socket. A host name leads to an address and a
    // port, while a socket folder would need no lookup.
    const TcpRelay relay(PgServer::instance()->socketPath());
    ASSERT_GT(relay.Port(), 0);
    TestResolver resolver;
    // The first address takes nothing on that port: libpq goes on to the next.
    resolver.answer = HostAddresses { { QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.1") }, {} };
    // The port is split off before the lookup: the resolver is asked for the bare name, as checked
    // below.
    const QString server = OfficeName + QStringLiteral(":%1").arg(relay.Port());
    EXPECT_TRUE(module->OpenConnection(1, server, database(), PgServer::instance()->user(), {}));
    EXPECT_EQ(resolver.asked, QStringList { OfficeName });
    // Only the second address reaches the relay, and it does so once.
    EXPECT_EQ(relay.Connections(), 1);
    // The module keeps the server as it was typed, with its port, and not the address that
    // answered.
    EXPECT_EQ(module->GetDatabaseName(), server + QLatin1Char('\\') + database());
    // A real query shows that the connection works through the relay and is not merely marked as
    // open.
    EXPECT_GT(one(module->Connection(), QStringLiteral("SELECT count(*) FROM p_kind")).toInt(), 0);
    EXPECT_TRUE(prompt.allConsumed());
}

// Runs for the server dialect alone, as a database in a file has no host, port or password to fail
// on.
INSTANTIATE_TEST_SUITE_P(Server, ServerConnectTest, ::testing::Values(Dialect::Server), DialectName);

} // namespace vorlix::test
