// The Metrel driver on a scripted link: identification of both families at
// the three speeds, the command set and its framing, and the memory
// structure of the newer models.

#include "base/scriptedseriallink.h"
#include "meters/metrel.h"
#include "scripts.h"
#include "shell/messages.h"

#include <gtest/gtest.h>

using namespace vorlix;
namespace sim = vorlix::metersim;

namespace
{

// A newer identification reply of the given lines ("01." ... numbered from 1).
QByteArray numberedLines(int count, const QByteArray& model = "MI 3102BT")
{
    // The third line carries the model and the seventh the serial 555; the others are just their
    // prefix, so a count of 11 gives "01." to "11.", each ended by CR LF. A count below 3 gives a
    // reply with no model in it.
    QByteArray reply;
    for (int i = 1; i <= count; ++i) {
        const QByteArray prefix = QByteArray::number(i).rightJustified(2, '0') + '.';
        reply += prefix + (i == 3 ? model : i == 7 ? QByteArray("555") : QByteArray()) + "\r\n";
    }
    return reply;
}

// A driver as identification leaves it for a model.
struct FoundMetrel : TMetrel {
    // Skips Identify() and sets just the two members the commands depend on here. StructLevel is
    // left as TMetrel constructs it, so a test that needs a certain depth has to assign it first,
    // as CountReadAndParseNodes does.
    explicit FoundMetrel(int model)
    {
        Found = true;
        ModelCode = model;
    }
};

} // namespace

TEST(MetrelIdentify, NewerModels)
{
    // The number behind "12." or "16." gives the levels: "12.2" gives 2, "16.3" gives 3, and the
    // blank in "12. 4" does no harm. With an empty depth line the model decides. MI 3123 shows
    // both ways: 3 levels by default, but 4 once a "12." line is there without a number.
    const struct {
        QByteArray model, depthLine;
        int code, levels;
    } cases[] = {
        { "MI 3125B", "12.2", 1001, 2 },
        { "MI 3125BT", "12. 4", 1001, 4 },
        { "MI 3102HBT", "16.3", 1002, 3 },
        { "MI 3108", "", 1009, 0 },
        { "MI 3123", "", 1003, 3 },
        { "MI 3121", "", 1004, 1 },
        { "MI 3122", "", 1006, 3 },
        { "MI 3100SE", "13.1", 1005, 0 }, // neither prefix: the model's default
        { "MI 3152", "12.x", 1007, 4 }, // no number: 4
        { "MI 3123", "12.", 1003, 4 },
        { "MI 3102BT", "12.7", 1002, 4 }, // beyond four levels: 4, with a problem line
        { "MI 3102BT", "12.-1", 1002, 4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.toStdString() + " " + c.depthLine.toStdString());
        ScriptedSerialLink link;
        link.expect("MRD\r", sim::MetrelNewerIdReply(c.model, "12345678", c.depthLine));
        TMetrel m;
        ASSERT_TRUE(m.Identify(link));
        EXPECT_EQ(m.ModelCode, c.code);
        EXPECT_EQ(m.StructLevel.GetCount(), c.levels);
        EXPECT_EQ(m.ModelName, "Eurotest " + QString::fromLatin1(c.model));
        EXPECT_EQ(m.SerialNumber, " FW:1.10.2 HW:HW 3 SN:12345678");
        EXPECT_EQ(m.BareSerial, "12345678");
        // One command and nothing after it: unlike the older frames, a newer reply draws no "MSS".
        EXPECT_EQ(link.written(), "MRD\r");
        // The first probe succeeds here, so this is the first speed tried. A search that fails
        // ends at 9600 instead.
        EXPECT_EQ(link.baudRate(), 57600);
        EXPECT_TRUE(link.rts());
        // Text that is no number, as in "12.x", falls back to 4 levels silently; a number such as
        // 7 or -1 falls back too but is reported.
        const bool outOfRange = c.depthLine == "12.7" || c.depthLine == "12.-1";
        EXPECT_EQ(m.Problems.size(), outOfRange ? 1 : 0);
    }
}

