// The serial link's waits, on a real pseudo-terminal and on the scripted
// fake's own clock.

#include "base/scriptedseriallink.h"
#include "ptylink.h"

#include <QElapsedTimer>

#include <thread>

using namespace vorlix;
using metersim::Rule;

namespace
{

// The link's clock and the test's own tick in whole milliseconds, started
// apart: allow one tick either way.
constexpr int Tick = 1;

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
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(pty.link->exchange("Q\r", 300, 255), "0123456789ABCDEFGHIJ");
    // A fixed wait: the whole of it passes, however early the reply is complete.
    EXPECT_GE(clock.elapsed(), 300 - Tick);
    EXPECT_LT(clock.elapsed(), 450);
    EXPECT_EQ(pty.meter.received(), "Q\r");
    EXPECT_EQ(pty.meter.line().baud, 9600);
}

TEST(SerialLinkPty, SilentPeerGivesNothingAtTheDeadline)
{
    PtyLink pty;
    for (int waitMs : { 0, 150 }) {
        SCOPED_TRACE(waitMs);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(pty.link->exchange("?", waitMs, 255), "");
        EXPECT_GE(clock.elapsed(), waitMs - Tick);
        EXPECT_LT(clock.elapsed(), waitMs + 100);
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(pty.link->exchangeUntilQuiet("?", 200, 400, 255), "");
    EXPECT_GE(clock.elapsed(), 400 - Tick);
    EXPECT_LT(clock.elapsed(), 500);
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
    QElapsedTimer clock;
    clock.start();
    const QByteArray reply = pty.link->exchange("GO", 250, 255);
    EXPECT_LT(clock.elapsed(), 5 * 250);
    EXPECT_EQ(reply, QByteArray(255, 'z'));
    EXPECT_FALSE(dropped(*pty.link).isEmpty());

    clock.restart();
    const QByteArray quiet = pty.link->exchangeUntilQuiet("", 200, 600, 1000);
    EXPECT_GE(clock.elapsed(), 600 - Tick);
    EXPECT_LT(clock.elapsed(), 5 * 600);
    EXPECT_EQ(quiet.size(), 1000);
}

TEST(SerialLinkPty, StopEndsALongWaitAtOnce)
{
    PtyLink pty;
    for (int quiet : { 0, 1 }) {
        SCOPED_TRACE(quiet);
        pty.link->clearStop();
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            pty.link->requestStop();
        });
        QElapsedTimer clock;
        clock.start();
        if (quiet)
            pty.link->exchangeUntilQuiet("?", 200, 4000, 255);
        else
            pty.link->exchange("?", 4000, 255);
        const qint64 took = clock.elapsed();
        stopper.join();
        EXPECT_GE(took, 190);
        EXPECT_LT(took, 300);
    }
    // A stopped link still writes (a meter's session can be ended) but waits no more.
    QElapsedTimer clock;
    clock.start();
    pty.link->pause(2000);
    EXPECT_LT(clock.elapsed(), 50);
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
    pty.link->pause(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the late reply lands in the input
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
