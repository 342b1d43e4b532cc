// One running program per user: the marker, the hand-over of a later
// start's arguments, its retries, and the real executable as a later start.

#include "shell/singleinstance.h"
#include "testclock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QtEndian>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vorlix;
using vorlix::test::WaitUntil;

TEST(SingleInstance, MarkerIsHeldOncePerName)
{
    // The folder is declared first and so destroyed last, after the objects whose markers lie in
    // it. The lock is refused even to a second object in the same process, which lets these tests
    // play both programs themselves.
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
    // The handler waits for the sender's thread to finish its hand-over. If the answer were sent
    // only after the handler returned, released would stay false and this inner wait would fail.
    ASSERT_TRUE(first.Listen([&](const QStringList& arguments) {
        received = arguments;
        // The window may ask about the file as long as it likes: the later start has gone.
        EXPECT_TRUE(WaitUntil([&] { return released.load(); }));
        // Set last, so the outer wait ends only after the arguments are stored and the inner wait
        // is over.
        handled = true;
    }));

    // A space and quotation marks inside one argument show that the list is neither split nor
    // quoted again on its way.
    const QStringList sent { QStringLiteral("/tmp/a folder/pomiar \"nr 1\".xml"),
        QStringLiteral("/tmp/b.mdb") };
    std::atomic<bool> taken { false };
    // HandOver returns its result directly and would hold up the thread that has to receive, so it
    // runs on a thread of its own.
    std::thread later([&] {
        taken = SingleInstance(name).HandOver(sent, 3000);
        released = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return handled.load(); }));
    // Joined before the captured locals go out of scope; destroying a std::thread that is still
    // joinable ends the whole process.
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
    // The sender starts while nobody listens. Its attempts come to nothing for about 700 ms, which
    // leaves roughly 4300 of its 5000 ms once the listener is up.
    std::thread later([&] {
        taken = SingleInstance(name).HandOver({ QStringLiteral("/x/p.xml") }, 5000);
        done = true;
    });
    // The first start comes up a moment later, well within the later one's retries.
    QElapsedTimer moment;
    moment.start();
    while (moment.elapsed() < 700)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    SingleInstance first(name);
    ASSERT_TRUE(first.TryLock());
    QStringList received;
    ASSERT_TRUE(first.Listen([&](const QStringList& arguments) { received = arguments; }));
    // Waits for done and not for taken, so a hand-over that failed also ends the wait and then
    // shows up in the check of taken.
    EXPECT_TRUE(WaitUntil([&] { return done.load(); }));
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
    // A timeout: not before its time, and within five times it and a last try.
    EXPECT_GE(clock.elapsed(), 400);
    // The bound comes to 5000 ms, wide enough for a slow machine.
    EXPECT_LT(clock.elapsed(), 5 * (400 + 500 + 100));
}

TEST(SingleInstance, SecondProgramStartHandsOverAndEnds)
{
    // The program finds its marker in the user's runtime folder.
    QTemporaryDir runtime;
    // The name must equal the one the program builds inside its runtime folder, or the started
    // process would not find this marker.
    SingleInstance first(runtime.filePath(QStringLiteral("vorlix-run")));
    ASSERT_TRUE(first.TryLock());
    QList<QStringList> received;
    ASSERT_TRUE(first.Listen([&](const QStringList& arguments) { received << arguments; }));

    QTemporaryDir work;
    const auto start = [&](const QStringList& arguments) {
        QProcess later;
        // The child keeps the normal environment except for the runtime folder, so it meets this
        // test's marker and not that of a program the user has running.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        later.setProcessEnvironment(env);
        later.setWorkingDirectory(work.path());
        later.start(QStringLiteral(VORLIX_EXECUTABLE), arguments);
        EXPECT_TRUE(later.waitForStarted());
        // Blocking in waitForFinished would not do here: the listener lives on this thread and
        // must take the message while the child is still running.
        EXPECT_TRUE(WaitUntil([&] { return later.state() == QProcess::NotRunning; }));
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0);
    };
    start({ QStringLiteral("pomiar 1.xml") });
    start({});
    // Must stop the test on failure, because the lines below index both entries. The second start
    // had no arguments, yet it still reaches the handler, as an empty list.
    ASSERT_EQ(received.size(), 2);
    // A relative path is made whole in the folder the later start ran in.
    EXPECT_EQ(received[0], QStringList { work.filePath(QStringLiteral("pomiar 1.xml")) });
    EXPECT_EQ(received[1], QStringList());
}