TEST(MetrelIdentify, NamesNotRecognisedAndShortRepliesProbeAllSpeeds)
{
    // The model name must match exactly: lower case, a trailing "X" or a leading blank are each
    // enough to reject an otherwise complete reply.
    const QByteArray replies[] = {
        sim::MetrelNewerIdReply("mi 3125b", "1", "12.2"),
        sim::MetrelNewerIdReply("MI 3125BX", "1", ""),
        sim::MetrelNewerIdReply(" MI 3125", "1", ""),
        numberedLines(10), // ten lines are no newer model: a frame that is too short
        "AB",
        QByteArray(),
    };
    for (const QByteArray& reply : replies) {
        SCOPED_TRACE(reply.toStdString());
        ScriptedSerialLink link;
        // A scripted reply is used up by one command, so each of the three speeds needs its own.
        for (int i = 0; i < 3; ++i)
            link.expect("MRD\r", reply);
        TMetrel m;
        // Identify() has to clear what an earlier meter left, even when it finds nothing; without
        // these values the empty names below would prove little.
        m.ModelName = QStringLiteral("left from before");
        m.BareSerial = QStringLiteral("left from before");
        EXPECT_FALSE(m.Identify(link));
        EXPECT_EQ(m.ModelCode, TMetrel::ModelNone);
        EXPECT_TRUE(m.ModelName.isEmpty());
        EXPECT_TRUE(m.BareSerial.isEmpty());
        EXPECT_EQ(link.written(), "MRD\rMRD\rMRD\r");
        EXPECT_EQ(link.baudRate(), 9600);
        EXPECT_FALSE(m.Problems.isEmpty());
    }
    // Eleven lines are one: the model on line 2, no depth line.
    ScriptedSerialLink link;
    link.expect("MRD\r", numberedLines(11, "MI 3121"));
    TMetrel m;
    ASSERT_TRUE(m.Identify(link));
    EXPECT_EQ(m.ModelCode, 1004);
    EXPECT_EQ(m.BareSerial, "555");
}

TEST(MetrelIdentify, OlderFrames)
{
    const QList<QByteArray> texts { "METREL", "Smartec", " MI 2124", "SN 06123456", "06123456" };
    // The bytes 0, 1 and 5 share code 201, 7 and 107 share 107, and 26 becomes 401; the other
    // bytes listed are their own code.
    const struct {
        quint8 byte;
        int code;
    } models[] = { { 0, 201 }, { 1, 201 }, { 5, 201 }, { 7, 107 }, { 107, 107 }, { 108, 108 }, { 110, 110 },
        { 112, 112 }, { 116, 116 }, { 26, 401 } };
    for (const auto& c : models) {
        SCOPED_TRACE(c.byte);
        ScriptedSerialLink link;
        link.expect("MRD\r", sim::MetrelOlderIdFrame("MRD", c.byte, texts));
        TMetrel m;
        ASSERT_TRUE(m.Identify(link));
        EXPECT_EQ(m.ModelCode, c.code);
        // "MRD" goes out with a CR before the family is known; the "MSS" that follows a recognised
        // older frame has none, like the other commands of that family.
        EXPECT_EQ(link.written(), "MRD\rMSS");
        if (c.byte != 0) { // a zero model byte ends a line of the text view early
            // The name joins the second and third text, so its blank comes from " MI 2124" itself.
            // The fourth text is the serial number as shown, the fifth the bare one.
            EXPECT_EQ(m.ModelName, "Smartec MI 2124");
            EXPECT_EQ(m.SerialNumber, "SN 06123456");
            EXPECT_EQ(m.BareSerial, "06123456");
        }
    }
    // Unknown model bytes are not found, at the last speed too.
    for (quint8 byte : { 2, 6, 200 }) {
        ScriptedSerialLink link;
        for (int i = 0; i < 3; ++i)
            link.expect("MRD\r", sim::MetrelOlderIdFrame("MRD", byte, texts));
        TMetrel m;
        EXPECT_FALSE(m.Identify(link));
        EXPECT_FALSE(m.Found);
        EXPECT_EQ(m.ModelCode, TMetrel::ModelNone);
        EXPECT_EQ(link.written(), "MRD\rMRD\rMRD\r");
        // Without a meter the count is 0; -1 is kept for a known model whose reply holds no
        // readable count.
        EXPECT_EQ(m.CountRecords(link), 0);
    }
}

