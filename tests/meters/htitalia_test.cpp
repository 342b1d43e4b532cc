// HT Italia recognition and the Tenmars shell.

#include "base/scriptedseriallink.h"
#include "meters/htitalia.h"
#include "meters/tenmars.h"
#include "ptylink.h"
#include "scripts.h"

using namespace vorlix;
namespace sim = vorlix::metersim;

TEST(HtItalia, RecognisesMacrotestOverAPty)
{
    PtyLink pty(sim::HtItaliaScript(sim::HtItaliaReply("MACROTG3", "1234567")));
    THtitalia ht;
    EXPECT_TRUE(ht.Identify(*pty.link));
    EXPECT_EQ(ht.ModelCode, 101);
    EXPECT_EQ(ht.ModelName, "MACROTG3");
    EXPECT_EQ(ht.SerialNumber, "1234567");
    EXPECT_EQ(ht.ReplyLength, 20);
    EXPECT_EQ(pty.meter.received().toHex(' '), "01 05 49 a7 0a 04");
    EXPECT_EQ(pty.meter.line().baud, 57600);
    EXPECT_FALSE(pty.meter.line().twoStopBits);
}

TEST(HtItalia, RepliesThatAreNotAMacrotest)
{
    const QByteArray good = sim::HtItaliaReply("MACROTG3", "1234567");
    QByteArray nulAt5 = good + QByteArray(10, 'z');
    nulAt5[5] = '\0';
    QByteArray nulInSerial = good;
    nulInSerial[15] = '\0';
    QByteArray oneLetter = good;
    oneLetter[9] = 'X';
    const struct {
        const char* what;
        QByteArray reply;
        bool found;
        QString serial;
        int length;
    } cases[] = {
        { "20 bytes", good, true, "1234567", 20 },
        { "longer than the buffer", good + QByteArray(400, 'q'), true, "1234567", 255 },
        { "zero in the serial", nulInSerial, true, "123", 20 },
        { "19 bytes", good.left(19), false, "", 19 },
        { "zero at offset 5", nulAt5, false, "", 30 },
        { "one wrong letter", oneLetter, false, "", 20 },
        { "model text shifted", "\x01" + good, false, "", 21 },
        { "silent", "", false, "", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedSerialLink link;
        link.expect(THtitalia::IdentifyRequest, c.reply, 150);
        THtitalia ht;
        EXPECT_EQ(ht.Identify(link), c.found);
        EXPECT_EQ(ht.Found, c.found);
        EXPECT_EQ(ht.ModelCode, c.found ? 101 : 100);
        EXPECT_EQ(ht.ModelName, c.found ? "MACROTG3" : "");
        EXPECT_EQ(ht.SerialNumber, c.serial);
        EXPECT_EQ(ht.ReplyLength, c.length);
        EXPECT_EQ(ht.ReplyBuffer.at(ht.ReplyLength), '\0');
        EXPECT_EQ(link.elapsedMs(), 200); // a fixed wait
        EXPECT_FALSE(link.dtr());
        if (!c.found) {
            ASSERT_EQ(ht.Problems.size(), 1);
            EXPECT_TRUE(ht.Problems[0].startsWith(QLatin1String("01 05 49 A7 0A 04: ")))
                << ht.Problems[0].toStdString();
        }
    }
}

TEST(HtItalia, AFailedIdentifyForgetsAnEarlierRecognition)
{
    ScriptedSerialLink link;
    link.expect(THtitalia::IdentifyRequest, sim::HtItaliaReply("MACROTG3", "1234567"));
    link.expect(THtitalia::IdentifyRequest, sim::HtItaliaReply("MACROTG2", "1234567"));
    THtitalia ht;
    EXPECT_TRUE(ht.Identify(link));
    EXPECT_FALSE(ht.Identify(link));
    EXPECT_EQ(ht.ModelCode, 100);
    EXPECT_EQ(ht.ModelName, "");
    EXPECT_EQ(ht.SerialNumber, "");
}

TEST(Tenmars, AnEmptyShell)
{
    ScriptedSerialLink link;
    TTenmars tenmars;
    EXPECT_FALSE(tenmars.Found);
    EXPECT_EQ(tenmars.ModelCode, 600);
    EXPECT_EQ(tenmars.ReplyBuffer.size(), 256);
    TMeter& meter = tenmars;
    EXPECT_FALSE(meter.Identify(link));
    EXPECT_EQ(link.written(), "");
}
