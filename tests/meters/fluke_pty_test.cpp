// A whole Fluke session against the simulated 1664FC on a pseudo-terminal.

#include "meters/fluke.h"
#include "ptylink.h"
#include "scripts.h"

using namespace vorlix;
namespace sim = vorlix::metersim;

// Runs identification, memory read, decoding and the end of the session on one driver and one
// link, in that order, because each step needs what the one before left: ReadMemory needs a
// recognised model, and DecodeRecord(0) needs an item in Results. The meter's event log is
// examined last, once the traffic is over.
TEST(FlukePty, SessionWith1664FC)
{
    QList<sim::Rule> script = sim::FlukeScript(sim::FlukeIdReply("FLUKE", "1664FC", "V2.04", "12345678"),
        sim::FlukeMemoryReply(1, { sim::FlukeModel2Record(1, 4, 2, 1, 550, 0x01, 500, 0x00) }));
    // The memory trickles in; the driver waits until it stops growing.
    script[1].chunkSize = 16;
    // The reply arrives in 16-byte pieces 60 ms apart, so a driver that took the first piece for
    // the whole would return less than script[1].reply.size().
    script[1].chunkGapMs = 60;
    script[1].delayMs = 100;
    PtyLink pty(script);
    TFluke fluke;

    ASSERT_TRUE(fluke.Identify(*pty.link));
    EXPECT_EQ(fluke.ModelCode, 2);
    EXPECT_EQ(fluke.ModelName, "FLUKE 1664FC");
    EXPECT_EQ(fluke.SerialNumber, "V2.04 SN:12345678");
    const auto line = pty.meter.line();
    EXPECT_EQ(line.baud, 9600);
    EXPECT_EQ(line.dataBits, 8);
    EXPECT_FALSE(line.parity);
    EXPECT_FALSE(line.twoStopBits);

    EXPECT_EQ(fluke.ReadMemory(*pty.link), script[1].reply.size());
    ASSERT_EQ(fluke.Results.size(), 1u);
    ASSERT_TRUE(fluke.DecodeRecord(0));
    EXPECT_EQ(fluke.GetTableKind(), 20);
    // Raw 550 with flags 0x01 is 55.0. Decoded.Riso holds that times a million, while GetValue
    // gives the 55 itself.
    EXPECT_DOUBLE_EQ(fluke.Decoded.Riso, 55000000.0);
    EXPECT_DOUBLE_EQ(fluke.GetValue(MeterQuantity::Riso), 55);
    EXPECT_DOUBLE_EQ(fluke.GetValue(MeterQuantity::Uiso), 500);
    EXPECT_EQ(fluke.GetValue(MeterQuantity::Zs), -1);
    EXPECT_EQ(fluke.GetSymbol(0), "1/4/2");
    EXPECT_EQ(fluke.GetDescription(0), "Pomiar Riso, L, 50V");
    EXPECT_EQ(fluke.GetNotes(0), "");
    EXPECT_EQ(fluke.StructLevel.GetDepth(), 3);
    // Index -1 is the root, which GetDepth does not count among its three levels.
    QStringList levels { fluke.GetLevelName(fluke.StructLevel.GetType(-1), fluke.StructLevel.GetNumber(-1)) };
    for (int i = 0; i < fluke.StructLevel.GetDepth(); ++i)
        levels << fluke.GetLevelName(fluke.StructLevel.GetType(i), fluke.StructLevel.GetNumber(i));
    EXPECT_EQ(levels, QStringList({ "Wyniki pomiarów", "Rozdzielnica 1", "Obwód 4", "Gniazdo 2" }));

    EXPECT_EQ(fluke.EndSession(*pty.link), 0);
    EXPECT_TRUE(fluke.Problems.isEmpty()) << fluke.Problems.join('\n').toStdString();

    // Byte for byte, each command in one piece, and "x" only after the pause.
    EXPECT_EQ(pty.meter.received(), "~ID\r~QD 2\rx");
    QList<QByteArray> incoming;
    qint64 memoryEnd = -1, endAt = -1;
    for (const auto& e : pty.meter.events()) {
        if (e.incoming) {
            incoming << e.bytes;
            if (e.bytes == "x")
                endAt = e.atMs;
        } else {
            // Each outgoing piece overwrites the time, which leaves that of the last one, the end
            // of the memory reply.
            memoryEnd = e.atMs;
        }
    }
    EXPECT_EQ(incoming, QList<QByteArray>({ "~ID\r", "~QD 2\r", "x" }));
    EXPECT_GE(endAt - memoryEnd, 600);
}