TEST(MetrelIdentify, FrameLengthAndTheSerHead)
{
    // A payload of 200 bytes needs 205 received.
    QByteArray frame = sim::MetrelOlderIdFrame("MRD", 116, { QByteArray(198, 'a') });
    // Pins the length the helper builds, so that a cut of 1 leaves 204 bytes, exactly one short of
    // the limit.
    ASSERT_EQ(frame.size(), 205);
    for (int cut : { 0, 1 }) {
        ScriptedSerialLink link;
        for (int i = 0; i < 3; ++i)
            link.expect("MRD\r", frame.left(frame.size() - cut));
        TMetrel m;
        // The whole frame is accepted at the first speed. The shortened one fails at all three,
        // which is why three replies are scripted.
        EXPECT_EQ(m.Identify(link), cut == 0);
    }
    // "SER" draws "MWH", and once more when the frame's head is "SER" again.
    ScriptedSerialLink link;
    // The frame with 110 is dropped because its head is "SER", and the next one, with 112, counts.
    // That head is "SER" as well but draws no third "MWH", so a meter that keeps answering this
    // way cannot hold the driver in a loop.
    link.expect("MRD\r", "SER\r\n");
    link.expect("MWH\r", sim::MetrelOlderIdFrame("SER", 110, { "X", "Smartec", " MI 2121", "SN 1", "1" }));
    link.expect("MWH\r", sim::MetrelOlderIdFrame("SER", 112, { "X", "Smartec", " MI 2120", "SN 2", "2" }));
    TMetrel m;
    ASSERT_TRUE(m.Identify(link));
    EXPECT_EQ(m.ModelCode, 112);
    EXPECT_EQ(m.ModelName, "Smartec MI 2120");
    EXPECT_EQ(link.written(), "MRD\rMWH\rMWH\rMSS");
    // A newer meter behind "SER" gets one "MWH".
    ScriptedSerialLink newer;
    newer.expect("MRD\r", "SER");
    newer.expect("MWH\r", sim::MetrelNewerIdReply("MI 3108", "9", ""));
    TMetrel n;
    ASSERT_TRUE(n.Identify(newer));
    EXPECT_EQ(n.ModelCode, 1009);
    EXPECT_EQ(newer.written(), "MRD\rMWH\r");
}

