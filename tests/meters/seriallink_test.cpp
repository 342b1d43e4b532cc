// The serial link's waits, on a real pseudo-terminal (on the test clock the
// simulated meter shares with the link, and once in real time for a stop
// from another thread) and on the scripted fake's own clock.

#include "base/scriptedseriallink.h"
#include "ptylink.h"

#include <QElapsedTimer>

#include <thread>

using namespace vorlix;
using metersim::Rule;

namespace
{

QByteArray dropped(const SerialLink& link)
{
    QByteArray bytes;
    for (const auto& e : link.transcript())
        if (e.kind == SerialTranscriptEntry::Kind::Dropped)
            bytes += e.bytes;
    return bytes;
}

} // namespace

TEST(SerialLinkPty, ReplyInPiecesArrivesWholeWithinItsWait)
{
    Rule rule { "Q\r", "0123456789ABCDEFGHIJ" };
    rule.delayMs = 30;
    rule.chunkSize = 7;
    rule.chunkGapMs = 40;
    PtyLink pty({ rule });
    pty.link->setLine(9600);
    EXPECT_EQ(pty.link->exchange("Q\r", 300, 255), "0123456789ABCDEFGHIJ");
    // A fixed wait: the whole of it passes, however early the reply is complete.
    EXPECT_EQ(pty.link->elapsedMs(), 300);
    // At 9600 baud: the request's 2 bytes, the 30 ms delay, two gaps of 40 ms
    // and the last piece's 6 bytes of 1.04 ms each.
    QList<qint64> arrivals;
    for (const auto& e : pty.meter.events())
        if (!e.incoming)
            arrivals << e.atMs;
    EXPECT_GE(arrivals.first(), 2 + 30);
    EXPECT_EQ(arrivals.last(), 2 + 30 + 80 + 6);
    EXPECT_EQ(pty.meter.received(), "Q\r");
    EXPECT_EQ(pty.meter.line().baud, 9600);
}

TEST(SerialLinkPty, SilentPeerGivesNothingAtTheDeadline)
{
    PtyLink pty;
    for (int waitMs : { 0, 150 }) {
        SCOPED_TRACE(waitMs);
        const qint64 before = pty.link->elapsedMs();
        EXPECT_EQ(pty.link->exchange("?", waitMs, 255), "");
        EXPECT_EQ(pty.link->elapsedMs() - before, waitMs);
    }
    const qint64 before = pty.link->elapsedMs();
    EXPECT_EQ(pty.link->exchangeUntilQuiet("?", 200, 400, 255), "");
    EXPECT_EQ(pty.link->elapsedMs() - before, 400);
}

TEST(SerialLinkPty, EndlessSenderEndsAtTheDeadlineCapped)
{
    Rule rule { "GO", QByteArray(100, 'z') };
    // The peer sends far longer than any bound below: a wait that followed
    // the data instead of its deadline would run into seconds. The bounds
    // leave five times the deadline for a loaded machine.
    rule.streamMs = 10000;
    PtyLink pty({ rule });
    pty.link->setLine(115200); // fast enough for the 10,000 bytes a second the peer sends
    const QByteArray reply = pty.link->exchange("GO", 250, 255);
    EXPECT_EQ(pty.link->elapsedMs(), 250);
    EXPECT_EQ(reply, QByteArray(255, 'z'));
    EXPECT_FALSE(dropped(*pty.link).isEmpty());

    const QByteArray quiet = pty.link->exchangeUntilQuiet("", 200, 600, 1000);
    EXPECT_EQ(pty.link->elapsedMs(), 250 + 600);
    EXPECT_EQ(quiet.size(), 1000);
}

// A stop from another thread, in real time: it ends a 40 s wait at once.
TEST(SerialLinkPty, StopEndsALongWaitAtOnce)
{
    PtyLink pty({}, PtyTime::Real);
    for (int quiet : { 0, 1 }) {
        SCOPED_TRACE(quiet);
        pty.link->clearStop();
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            pty.link->requestStop();
        });
        QElapsedTimer clock;
        clock.start();
        if (quiet)
            pty.link->exchangeUntilQuiet("?", 200, 40000, 255);
        else
            pty.link->exchange("?", 40000, 255);
        const qint64 took = clock.elapsed();
        stopper.join();
        EXPECT_GE(took, 99);
        EXPECT_LT(took, 8000);
    }
    // A stopped link still writes (a meter's session can be ended) but waits no more.
    QElapsedTimer clock;
    clock.start();
    pty.link->pause(40000);
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_EQ(pty.meter.received(), "??");
}