TEST(SingleInstance, HostileMessagesAreDroppedWithoutBlockingTheWindow)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("run"));
    SingleInstance first(name);
    ASSERT_TRUE(first.TryLock());
    int handled = 0;
    ASSERT_TRUE(first.Listen([&](const QStringList&) { ++handled; }));

    // Numbers travel as 4 bytes, highest byte first. A message is the payload length, the argument
    // count, then for each argument its length in bytes and its UTF-16 text.
    const auto bigEndian = [](quint32 n) {
        QByteArray b(4, Qt::Uninitialized);
        qToBigEndian(n, b.data());
        return b;
    };
    // Each of these arguments is well formed with length 0, and the header gives the true size of
    // 8000004 bytes, so only a limit can turn the message away.
    QByteArray manyArguments = bigEndian(2000000);
    for (int i = 0; i < 2000000; ++i)
        manyArguments += bigEndian(0);
    // In the fourth row the payload of 8 bytes holds just the count 1 and the length 1000, with no
    // text behind them. In the last row the length 1 cannot hold a UTF-16 unit of 2 bytes.
    const struct {
        const char* name;
        QByteArray message;
    } cases[] = {
        { "a header claiming 4 GB", bigEndian(0xFFFFFFFFu) },
        { "a count of 2^31 in a small message", bigEndian(4) + bigEndian(0x80000000u) },
        { "two million empty arguments", bigEndian(quint32(manyArguments.size())) + manyArguments },
        { "an argument running past the end", bigEndian(8) + bigEndian(1) + bigEndian(1000) },
        { "an odd UTF-16 length", bigEndian(10) + bigEndian(1) + bigEndian(1) + "ab" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLocalSocket sender;
        sender.connectToServer(name);
        ASSERT_TRUE(sender.waitForConnected(3000));
        sender.write(c.message);
        // The window drops the sender without an answer and without waiting for
        // it: long before its read timeout would (a third of it).
        EXPECT_TRUE(WaitUntil(
            [&] {
                // A timeout of 0 pushes out pending bytes without blocking, since the receiving
                // side needs this same thread.
                sender.waitForBytesWritten(0);
                return sender.state() == QLocalSocket::UnconnectedState;
            },
            SingleInstance::ReadTimeoutMs / 3));
        EXPECT_EQ(sender.bytesAvailable(), 0);
    }
    EXPECT_EQ(handled, 0);

    // A sender that stalls halfway holds nothing up; a proper one after it is served.
    QLocalSocket stalled;
    stalled.connectToServer(name);
    ASSERT_TRUE(stalled.waitForConnected(3000));
    // Nine bytes are the header, the count and the first byte of the argument's length, so the
    // receiver is left waiting for the rest. The socket stays open to the end of the test.
    stalled.write(SingleInstance::Encode({ QStringLiteral("/a.xml") }).left(9));
    stalled.flush();
    std::atomic<bool> taken { false };
    std::thread later([&] { taken = SingleInstance(name).HandOver({ QStringLiteral("/b.xml") }, 3000); });
    EXPECT_TRUE(WaitUntil([&] { return taken.load(); }));
    later.join();
    // The one call is for /b.xml; the stalled message never reached the handler.
    EXPECT_EQ(handled, 1);
}

TEST(SingleInstance, MessagesBeyondTheLimitsAreNotSent)
{
    QTemporaryDir dir;
    const QStringList tooMany(SingleInstance::MaxArguments + 1, QStringLiteral("x"));
    // At 2 bytes a character the text alone takes up the byte limit, before the count and length
    // fields are added.
    const QStringList tooLong { QString(SingleInstance::MaxMessageBytes / 2, QLatin1Char('x')) };
    EXPECT_FALSE(SingleInstance(dir.filePath(QStringLiteral("run"))).HandOver(tooMany, 100));
    EXPECT_FALSE(SingleInstance(dir.filePath(QStringLiteral("run"))).HandOver(tooLong, 100));
    const QStringList fine { QStringLiteral("ą"), QString(), QStringLiteral("/tmp/x y.mdb") };
    // DecodePayload expects the message without its 4-byte length header, so mid(4) cuts that off.
    // The list covers a letter outside ASCII, an empty argument and a space.
    EXPECT_EQ(SingleInstance::DecodePayload(SingleInstance::Encode(fine).mid(4)), fine);
}