TEST(MetrelCommands, FramingCountsAndReads)
{
    // These are the older models, whose commands go out bare. Any other code gets a CR, including
    // 200 and the 0 of no model.
    for (int model : { 201, 112, 110, 107, 108, 116, 401 })
        EXPECT_EQ(FoundMetrel(model).FrameCommand("MNU"), "MNU");
    for (int model : { 200, 1001, 1007, 1009, 0 })
        EXPECT_EQ(FoundMetrel(model).FrameCommand("MNU"), "MNU\r");
    // A zero byte becomes a line end, and the two zeros at the end leave one line end, not two.
    EXPECT_EQ(TMetrel::FrameText(QByteArray("ab\0cd\0\0", 7), 7), "ab\ncd\n");

    // Newer models answer with a decimal first line. Older ones put the count in bytes 4 and 5,
    // counted from 0, high byte first: 01 02 gives 1 * 256 + 2 = 258, and 03 with nothing behind
    // it 3 * 256 = 768. Model 200 gives 0 without a command being sent.
    const struct {
        int model;
        QByteArray reply;
        int count;
        QByteArray written;
    } counts[] = {
        { 1002, "12\r\n3\r\n", 12, "MNU\r" },
        { 1007, "0\r\n", 0, "MNU\r" },
        { 1002, "", -1, "MNU\r" },
        { 1002, "\r\n", -1, "MNU\r" },
        { 1002, "x12\r\n", -1, "MNU\r" },
        { 116, QByteArray("SNU\x02\x01\x02", 6), 258, "MNU" },
        { 201, QByteArray("SNU\x02\x03", 5), 768, "MNU" }, // byte 5 absent reads 0
        { 201, "SNU\x02", 0, "MNU" },
        { 200, "1\r\n", 0, "" },
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.model);
        ScriptedSerialLink link;
        // Where no command is expected a reply is scripted all the same, so a driver that did ask
        // would show it in written().
        link.expect(c.written.isEmpty() ? QByteArray("MNU\r") : c.written, c.reply);
        FoundMetrel m(c.model);
        EXPECT_EQ(m.CountRecords(link), c.count);
        EXPECT_EQ(link.written(), c.written);
    }

    // A newer model is sent the record's index, while an older one gets a plain "MRE" whatever the
    // index, so 12 never reaches its line. The result is the reply's length, but a bare "SRE" head
    // counts as 0, an empty record. Models 1007 and 200 give -1 and send nothing.
    const struct {
        int model, index;
        QByteArray reply;
        int length;
        QByteArray written;
    } reads[] = {
        { 1001, 12, "P;1\r\nF;6\r\n", 10, "MR1;12\r" },
        { 1006, 1, "", 0, "MR1;1\rMR1;1\rMR1;1\rMR1;1\r" }, // no reply: asked again, three times
        { 201, 12, "SRE\x01x", 5, "MRE" },
        { 116, 1, "SRE", 0, "MRE" },
        { 1007, 1, "x", -1, "" },
        { 200, 1, "x", -1, "" },
    };
    for (const auto& c : reads) {
        SCOPED_TRACE(c.model);
        ScriptedSerialLink link;
        link.expect(c.written.isEmpty() ? QByteArray("MR1;1\r") : c.written, c.reply);
        FoundMetrel m(c.model);
        EXPECT_EQ(m.ReadRecord(link, c.index), c.length);
        EXPECT_EQ(link.written(), c.written);
    }

    // Without a meter nothing is counted or read; the end and the clearing go out regardless.
    ScriptedSerialLink link;
    TMetrel m;
    EXPECT_EQ(m.CountRecords(link), 0);
    EXPECT_EQ(m.ReadRecord(link, 1), 0);
    EXPECT_EQ(m.CountStructNodes(link), 0);
    // The text "0" stands for no node; ParseStructNode() rejects it because it has too few fields.
    EXPECT_EQ(m.ReadStructNode(link, 1), "0");
    EXPECT_EQ(m.EndSession(link), 0);
    m.ClearMemory(link);
    EXPECT_EQ(link.written(), "MEX\rMCM\r");
    FoundMetrel older(107);
    older.EndSession(link);
    EXPECT_EQ(link.written(), "MEX\rMCM\rMEX");
}

