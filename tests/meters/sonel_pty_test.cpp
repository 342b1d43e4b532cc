// Sonel sessions against simulated meters on pseudo-terminals, each meter
// answering only at its own line settings.

#include "base/datetext.h"
#include "meters/sonel.h"
#include "ptylink.h"
#include "scripts.h"

using namespace vorlix;
namespace sim = vorlix::metersim;

namespace
{

// What a full search writes when nothing answers, joined without the borders between the writes.
const QByteArray SilentSequence
    = QByteArray("\x11") + TSonel::Lxp2Query() + "V\rV3:V\rV3:" + QByteArray::fromHex("01560209") + "nV3:";

} // namespace

TEST(SonelPty, SilentPortTakesTwoAndAHalfSeconds)
{
    PtyLink pty;
    TSonel sonel;
    EXPECT_FALSE(sonel.Identify(*pty.link));
    // The test clock moves only by the driver's own waits, so the time can be compared exactly.
    EXPECT_EQ(pty.link->elapsedMs(), 2500);
    EXPECT_EQ(sonel.ModelCode, 0);
    const QList<QByteArray> sent = incoming(pty.meter);
    // The joined bytes would look the same however they were split, so the number of writes is
    // checked separately.
    ASSERT_EQ(sent.size(), 9);
    EXPECT_EQ(sent.join(), SilentSequence);
    EXPECT_EQ(sent.at(1).size(), 16);
}

TEST(SonelPty, EachFamilyIsRecognisedAtItsOwnLine)
{
    // A tester's identification holds name and serial in one text, and the last five characters
    // are the serial: "MRP-12054321" gives "MRP-120" and "54321".
    const struct {
        QList<sim::Rule> script;
        int code;
        QString name, serial;
        int baud;
    } cases[] = {
        { sim::SonelLuxmeterScript("BB88"), 16, "Sonel LXP-1", "HD450", 9600 },
        { sim::SonelTesterScript("MIC-100012345"), 6, "MIC-1000", "12345", 2400 },
        { sim::SonelTesterScript("MRP-12054321"), 10, "MRP-120", "54321", 2400 },
        { sim::SonelMultiFunctionScript("MPI51122222"), 12, "MPI511", "22222", 19200 },
        { sim::SonelMultiFunctionScript("MRU20033333"), 13, "MRU200", "33333", 115200 },
        { sim::SonelPat10Script("44444", {}, {}), 20, "Sonel PAT-10", "44444", 115200 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        PtyLink pty(c.script);
        TSonel sonel;
        EXPECT_TRUE(sonel.Identify(*pty.link));
        EXPECT_EQ(sonel.ModelCode, c.code);
        EXPECT_EQ(sonel.ModelName, c.name);
        EXPECT_EQ(sonel.SerialNumber, c.serial);
        // Identify() leaves the line at the speed that was answered, and the download goes on from
        // there.
        EXPECT_EQ(pty.meter.line().baud, c.baud);
    }
}

TEST(SonelPty, LuxmeterDownload)
{
    // Two bytes of head, then records of 13 bytes. The date is readable in the hex digits: 23, 06,
    // 12 and 08, 16, 00 in the second record are 12 June 2023, 08:16:00. The third record is all
    // zeros and yields no result.
    const QByteArray block = QByteArray::fromHex("BB88"
                                                 "00230006120815300105000200"
                                                 "0023000612081600020C220500"
                                                 "00000000000000000000000000");
    PtyLink pty(sim::SonelLuxmeterScript(block));
    TSonel sonel;
    ASSERT_TRUE(sonel.Identify(*pty.link));
    EXPECT_TRUE(pty.meter.line().twoStopBits);
    ASSERT_EQ(sonel.SendCommand(*pty.link, "\x12", 2000), block.size());
    ASSERT_TRUE(sonel.DecodeRecord());
    ASSERT_EQ(sonel.Results.size(), 2);
    EXPECT_EQ(sonel.Results[0]->Illuminance, 500);
    EXPECT_EQ(sonel.Results[1]->Illuminance, 132);
    EXPECT_EQ(sonel.Results[1]->MeasuredAt, WallClock(QDate(2023, 6, 12), QTime(8, 16, 0)));
}

TEST(SonelPty, Pat10Download)
{
    // Second, minute, hour, day, month and year, one binary byte each: 1E 0F 0A is 10:15:30, and
    // 0C 06 17 is 12 June 2023.
    const QByteArray june = QByteArray::fromHex("1E0F0A0C0617");
    QByteArray spoilt = sim::SonelPat10Cell(2, 1, 2, june);
    // One flipped bit must be enough for the cell to be refused; it is then missing from the rows.
    spoilt[100] = char(spoilt[100] ^ 0x40);
    // Bank 1: a good cell and one spoilt on the line; bank 3: a silent cell and a good one.
    PtyLink pty(sim::SonelPat10Script("12345", { 2, 0, 2, 0, 0, 0, 0, 0, 0, 0 },
        { { 0x0101, sim::SonelPat10Cell(1, 1, 1, june) }, { 0x0102, spoilt },
            { 0x0302, sim::SonelPat10Cell(4, 3, 2, QByteArray::fromHex("000B0A0D0617")) } }));
    TSonel sonel;
    ASSERT_TRUE(sonel.Identify(*pty.link));
    ASSERT_EQ(sonel.ModelCode, 20);
    // Marks where the identification ends, so that only the download's commands are compared
    // below.
    const qsizetype identifyBytes = pty.meter.received().size();

    QList<int> counts;
    QStringList rows;
    QList<QByteArray> expected;
    for (int bank = 1; bank <= 10; ++bank) {
        const int count = sonel.CountInBank(*pty.link, bank);
        counts << count;
        expected << TSonel::CountCommand(bank);
        for (int j = 0; j < count; ++j) {
            // The bank is the high byte and the cell, from 1, the low one: bank 3, cell 2 is 3 *
            // 256 + 2 = 0x0302.
            const int address = bank * 256 + j + 1;
            // The script has no entry for 0x0301, so that cell stays silent and is asked three
            // times. The spoilt cell did answer and is asked once.
            const int tries = address == 0x0301 ? 3 : 1;
            for (int t = 0; t < tries; ++t)
                expected << TSonel::CellCommand(address);
            // A cell without a reply is not decoded, so it cannot add a row from the cell read
            // before it.
            if (sonel.ReadCell(*pty.link, address) > 0 && sonel.DecodeRecord())
                rows << TSonel::GetLevelName(0, sonel.StructLevel.GetNumber(0)) + QLatin1Char('/')
                        + TSonel::GetLevelName(1, sonel.StructLevel.GetNumber(1)) + QLatin1Char(' ')
                        + sonel.Pat10Record.TestedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        }
    }
    EXPECT_EQ(counts, QList<int>({ 2, 0, 2, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(
        rows, QStringList({ "Bank1/Komórka1 2023-06-12T10:15:30", "Bank3/Komórka2 2023-06-13T10:11:00" }));
    EXPECT_EQ(pty.meter.received().mid(identifyBytes), expected.join());

    // The same driver on the next, silent port finds nothing.
    PtyLink silent;
    // The driver still holds the PAT-10 it found, yet it must run the whole search from the start.
    EXPECT_FALSE(sonel.Identify(*silent.link));
    EXPECT_EQ(silent.meter.received(), SilentSequence);
}
