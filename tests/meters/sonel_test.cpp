// The Sonel driver on a scripted link: CRC framing, recognition of each
// family, bank counts and cell reads, and the decoding of cell fixtures
// written from the meters' layouts.

#include "base/scriptedseriallink.h"
#include "meters/sonel.h"
#include "metertestsupport.h"

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

using metertest::hex;

// A driver holding a model and the given reply, as after an exchange.
struct SonelReplyHolder {
    TSonel sonel;
    SonelReplyHolder(int model, const QByteArray& reply)
    {
        ScriptedSerialLink link;
        link.expect("x", reply);
        sonel.ModelCode = model;
        sonel.Found = true;
        sonel.SendCommand(link, "x", 10);
    }
};

} // namespace

TEST(SonelCrc, KnownVectorsAndFraming)
{
    // This is the known check value of the CRC with polynomial 0x1021 and start value 0, so empty
    // input gives 0.
    EXPECT_EQ(TSonel::Crc16(QByteArray("123456789")), 0x31C3);
    EXPECT_EQ(TSonel::Crc16(QByteArray()), 0);
    EXPECT_EQ(TSonel::Crc16(QByteArray("A")), 0x58E5);
    EXPECT_EQ(TSonel::Lxp2Query(), hex("2A2A310000000000000000000000") + hex("1776"));
    EXPECT_EQ(TSonel::Lxp2Query().size(), 16);
    EXPECT_EQ(TSonel::CellCommand(1 * 256 + 1).left(3), hex("440101"));
    // The cell number goes out low byte first, 0x0AFF as FF 0A. The number 257 above cannot show
    // that, as both its bytes are 1.
    EXPECT_EQ(TSonel::CellCommand(0x0AFF), TSonel::AppendCrc(hex("44FF0A")));
    EXPECT_EQ(TSonel::CountCommand(3), TSonel::AppendCrc(hex("4F03")));
    const QByteArray framed = TSonel::AppendCrc("123456789");
    // 0x31C3 is appended low byte first.
    EXPECT_EQ(framed.right(2), hex("C331"));

    // The shortest frame that passes here has one data byte and two of CRC. The last row changes
    // the final byte alone, 0x31 to 0x32.
    const struct {
        QByteArray bytes;
        bool valid;
    } cases[] = {
        { framed, true },
        { TSonel::AppendCrc(hex("05")), true },
        { QByteArray(), false },
        { hex("C3"), false },
        { hex("000000"), false }, // the CRC of one zero byte is 0, but 0 is refused
        { hex("0000"), false },
        { framed.left(framed.size() - 1) + char(0x32), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSonel::CheckCrc(c.bytes), c.valid) << c.bytes.toHex().constData();
}

TEST(SonelLevels, Names)
{
    // A number of 0 is left out of the name.
    EXPECT_EQ(TSonel::GetLevelName(0, 0), "Bank");
    EXPECT_EQ(TSonel::GetLevelName(0, 3), "Bank3");
    EXPECT_EQ(TSonel::GetLevelName(1, 12), "Komórka12");
    // Type 7 and number 2 stand side by side; this is not seventy-two.
    EXPECT_EQ(TSonel::GetLevelName(7, 2), "Typ nr 72");
    EXPECT_EQ(TSonel::GetLevelName(-1, 0), "Wyniki pomiarów");
}

TEST(SonelIdentify, EachFamilyAtItsStep)
{
    // The start of the reply settles the model, and the text after it gives the serial number of
    // the V3: meters: MIC-100012345 v1 is MIC-1000 with 12345. With nothing after the name the
    // MIC-1000 gets an empty serial, while the PAT-10 gets BRAK. baud is the speed of the step
    // that answered, which the link must still have afterwards.
    const struct {
        QByteArray request, reply;
        int code;
        QString name, serial;
        int baud;
    } cases[] = {
        { "\x11", hex("AADD01"), 16, "Sonel LXP-1", "HD450", 9600 },
        { TSonel::Lxp2Query(), "**1 v2", 17, "Sonel LXP-2", "BRAK", 9600 },
        { "V3:", "MIC-100012345 v1", 6, "MIC-1000", "12345", 2400 },
        { "V3:", "MIC-1000", 6, "MIC-1000", "", 2400 },
        { "V3:", "MIC-2500AB123", 7, "MIC-2500", "AB123", 2400 },
        { "V3:", "MIE-50054321", 9, "MIE-500", "54321", 2400 },
        { "V3:", "MRP-12011111", 10, "MRP-120", "11111", 2400 },
        { "V3:", "MRP-20022222", 5, "MRP-200", "22222", 2400 },
        { hex("01560209"), "MRU20033333", 13, "MRU200", "33333", 115200 },
        { hex("01560209"), "MPI52044444", 14, "MPI520", "44444", 115200 },
        { "V3:", "PAT-10", 20, "Sonel PAT-10", "BRAK", 115200 },
        { "V3:", "PAT-10 55555", 20, "Sonel PAT-10", "55555", 115200 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + c.reply.toStdString());
        ScriptedSerialLink link;
        // The same request comes at several steps: skip to the step that answers.
        if (c.code == 20) {
            // The script answers equal requests in the order given, so the first two must be
            // silent for the third, the PAT-10 step, to get the reply.
            link.expect("V3:", QByteArray()); // testers at 2400
            link.expect("V3:", QByteArray()); // MPI511 at 19200
        }
        link.expect(c.request, c.reply);
        TSonel sonel;
        EXPECT_TRUE(sonel.Identify(link));
        EXPECT_EQ(sonel.ModelCode, c.code);
        EXPECT_EQ(sonel.GetModel(), c.code);
        EXPECT_EQ(sonel.ModelName, c.name);
        EXPECT_EQ(sonel.SerialNumber, c.serial);
        EXPECT_EQ(link.baudRate(), c.baud);
    }
}

TEST(SonelIdentify, StepRulesForUnknownAndRefusedMeters)
{
    {
        // 0xAA alone is no LXP-1; MPI511 sits at 19200.
        ScriptedSerialLink link;
        link.expect("\x11", hex("AA"));
        link.expect("V3:", QByteArray());
        link.expect("V3:", "MPI51177777");
        TSonel sonel;
        EXPECT_TRUE(sonel.Identify(link));
        EXPECT_EQ(sonel.ModelCode, 12);
        EXPECT_EQ(sonel.SerialNumber, "77777");
        EXPECT_EQ(link.baudRate(), 19200);
    }
    {
        // Both luxmeter queries answered: the second wins.
        ScriptedSerialLink link;
        // A good reply to the first query does not end the search, so code 16 gives way to 17.
        link.expect("\x11", hex("AADD"));
        link.expect(TSonel::Lxp2Query(), "**1");
        TSonel sonel;
        EXPECT_TRUE(sonel.Identify(link));
        EXPECT_EQ(sonel.ModelCode, 17);
    }
    // The seven-character replies to n get code 19, six characters leave it 0, and the serial is
    // the text before the semicolon. Seven without a semicolon keep code 19 but are refused, so
    // ModelCode alone does not mean that a meter was found. s is sent where there is a semicolon;
    // after the reply G the PAT-10 step still runs, after x it does not.
    const struct {
        QByteArray nReply, sReply;
        bool found;
        int code;
        QString name, serial;
        QByteArray tail; // written after "n"
    } or1[] = {
        { "1234567;x", "G", true, 19, "Typ nieznany", "SN:1234567", "sV3:" },
        { "12;4567", "x", true, 19, "Typ nieznany", "SN:12", "s" }, { "1234567", "", false, 19, "", "", "" },
        { "123456", "", false, 0, "", "", "V3:" }, // code 0 again: the PAT-10 step runs
    };
    for (const auto& c : or1) {
        SCOPED_TRACE(c.nReply.toStdString());
        ScriptedSerialLink link;
        link.expect("V3:", "OR-1 9876");
        link.expect("n", c.nReply);
        link.expect("s", c.sReply);
        TSonel sonel;
        EXPECT_EQ(sonel.Identify(link), c.found);
        EXPECT_EQ(sonel.ModelCode, c.code);
        EXPECT_EQ(sonel.ModelName, c.name);
        EXPECT_EQ(sonel.SerialNumber, c.serial);
        EXPECT_TRUE(link.written().endsWith("n" + c.tail)) << link.written().toHex().constData();
    }
}

TEST(SonelIdentify, SilentPortSendsNineCommandsInTwoAndAHalfSeconds)
{
    // Declared outside the block so that it outlives the first link and enters the second search
    // with the PAT-10's data.
    TSonel sonel;
    {
        ScriptedSerialLink link;
        link.expect("V3:", QByteArray());
        link.expect("V3:", QByteArray());
        link.expect("V3:", "PAT-10 55555");
        ASSERT_TRUE(sonel.Identify(link));
        EXPECT_EQ(link.parity(), SerialParity::Even);
    }
    // The driver is kept for the next port: nothing of the PAT-10 may stay.
    ScriptedSerialLink silent;
    EXPECT_FALSE(sonel.Identify(silent));
    EXPECT_EQ(sonel.ModelCode, 0);
    EXPECT_TRUE(sonel.ModelName.isEmpty());
    EXPECT_EQ(silent.written(), "\x11" + TSonel::Lxp2Query() + "V\rV3:V\rV3:" + hex("01560209") + "nV3:");
    EXPECT_EQ(silent.elapsedMs(), 2500);
    // With no model known neither call sends anything, so the clock below has not moved.
    EXPECT_EQ(sonel.CountInBank(silent, 1), 0);
    EXPECT_EQ(sonel.ReadCell(silent, 257), 0);
    EXPECT_EQ(silent.elapsedMs(), 2500);
}

TEST(SonelCells, CountsPerModel)
{
    // Two-byte counts come low byte first: 05 01 is 261. Model 20 sends a single byte instead. A
    // reply that arrives but cannot be used gives 0 and a problem line, with one exception: three
    // zero bytes fail CheckCrc, yet for model 20 they mean an empty bank and no damage. Model 5
    // sends three commands, and its reply is scripted for the three together.
    const struct {
        int model;
        QByteArray commands; // what goes out, in order
        QByteArray reply;
        int count;
        qint64 waitMs;
        bool damaged = false; // a problem line for the log
    } cases[] = {
        { 6, TSonel::AppendCrc(hex("6FFC02")), TSonel::AppendCrc(hex("0501")), 261, 200 },
        { 7, TSonel::AppendCrc("O"), TSonel::AppendCrc(hex("0200")), 2, 1500 },
        { 9, TSonel::AppendCrc("O"), TSonel::AppendCrc(hex("0300")), 3, 1500 },
        { 10, TSonel::AppendCrc("O"), TSonel::AppendCrc(hex("0400")), 4, 1000 },
        { 5,
            TSonel::AppendCrc(hex("6F4000")) + TSonel::AppendCrc(hex("4EFD25FBAF16"))
                + TSonel::AppendCrc("O"),
            TSonel::AppendCrc(hex("0700")), 7, 3400 },
        { 20, TSonel::CountCommand(4), TSonel::AppendCrc(hex("09")), 9, 400 },
        { 20, TSonel::CountCommand(4), hex("0900"), 0, 400, true }, // two bytes
        { 20, TSonel::CountCommand(4), hex("000000"), 0, 400 }, // an empty bank: 0 and its CRC 0
        { 20, TSonel::CountCommand(4), hex("010000"), 0, 400, true },
        { 6, TSonel::AppendCrc(hex("6FFC02")), TSonel::AppendCrc(hex("05")), 0, 200, true }, // three bytes
        { 6, TSonel::AppendCrc(hex("6FFC02")), hex("050100FF"), 0, 200, true }, // bad CRC
        { 12, QByteArray(), QByteArray(), 0, 0 }, // no count command
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        ScriptedSerialLink link;
        if (!c.commands.isEmpty())
            link.expect(c.commands, c.reply);
        TSonel sonel;
        sonel.ModelCode = c.model;
        sonel.Found = true;
        // Bank 4 is passed for every model, but among these commands only that of model 20 carries
        // it.
        EXPECT_EQ(sonel.CountInBank(link, 4), c.count);
        EXPECT_EQ(sonel.Problems.size(), c.damaged ? 1 : 0);
        EXPECT_EQ(link.written(), c.commands);
        EXPECT_EQ(link.elapsedMs(), c.waitMs);
    }
}

TEST(SonelCells, OnlySilenceIsAskedAgain)
{
    const QByteArray cell = TSonel::AppendCrc(hex("0102030405"));
    const QByteArray ask = TSonel::CellCommand(0x0203);
    // A cell is asked for at most three times, and the wait is paid per try: model 20 takes 100
    // ms, so two silences and a reply make 300. In the row with four replies the last is never
    // fetched. A damaged or three-byte reply ends the reading at once with 0, even though the
    // three bytes carry a good CRC.
    const struct {
        int model;
        QList<QByteArray> replies; // one per try; empty is silence
        int result;
        int sent;
        qint64 waitMs;
    } cases[] = {
        { 20, { cell }, int(cell.size()), 1, 100 }, { 20, { {}, {}, cell }, int(cell.size()), 3, 300 },
        { 20, { {}, {}, {}, cell }, 0, 3, 300 },
        { 20, { hex("0102030405FFFF") }, 0, 1, 100 }, // bad CRC: not asked again
        { 20, { TSonel::AppendCrc(hex("01")) }, 0, 1, 100 }, // three bytes
        { 6, { cell }, int(cell.size()), 1, 30 }, { 7, { {}, cell }, int(cell.size()), 2, 200 },
        { 16, { cell }, 0, 0, 0 }, // no cell read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.replies.size());
        ScriptedSerialLink link;
        for (const QByteArray& reply : c.replies)
            link.expect(ask, reply);
        TSonel sonel;
        sonel.ModelCode = c.model;
        sonel.Found = true;
        // The result is the length of the reply with its CRC, here 5 + 2 = 7.
        EXPECT_EQ(sonel.ReadCell(link, 0x0203), c.result);
        // repeated(0) is empty, which checks that model 16 sends nothing.
        EXPECT_EQ(link.written(), ask.repeated(c.sent));
        EXPECT_EQ(link.elapsedMs(), c.waitMs);
    }
}

TEST(SonelReply, LongReplyKeepsItsFirst4096Bytes)
{
    QByteArray reply(5000, 'a');
    // Index 4095 is the last byte that still fits; the mark shows a cut that comes one byte too
    // early.
    reply[4095] = 'z';
    SonelReplyHolder h(20, reply);
    EXPECT_EQ(h.sonel.ReplyLength, 4096);
    EXPECT_EQ(h.sonel.ReplyBuffer.at(4095), 'z');
    // The place after the kept part reads zero, not the letter a of the long reply.
    EXPECT_EQ(h.sonel.ReplyBuffer.at(4096), '\0');
}