TEST(MetrelStructure, CountReadAndParseNodes)
{
    {
        ScriptedSerialLink link;
        link.expect("MNN\r", "3\r\n");
        link.expect("MN1;2\r", "0;1;2;0;0;0;1;Dom\r\n");
        FoundMetrel m(1002);
        EXPECT_EQ(m.CountStructNodes(link), 3);
        EXPECT_EQ(m.ReadStructNode(link, 2), "0;1;2;0;0;0;1;Dom\r\n");
        // The one scripted reply was used up by the read above, so this read returns "0". The
        // problem line then names the command that was sent last.
        EXPECT_EQ(m.ParseStructNode(m.ReadStructNode(link, 2)), std::nullopt); // no reply: "0"
        EXPECT_TRUE(m.Problems.last().startsWith(QLatin1String("\"MN1;2\": ")));
    }
    {
        // A model without structure is asked its count but no node.
        ScriptedSerialLink link;
        link.expect("MNN\r", "abc\r\n");
        FoundMetrel m(1003);
        EXPECT_EQ(m.CountStructNodes(link), -1);
        EXPECT_EQ(m.ReadStructNode(link, 1), "0");
        // Even a well-formed line gives no name for this model.
        EXPECT_EQ(m.ParseStructNode("0;1;2;0;0;0;1;Dom"), std::nullopt);
        EXPECT_EQ(link.written(), "MNN\r");
    }

    // Field 1, counted from 0, is the depth, fields 2 to 5 the numbers per level, field 6 the type
    // and field 7 the name. Depth 2 with 3;7;9;9 takes 3 and 7 and ignores both nines. The type
    // goes to level 0 whatever the depth. Depth 0 sets the type alone, and a depth above 4 sets no
    // position but still gives the name.
    const struct {
        int levels;
        QString line;
        std::optional<QString> name;
        QString position; // number/type per level
    } cases[] = {
        { 4, "0;2;3;7;9;9;6;Obwód 1", "Obwód 1", "3/6 7/0 0/0 0/0" },
        { 3, "0;4;1;2;3;4;5;B", "B", "1/5 2/0 3/0" }, { 4, "0;5;1;2;3;4;5;C", "C", "0/0 0/0 0/0 0/0" },
        { 4, "0;0;1;2;3;4;16;Root", "Root", "0/16 0/0 0/0 0/0" },
        { 4, "0;1;1;0;0;0;1;\"Szkoła; \"\"A\"\"\"", "Szkoła; \"A\"", "1/1 0/0 0/0 0/0" },
        { 4, "0;1;1;0;0;0;1;Sala [P12]\r\n", "Sala [P12]", "1/1 0/0 0/0 0/0" },
        { 4, "0;1;1;0;0;0;1;", "", "1/1 0/0 0/0 0/0" },
        { 4, "0;1;1;0;0;0;1;A;extra", "A", "1/1 0/0 0/0 0/0" },
        { 4, "0;1;1;0;0;0;1", std::nullopt, "9/9 0/0 0/0 0/0" }, { 4, "0", std::nullopt, "9/9 0/0 0/0 0/0" },
        { 4, "0;x;1;0;0;0;1;A", std::nullopt, "9/9 0/0 0/0 0/0" },
        { 4, "0;2;1;b;0;0;1;A", std::nullopt, "9/9 0/0 0/0 0/0" },
        { 4, "0;1;1;0;0;0;t;A", std::nullopt, "9/9 0/0 0/0 0/0" },
        { 4, "0;6;x;x;x;x;x;Deep", "Deep", "0/0 0/0 0/0 0/0" }, // nothing of a deep node is read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        FoundMetrel m(1001);
        m.StructLevel = MeterStructLevel(c.levels);
        // The 9/9 makes the two outcomes visible: a rejected line leaves the old position
        // untouched, an accepted one replaces it, if only with zeros.
        m.StructLevel.SetNumber(0, 9);
        m.StructLevel.SetType(0, 9);
        EXPECT_EQ(m.ParseStructNode(c.line), c.name);
        QStringList position;
        for (int i = 0; i < c.levels; ++i)
            position << QStringLiteral("%1/%2").arg(m.StructLevel.GetNumber(i)).arg(m.StructLevel.GetType(i));
        EXPECT_EQ(position.join(QLatin1Char(' ')), c.position);
        // An empty name is still a name: the line that ends in "1;" is accepted without a problem
        // line, while the same line without its last semicolon is one field short.
        EXPECT_EQ(m.Problems.isEmpty(), c.name.has_value());
    }
}

