// One running program per user: the marker, the hand-over of a later
// start's arguments, its retries, and the real executable as a later start.

#include "shell/singleinstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vorlix;

namespace
{

// Runs the event loop until done() or the time is up.
template <typename Done> bool WaitFor(Done done, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

TEST(SingleInstance, MarkerIsHeldOncePerName)
{
    QTemporaryDir dir;
    SingleInstance first(dir.filePath(QStringLiteral("run")));
    SingleInstance second(dir.filePath(QStringLiteral("run")));
    SingleInstance otherUser(dir.filePath(QStringLiteral("run-other")));
    EXPECT_TRUE(first.TryLock());
    EXPECT_FALSE(second.TryLock());
    EXPECT_TRUE(otherUser.TryLock());
}

TEST(SingleInstance, ArgumentsArriveWholeAndTheSenderIsReleasedBeforeTheHandlerRuns)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("run"));
    SingleInstance first(name);
    ASSERT_TRUE(first.TryLock());
    QStringList received;
    std::atomic<bool> released { false };
    std::atomic<bool> handled { false };
    ASSERT_TRUE(first.Listen([&](const QStringList& arguments) {
        received = arguments;
        // The window may ask about the file as long as it likes: the later start has gone.
        EXPECT_TRUE(WaitFor([&] { return released.load(); }, 3000));
        handled = true;
    }));

    const QStringList sent { QStringLiteral("/tmp/a folder/pomiar \"nr 1\".xml"),
        QStringLiteral("/tmp/b.mdb") };
    std::atomic<bool> taken { false };
    std::thread later([&] {
        taken = SingleInstance(name).HandOver(sent, 3000);
        released = true;
    });
    EXPECT_TRUE(WaitFor([&] { return handled.load(); }));
    later.join();
    EXPECT_TRUE(taken.load());
    EXPECT_EQ(received, sent);
}

TEST(SingleInstance, LaterStartRetriesUntilTheFirstListens)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("run"));
    std::atomic<bool> done { false };
    std::atomic<bool> taken { false };
    std::thread later([&] {
        taken = SingleInstance(name).HandOver({ QStringLiteral("/x/p.xml") }, 5000);
        done = true;
    });
    // The first start comes up a moment later.
    WaitFor([] { return false; }, 700);
    SingleInstance first(name);
    ASSERT_TRUE(first.TryLock());
    QStringList received;
    ASSERT_TRUE(first.Listen([&](const QStringList& arguments) { received = arguments; }));
    EXPECT_TRUE(WaitFor([&] { return done.load(); }));
    later.join();
    EXPECT_TRUE(taken.load());
    EXPECT_EQ(received, QStringList { QStringLiteral("/x/p.xml") });
}

TEST(SingleInstance, NobodyListeningGivesUpAfterItsRetries)
{
    QTemporaryDir dir;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(SingleInstance(dir.filePath(QStringLiteral("run"))).HandOver({}, 400));
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(SingleInstance, SecondProgramStartHandsOverAndEnds)
{
    // The program finds its marker in the user's runtime folder.
    QTemporaryDir runtime;
    SingleInstance first(runtime.filePath(QStringLiteral("vorlix-run")));
    ASSERT_TRUE(first.TryLock());
    QList<QStringList> received;
    ASSERT_TRUE(first.Listen([&](const QStringList& arguments) { received << arguments; }));

    QTemporaryDir work;
    const auto start = [&](const QStringList& arguments) {
        QProcess later;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        later.setProcessEnvironment(env);
        later.setWorkingDirectory(work.path());
        later.start(QStringLiteral(VORLIX_EXECUTABLE), arguments);
        EXPECT_TRUE(later.waitForStarted());
        EXPECT_TRUE(WaitFor([&] { return later.state() == QProcess::NotRunning; }));
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0);
    };
    start({ QStringLiteral("pomiar 1.xml") });
    start({});
    ASSERT_EQ(received.size(), 2);
    // A relative path is made whole in the folder the later start ran in.
    EXPECT_EQ(received[0], QStringList { work.filePath(QStringLiteral("pomiar 1.xml")) });
    EXPECT_EQ(received[1], QStringList());
}