// A meter that hangs up (switched off, its simulator killed): the link's
// waits end at once rather than at their deadline, in real time.
TEST(SerialLinkPty, AMeterThatHangsUpEndsEveryWait)
{
    Rule id { "ID", "METER" };
    id.times = -1;
    PtyLink pty({ id }, PtyTime::Real);
    pty.meter.hangUpAfter(1);
    // The answer before the hang-up, however late a loaded machine lets it come.
    EXPECT_EQ(pty.link->exchangeUntilQuiet("ID", 500, 20000, 255), "METER");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(pty.link->exchange("ID", 40000, 255), "");
    EXPECT_EQ(pty.link->exchangeUntilQuiet("ID", 200, 40000, 255), "");
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_TRUE(pty.meter.hungUp());
    EXPECT_TRUE(pty.link->problems().join('\n').contains(QLatin1String("Device lost")))
        << pty.link->problems().join('\n').toStdString();
}

TEST(SerialLinkPty, SettingsAPtyRefusesAreLoggedNotFatal)
{
    Rule rule { "ID", "METER" };
    rule.times = -1;
    PtyLink pty({ rule });
    pty.link->setLine(19200, 7, SerialParity::Even, SerialStopBits::Two);
    pty.link->setRts(true);
    pty.link->setDtr(false);
    // Whatever this system's pty refuses is in the log; the line still works.
    for (const QString& p : pty.link->problems())
        EXPECT_TRUE(p.contains(QLatin1String("refused"))) << p.toStdString();
    EXPECT_EQ(pty.link->exchange("ID", 150, 255), "METER");
    EXPECT_EQ(pty.meter.line().baud, 19200);
    EXPECT_TRUE(pty.meter.line().twoStopBits);
    pty.link->setLine(9600);
    EXPECT_EQ(pty.link->exchange("ID", 150, 255), "METER");
    const auto line = pty.meter.line();
    EXPECT_EQ(line.baud, 9600);
    EXPECT_EQ(line.dataBits, 8);
    EXPECT_FALSE(line.twoStopBits);
}

TEST(SerialLinkPty, LateReplyIsDroppedBeforeTheNextCommand)
{
    Rule slow { "A", "late-A" };
    slow.delayMs = 150;
    PtyLink pty({ slow, Rule { "B", "reply-B" } });
    EXPECT_EQ(pty.link->exchange("A", 50, 255), "");
    pty.link->pause(200); // the late reply lands in the input meanwhile
    EXPECT_EQ(pty.link->exchange("B", 100, 255), "reply-B");
    EXPECT_EQ(dropped(*pty.link), "late-A");
    EXPECT_EQ(pty.meter.received(), "AB");
}

TEST(SerialLinkFake, WaitsRunOnTheScriptsClock)
{
    // Pieces at 100, 250 and 400 ms after the request; one stale byte waits beforehand.
    const QList<ScriptedSerialLink::Piece> pieces { { 100, "abc" }, { 250, "def" }, { 400, "ghi" } };
    ScriptedSerialLink link;
    link.setTranscriptEnabled(true);
    link.arriveAt(0, "s");
    link.expect("R", pieces);
    link.expect("R", pieces);
    link.expect("R", { { 0, QByteArray(300, 'x') } });
    EXPECT_EQ(link.exchange("R", 300, 255), "abcdef");
    EXPECT_EQ(link.elapsedMs(), 300);
    link.pause(200); // "ghi" comes and goes
    EXPECT_EQ(link.elapsedMs(), 500);
    // The quiet 200 ms after the last piece ends the wait.
    EXPECT_EQ(link.exchangeUntilQuiet("R", 200, 4000, 255), "abcdefghi");
    EXPECT_EQ(link.elapsedMs(), 500 + 600);
    EXPECT_EQ(link.exchange("R", 10, 255), QByteArray(255, 'x'));
    EXPECT_EQ(dropped(link), "sghi" + QByteArray(45, 'x'));
    EXPECT_EQ(link.written(), "RRR");
    EXPECT_EQ(link.stepsAnswered(), 3);
}