TEST(MetrelStructure, LevelNames)
{
    // A number above 0 is appended without a separator, so type 20 with number 2 reads "Typ nr
    // 202" and type 17 with 4 "Loc14". With 0 or -1 the name stands alone. Types that have no name
    // of their own, here -2, 20 and 23, show their number instead.
    const struct {
        int type, number;
        QString name;
    } cases[] = {
        { 5, 3, "Bezpiecznik3" },
        { 6, 0, "Obwód" },
        { -1, 0, "Wyniki pomiarów" },
        { 20, 2, "Typ nr 202" },
        { 1, 0, "Obiekt" },
        { 2, 1, "Obiekt1" },
        { 16, 0, "Obiekt" },
        { 18, 0, "LOc2" },
        { 17, 4, "Loc14" },
        { 0, 0, "BrakTypu" },
        { 8, 0, "Połączenie wyrównawcze" },
        { 22, 12, "Element12" },
        { -2, 0, "Typ nr -2" },
        { 23, -1, "Typ nr 23" },
    };
    // Stored with the transfer: the same in every language.
    for (const Language language : { Language::Polish, Language::English, Language::German }) {
        SetCurrentLanguage(language);
        for (const auto& c : cases)
            EXPECT_EQ(TMetrel::GetLevelName(c.type, c.number), c.name)
                << c.type << " " << c.number << " " << int(language);
    }
    // The language is shared by the whole process, so tests that run later would otherwise see
    // German.
    SetCurrentLanguage(Language::Polish);
}

TEST(MetrelStructure, UploadRecords)
{
    // The position brings its own closing semicolon. The kind is written as two hex digits, 11 as
    // 0B and 20 as 14. The id goes in brackets before the name and shares its 20 characters:
    // "[1234]" takes 6 and leaves 14.
    const struct {
        QString position;
        int code;
        std::optional<qint64> id;
        QString text;
        int kind;
        QString record;
    } cases[] = {
        { "1;0;0;0;", 1, 57, "Budynek", 0, "MAS;1;0;0;0;1;[57]Budynek;00" },
        { "1;1;0;0;", 3, std::nullopt, "Parter", 0, "MAS;1;1;0;0;3;Parter;00" },
        { "1;1;1;2;", 6, 902, "L2", 4, "MAS;1;1;1;2;6;[902]L2;04" },
        { "2;0;0;0;", 1, std::nullopt, "", 11, "MAS;2;0;0;0;1;;0B" },
        { "1;2;0;0;", 3, std::nullopt, "", 20, "MAS;1;2;0;0;3;;14" },
        // 30 characters: the id leaves 14 of them; without it 20.
        { "1;0;0;0;", 1, 1234, "Rozdzielnica główna budynku B1", 0, "MAS;1;0;0;0;1;[1234]Rozdzielnica g;00" },
        { "1;0;0;0;", 1, std::nullopt, "Rozdzielnica główna budynku B1", 0,
            "MAS;1;0;0;0;1;Rozdzielnica główna ;00" },
        // Nothing in a name may end the record or start another command.
        { "1;0;0;0;", 1, 7, "Hala\r\nMCM;\"A\"\t'B'", 0, "MAS;1;0;0;0;1;[7]HalaMCMAB;00" },
        { "1;0;0;0;", 1, 7, QString(QChar(0x2028)) + "x\x1b", 0, "MAS;1;0;0;0;1;[7]x;00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TMetrel::FrameStructRecord(c.position, c.code, c.id, c.text, c.kind), c.record);
    }
    // The record as it goes on the line: the meter's code page, one CR.
    FoundMetrel m(1002);
    // The "d" is written as \x64 because a hex escape takes in every hex digit that follows, so
    // \xF3d would be read as one number.
    EXPECT_EQ(
        m.FrameCommand(TMeter::MeterBytes("MAS;1;0;0;0;1;Łódź;00")), "MAS;1;0;0;0;1;\xA3\xF3\x64\x9F;00\r");
}
