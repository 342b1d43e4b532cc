// Kyoritsu and Megger sessions against simulated meters on pseudo-terminals.

#include "meters/kyoritsu.h"
#include "meters/megger.h"
#include "metertestsupport.h"
#include "ptylink.h"
#include "scripts.h"

using namespace vorlix;
namespace sim = vorlix::metersim;

namespace
{

using metertest::Timeouts;

} // namespace

TEST(KyoritsuPty, SessionWithABadRecordBetweenGoodOnes)
{
    auto script = sim::KyoritsuScript("KEW6516BT 1234567", 3,
        { "001,001,1,2,3,,,5,0,0.12,,", "001,002,1,2,3,,,5,0,0.13,,", "001,003,1,2,3,,,5,0,0.14,," });
    script[3].reply[8] = '9'; // QM001's reply spoilt on the line
    PtyLink pty(script);
    TKyoritsu kew(Timeouts);
    ASSERT_TRUE(kew.Identify(*pty.link));
    EXPECT_EQ(kew.ModelCode, 107);
    EXPECT_EQ(kew.SerialNumber, "1234567");
    EXPECT_EQ(pty.meter.line().baud, 9600);
    ASSERT_EQ(kew.CountRecords(*pty.link), 3);
    QList<double> readings;
    for (int i = 0; i < 3; ++i)
        if (kew.ReadRecord(*pty.link, i) > 0 && kew.DecodeRecord())
            readings << kew.GetValue(MeterQuantity::R);
    EXPECT_EQ(readings, QList<double>({ 0.12, 0.14 }));
    EXPECT_EQ(kew.Problems, QStringList { "\"QM001\": uszkodzona ramka" });
    // Indices the meter does not hold: the commands still go out as the meter counts them.
    for (int i : { 9, 10, 99, 100, 1234 })
        EXPECT_EQ(kew.ReadRecord(*pty.link, i), 0);
    QList<QByteArray> expected { QByteArray::fromHex("025144393503"), TKyoritsu::BuildFrame("QN") };
    for (const char* c : { "QM000", "QM001", "QM002", "QM009", "QM010", "QM099", "QM100", "QM1234" })
        expected << TKyoritsu::BuildFrame(c);
    EXPECT_EQ(incoming(pty.meter), expected);
}

TEST(KyoritsuPty, SilentPortWaitsOnce)
{
    PtyLink pty;
    TKyoritsu kew(Timeouts);
    EXPECT_FALSE(kew.Identify(*pty.link));
    EXPECT_EQ(pty.link->elapsedMs(), 500);
    EXPECT_EQ(kew.ModelCode, 100);
    EXPECT_EQ(kew.CountRecords(*pty.link), 0);
    EXPECT_EQ(kew.ReadRecord(*pty.link, 0), 0);
    EXPECT_EQ(pty.meter.received(), TKyoritsu::BuildFrame("QD"));
}

TEST(MeggerPty, TwoReportsThenTheEnd)
{
    const QByteArray first = "Job: 1\r\nTest Number: 1\r\nBoard Number: 2\r\nCircuit Number: 3\r\n\r\n\r\n"
                             "Test Type: Insulation\r\nUiso: 500\r\nRiso: >999\r\n";
    const QByteArray second = "Job: 1\r\nTest Number: 2\r\nBoard Number: 2\r\nCircuit Number: 4\r\n\r\n\r\n"
                              "Test Type: Loop, standard max Z\r\nZs: 0.41\r\n";
    PtyLink pty(sim::MeggerScript(sim::MeggerIdReply("MFT1845", "1012345"), { first, second }));
    QStringList shown;
    TMegger megger(Timeouts, [&](const QString& text) { shown << text; });
    ASSERT_TRUE(megger.Identify(*pty.link));
    EXPECT_EQ(megger.ModelCode, 2);
    EXPECT_EQ(megger.ModelName, "Typ: MFT1845");
    EXPECT_EQ(megger.SerialNumber, "SN: 1012345");
    EXPECT_EQ(shown, QStringList { "Instrument type: MFT1845\r\nSerial number: 1012345" });
    EXPECT_EQ(pty.meter.line().baud, 19200);

    QStringList descriptions;
    QList<double> values;
    for (int i = 0;; ++i) {
        if (megger.ReadResult(*pty.link, i) == 0)
            break;
        ASSERT_TRUE(megger.DecodeRecord());
        descriptions << megger.GetDescription();
        values << megger.GetValue(MeterQuantity::Riso) << megger.GetValue(MeterQuantity::Zs);
    }
    EXPECT_EQ(descriptions,
        QStringList({ "Job: 1/Test Number: 1/Board Number: 2/Circuit Number: 3",
            "Job: 1/Test Number: 2/Board Number: 2/Circuit Number: 4" }));
    EXPECT_EQ(values, QList<double>({ 999 / 1e6, -1, -1, 0.41 }));
    megger.EndSession(*pty.link);

    EXPECT_EQ(incoming(pty.meter), QList<QByteArray>({ "i", "d", "n", "n", "x" }));
    qint64 lastReply = -1, endAt = -1;
    for (const auto& e : pty.meter.events())
        (e.incoming ? endAt : lastReply) = e.atMs;
    EXPECT_GE(endAt - lastReply, 200);
}

TEST(MeggerPty, SilentPortIsNoMegger)
{
    PtyLink pty;
    TMegger megger(Timeouts, [](const QString&) { ADD_FAILURE() << "nothing to show"; });
    EXPECT_FALSE(megger.Identify(*pty.link));
    EXPECT_EQ(megger.ReadResult(*pty.link, 0), 0);
    EXPECT_EQ(pty.meter.received(), "i");
}

// The simulator's whole "megger1845-200" memory; report 169 comes with a pause
// after its head, as a loaded machine or a slow adapter gives it: still one
// report, and every report is read and decoded.
TEST(MeggerPty, WholeMemoryWithAPauseInsideAReport)
{
    bool ok = false;
    QList<sim::Rule> script = sim::ScriptByName(QStringLiteral("megger1845-200"), &ok);
    ASSERT_TRUE(ok);
    sim::Rule& report169 = script[169]; // after the identification's rule
    ASSERT_TRUE(report169.reply.startsWith("Job: 1\r\nTest Number: 169\r\n"));
    report169.chunkSize = int(report169.reply.indexOf("Test Type"));
    report169.chunkGapMs = 700;
    PtyLink pty(script);
    TMegger megger(Timeouts);
    ASSERT_TRUE(megger.Identify(*pty.link));
    QList<int> numbers;
    for (int i = 0; megger.ReadResult(*pty.link, i) > 0; ++i) {
        EXPECT_TRUE(megger.DecodeRecord()) << i + 1;
        numbers << megger.Decoded.TestNumber;
    }
    EXPECT_TRUE(megger.AllResultsDownloaded);
    EXPECT_TRUE(megger.Problems.isEmpty()) << megger.Problems.join('\n').toStdString();
    QList<int> expected;
    for (int n = 1; n <= 200; ++n)
        expected << n;
    EXPECT_EQ(numbers, expected);
}
