// Random and cut replies through every driver operation and decoder: no
// crash, no read past the reply, and every rejected reply leaves a problem
// line that names its command. Seeded, so a failure replays.

#include "base/scriptedseriallink.h"
#include "fuzzsupport.h"
#include "meters/fluke.h"
#include "meters/htitalia.h"
#include "meters/kyoritsu.h"
#include "meters/megger.h"
#include "meters/metrel.h"
#include "meters/sonel.h"
#include "scripts.h"

#include <gtest/gtest.h>

#include <random>

using namespace vorlix;
namespace sim = vorlix::metersim;

namespace
{

// Makes the replies the scripted links give back: some plain noise, the rest built in the
// simulator's own format and then damaged, so that a good share passes the first checks and
// reaches the decoders. All draws come from the one generator, so adding, dropping or moving a
// draw changes the replies that follow it in the same test.
class Garbage
{
public:
    // Seeded from the target's name and VORLIX_FUZZ_SEED, so a failure replays.
    explicit Garbage(const char* target)
        : rng_(vorlix::fuzz::Generator(target))
    {
    }

    // Gives 0 to n - 1, and n must be at least 1. Callers that draw from a size therefore add 1 to
    // it or check for an empty array first.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QByteArray bytes(int maxLength)
    {
        // Commas and spaces are repeated to make separators more frequent.
        static const char alphabet[] = "0123456789ABCDEFabcdef,,,  \r\n\"-+xX~";
        QByteArray out(below(maxLength + 1), '\0');
        // About a third of the bytes can have any value, the others come from the alphabet; the -
        // 1 leaves out its closing zero.
        for (char& c : out)
            c = below(3) == 0 ? char(below(256)) : alphabet[below(int(sizeof alphabet) - 1)];
        return out;
    }

    // A well-formed reply, cut short and with a few bytes changed.
    QByteArray spoil(QByteArray reply)
    {
        // The + 1 allows a cut to nothing as well as no cut at all.
        if (below(2) == 0)
            reply.truncate(below(int(reply.size()) + 1));
        // Up to three bytes are overwritten, about half of them with a comma, which moves the
        // borders of the fields. With no cut and no overwrites the reply comes back sound.
        for (int n = below(4); n > 0 && !reply.isEmpty(); --n)
            reply[below(int(reply.size()))] = below(2) ? char(below(256)) : ',';
        return reply;
    }

    QByteArray flukeId()
    {
        static const char* models[] = { "1654B", "1664FC", "1653", "" };
        return below(3) == 0 ? bytes(80) : spoil(sim::FlukeIdReply("FLUKE", models[below(4)], "V1", "123"));
    }

    QByteArray flukeMemory()
    {
        if (below(4) == 0)
            return bytes(400);
        std::vector<std::vector<qint64>> records;
        const int n = below(6);
        for (int i = 0; i < n; ++i) {
            // The layout is drawn for each record by itself, so one memory can hold both kinds.
            const int pick = below(2);
            records.push_back(pick ? sim::FlukeModel2Record(below(9), below(9), below(9), below(12),
                                  below(100000), below(256), below(100000), below(256))
                                   : sim::FlukeModel1Record(below(9), below(9), below(9), below(65536),
                                       below(100000) - 50000, below(256), below(1000), below(256)));
        }
        // The count given runs from -1 to 6 while 0 to 5 records follow, so the two often
        // disagree, before spoil has touched anything.
        return spoil(sim::FlukeMemoryReply(below(8) - 1, records, below(5) ? "0" : "1"));
    }

    QByteArray kyoritsuIdentity()
    {
        static const char* ids[] = { "KEW6010B 1234567", "MODEL6050 1234567", "KEW6016V1 1234567", "KT65",
            "KEW41061234567", "KEW3552BT12345678", "KEW6024 1234567", "KEW6516BT 1" };
        // Only the text is spoilt, before the reply is built around it, so the damage is met where
        // the identity is read and not already at the frame.
        return sim::KyoritsuReply("QD", spoil(ids[below(8)]));
    }

    // A record reply: a sound frame around a body of digits (fixed layouts) or
    // of comma fields (KEW6516BT), now and then with a stray character; or noise.
    QByteArray kyoritsuRecord()
    {
        if (below(5) == 0)
            return bytes(60);
        QByteArray body;
        // Half the bodies are up to 59 digits without separators, the other half up to 25 fields
        // that each end in a comma.
        if (below(2)) {
            body = QByteArray(below(60), '0');
            for (char& c : body)
                c = char('0' + below(10));
        } else {
            static const char* fields[]
                = { "0", "1", "3", "20", "30", "12", "0.35", ">300ms", "16A", "30mA", "", "x", "-1" };
            for (int n = below(26); n > 0; --n)
                body += QByteArray(fields[below(int(std::size(fields)))]) + ',';
        }
        static const char noise[] = ">.-A ,";
        // The stray character overwrites one that is there, so the length of the body is kept.
        if (!body.isEmpty() && below(4) == 0)
            body[below(int(body.size()))] = noise[below(int(sizeof noise) - 1)];
        // Framed after the body was disturbed, so a bad body still sits in a sound frame. Only one
        // frame in eight may be damaged itself.
        const QByteArray frame = sim::KyoritsuReply("QM", body);
        return below(8) == 0 ? spoil(frame) : frame;
    }

    QByteArray meggerReport()
    {
        static const char* lines[] = { "Job: 1", "Test Number: 2", "Board Number: x", "Circuit Number: 4",
            "Test Type: Earth", "Re: 1.5", "", "Zs: >0.3", "Ik: <7", "Idn: 0.03", "RCDt3: 12", "Riso: 1,2.3",
            "Test Type: Loop, standard Z", "Test Type: RCD Auto, AC",
            "Test Type: RCD Trip Time, 1/2 I, 0 degrees", "Test Type: RCD Ramp, 180 degrees , DC",
            "Test Type: Insulation", "Test Type: Loop, no trip R1+R2" };
        QByteArray text;
        // Up to 25 lines, drawn with repeats and in no order: a report can be empty, lack its test
        // type or name several, and line ends of both kinds are mixed.
        for (int n = below(26); n > 0; --n)
            text += QByteArray(lines[below(int(std::size(lines)))]) + (below(3) ? "\r\n" : "\n");
        return below(4) == 0 ? spoil(text) : text;
    }

    QByteArray metrelId()
    {
        static const char* models[]
            = { "MI 3125B", "MI 3102BT", "MI 3123", "MI 3121", "MI 3122", "MI 3152", "MI 3108" };
        // The last three have something other than a plain number after the dot: a letter, a minus
        // sign, a space.
        static const char* depths[] = { "", "12.2", "16.9", "12.x", "12.-3", "12. 4" };
        switch (below(4)) {
        case 0:
            return bytes(300);
        case 1:
            // The second value is 116 in at least half of these frames and otherwise anything from
            // 0 to 119.
            return spoil(sim::MetrelOlderIdFrame(below(2) ? "SER" : "MRD",
                quint8(below(2) ? below(120) : 116), { "A", "Smartec", " MI 2124", "SN", "1" }));
        default:
            return spoil(sim::MetrelNewerIdReply(models[below(7)], "123", depths[below(6)]));
        }
    }

    // A newer record: a position line and a result line of plausible fields.
    QByteArray metrelRecord()
    {
        if (below(6) == 0)
            return bytes(120);
        static const char* fields[] = { "0", "1", "2", "3", "4", "5", "7", "11", "19", "#S303", "30mA", "x5",
            "x1/2", ">999M", "25ms", "#S272", "", "---", "1,5k", "\"q;q\"", "50Hz", "<0.2" };
        // Both openings of a position line occur, whichever model the record is later read as.
        QByteArray text = below(2) ? "P2;" : "P;";
        for (int n = below(10); n > 0; --n)
            text += QByteArray(fields[below(int(std::size(fields)))]) + ';';
        text += below(4) ? "\r\nF;" : "\r\nD;";
        text += QByteArray::number(1 + below(16)) + ';';
        // About one field in eight loses its semicolon and runs into the next, so "30mA" and "x5"
        // arrive as "30mAx5".
        for (int n = below(20); n > 0; --n)
            text += QByteArray(fields[below(int(std::size(fields)))]) + (below(8) ? ";" : "");
        // The spoilt record also goes without its closing line end; a sound one gets it here.
        return below(5) == 0 ? spoil(text) : text + "\r\n";
    }

    // An older result frame: position texts or a group header, a code byte, value and text fields.
    QByteArray metrelFrame(bool positionModel)
    {
        if (below(6) == 0)
            return bytes(80);
        // What follows the zero bytes depends on the model: three texts, each closed by a zero
        // byte, or a single byte of any value.
        QByteArray body(positionModel ? 9 : 3, '\0');
        if (positionModel) {
            static const char* texts[] = { "Obiekt 1", "", "Blok 99999999999", "Tablica 12", "7" };
            for (int i = 0; i < 3; ++i)
                body += QByteArray(texts[below(5)]) + '\0';
        } else {
            body += char(below(256));
        }
        // The 8 is listed twice and so comes up twice as often as any other code.
        static const int codes[]
            = { 2, 7, 8, 9, 12, 23, 33, 40, 1, 3, 4, 5, 8, 16, 17, 19, 24, 38, 201, 202, 207 };
        body += char(codes[below(int(std::size(codes)))]);
        static const char* numbers[]
            = { "1.5", "1,5", ">999", "<0.02", "---", "", "_12", "12a", "x 5", "x1/2", "!" };
        for (int n = below(16); n > 0; --n) {
            const char* number = numbers[below(int(std::size(numbers)))];
            // One field in four is a bare text with its closing zero, without the bytes
            // MetrelValueField would put around it. Of the others, a good quarter have 0 as their
            // second value.
            body += below(4) ? sim::MetrelValueField(
                        quint8(below(20)), quint8(below(4) ? below(40) : 0), number, "RPX"[below(3)])
                             : QByteArray(number) + '\0';
        }
        // The cut can fall inside a field. The frame is built afterwards, so the decoder meets an
        // unfinished field in an otherwise sound frame.
        const QByteArray frame = sim::MetrelResultFrame(body.left(250));
        return below(5) == 0 ? spoil(frame) : frame;
    }

    QByteArray htReply()
    {
        // Up to eight stray bytes trail the reply before it is spoilt, so a driver also sees more
        // than it asked for.
        return below(3) == 0 ? bytes(40) : spoil(sim::HtItaliaReply("MACROTG3", "1234567") + bytes(8));
    }

private:
    std::mt19937 rng_;
};

// The rule for a kept reply: cap is the greatest length allowed, and a zero byte stands right
// after the last byte, so the buffer needs room for cap + 1 bytes.
void expectKeptReply(const TMeter& meter, int cap)
{
    EXPECT_GE(meter.ReplyLength, 0);
    EXPECT_LE(meter.ReplyLength, cap);
    EXPECT_EQ(meter.ReplyBuffer.at(meter.ReplyLength), '\0');
}

} // namespace

TEST(MetersFuzz, RandomAndCutRepliesThroughEveryDecoder)
{
    // Each test draws from a name of its own, so a change in one leaves the corpus of the others
    // alone.
    Garbage g("meters-fluke");
    int recognised = 0, decoded = 0,
        htRecognised = 0; // the loop must reach the decoders, not only the rejections
    for (int round = 0, rounds = vorlix::fuzz::CaseCount(3000); round < rounds; ++round) {
        SCOPED_TRACE(round);
        ScriptedSerialLink link;
        link.expect("~ID\r", g.flukeId(), g.below(300));
        link.expect("~QD 2\r", g.flukeMemory(), g.below(300));
        TFluke fluke;
        if (fluke.Identify(link)) {
            ++recognised;
        } else {
            // Asserted, not expected, because last() must not be called on an empty list.
            ASSERT_FALSE(fluke.Problems.isEmpty());
            EXPECT_TRUE(fluke.Problems.last().startsWith(QLatin1String("\"~ID\": ")));
            // Download anyway, as a meter answering garbage to its memory command would.
            fluke.Found = true;
            // Drawn only after a failed Identify. A driver that recognises more or fewer replies
            // therefore shifts every later draw of this test.
            fluke.ModelCode = 1 + g.below(2);
        }
        expectKeptReply(fluke, TFluke::ReplyBufferSize - 1);
        // Taken before the call, so that a line left over from Identify cannot pass for the one
        // ReadMemory owes.
        const int problems = int(fluke.Problems.size());
        if (fluke.ReadMemory(link) == 0) {
            ASSERT_GT(fluke.Problems.size(), problems);
            EXPECT_TRUE(fluke.Problems.last().startsWith(QLatin1String("\"~QD 2\": ")));
        }
        expectKeptReply(fluke, TFluke::ReplyBufferSize - 1);
        // Runs one step past both ends: with three results i goes from -1 to 3, and -1 and 3 must
        // be refused.
        for (int i = -1; i <= int(fluke.Results.size()); ++i) {
            const bool ok = fluke.DecodeRecord(i);
            decoded += ok;
            // Inside the range success and a non-zero kind must go together. Decoded is read after
            // the call, so it is the kind this record left.
            EXPECT_EQ(ok, i >= 0 && i < int(fluke.Results.size()) && fluke.Decoded.Kind != 0);
            // The getters run after a refused record too. Their results do not matter here; they
            // only have to return, also for rows, codes and levels outside the usual range.
            fluke.GetDescription(i);
            fluke.GetSymbol(i);
            fluke.GetTableKind();
            for (int note = -1; note <= 7; ++note)
                fluke.GetNotes(note);
            for (int code = 1000; code <= 1013; ++code)
                fluke.GetValue(code);
            for (int level = -1; level <= 3; ++level)
                fluke.GetLevelName(fluke.StructLevel.GetType(level), fluke.StructLevel.GetNumber(level));
        }
        // The first value lies between -2^29 and 2^29 - 1, the second between -100 and 65435, so
        // both signs reach the conversion.
        fluke.DecodeRawValue(
            qint32(g.below(1 << 30)) - (1 << 29), g.below(1 << 16) - 100, QStringLiteral("X"));

        ScriptedSerialLink htLink;
        const QByteArray reply = g.htReply();
        htLink.expect(THtitalia::IdentifyRequest, reply, g.below(300));
        THtitalia ht;
        if (ht.Identify(htLink)) {
            ++htRecognised;
        } else {
            // The meter is new in each round and has made one attempt, so one line is exact. It
            // spells the request in hex, and a refused reply must leave no model name behind.
            ASSERT_EQ(ht.Problems.size(), 1);
            EXPECT_TRUE(ht.Problems[0].startsWith(QLatin1String("01 05 49 A7 0A 04: ")));
            EXPECT_TRUE(ht.ModelName.isEmpty());
        }
        expectKeptReply(ht, 255);
    }
    // These floors suit the default number of rounds. Each round adds at most one to recognised,
    // so a run of fewer than 301 rounds cannot meet this one.
    EXPECT_GT(recognised, 300);
    EXPECT_GT(decoded, 1000);
    EXPECT_GT(htRecognised, 300);
}

TEST(MetersFuzz, KyoritsuAndMeggerReplies)
{
    Garbage g("meters-kyoritsu-megger");
    const std::array<int, 8> timeouts { 100, 100, 100, 100, 500, 2000, 500, 500 };
    int decoded = 0, reports = 0;
    for (int round = 0, rounds = vorlix::fuzz::CaseCount(3000); round < rounds; ++round) {
        SCOPED_TRACE(round);
        ScriptedSerialLink link;
        link.expect(TKyoritsu::BuildFrame("QD"), g.below(4) ? g.kyoritsuIdentity() : g.bytes(30));
        // Half the counts come in a sound frame around up to four random bytes, the others are
        // noise without a frame.
        link.expect(
            TKyoritsu::BuildFrame("QN"), g.below(2) ? sim::KyoritsuReply("QN", g.bytes(4)) : g.bytes(12));
        link.expect(TKyoritsu::BuildFrame("QM000"), g.kyoritsuRecord());
        TKyoritsu kew(timeouts);
        if (!kew.Identify(link)) {
            ASSERT_FALSE(kew.Problems.isEmpty());
            EXPECT_TRUE(kew.Problems.last().startsWith(QLatin1String("\"QD\": ")));
            // Set by hand after a refusal, with a model code from 101 to 107, so that counting,
            // reading and decoding still run in this round.
            kew.Found = true;
            kew.ModelCode = 101 + g.below(7);
        }
        kew.CountRecords(link);
        expectKeptReply(kew, 255);
        // After a failed read the decoder still runs about half the time, on whatever the buffer
        // holds. The draw is made only when the read failed, so the driver's answers also steer
        // the rest of the corpus.
        if (kew.ReadRecord(link, 0) > 0 || g.below(2)) {
            const int problems = int(kew.Problems.size());
            if (kew.DecodeRecord()) {
                ++decoded;
            } else {
                ASSERT_GT(kew.Problems.size(), problems);
                EXPECT_TRUE(kew.Problems.last().startsWith(QLatin1String("\"QM000\": ")))
                    << kew.Problems.last().toStdString();
            }
        }
        expectKeptReply(kew, 255);
        // The comma runs both getters for each code, known or not.
        for (int code : { -1, 1030, 1031, 1035, 0 })
            kew.GetDescription(code), kew.GetNotes(code);
        // The step skips the gap between the two groups of codes: 0, 1, then 1 + 999 = 1000, and
        // on one by one to 1040.
        for (int code = 0; code <= 1040; code += code == 1 ? 999 : 1)
            kew.GetValue(code);
        kew.GetSymbol();
        kew.GetTableKind();
        for (int level = -1; level <= 3; ++level)
            kew.GetLevelName(kew.StructLevel.GetType(level), kew.StructLevel.GetNumber(level));

        ScriptedSerialLink meggerLink;
        meggerLink.expect("i", g.below(4) ? sim::MeggerIdReply("MFT1835", "1") : g.bytes(40));
        meggerLink.expect("d", g.meggerReport());
        meggerLink.expect("n", g.meggerReport());
        TMegger megger(timeouts, [](const QString&) {});
        if (!megger.Identify(meggerLink))
            megger.Found = true;
        // The first pass reads the reply to "d", the second the one to "n"; the problem line
        // checked below has to name the same command.
        for (int i = 0; i < 2; ++i) {
            if (megger.ReadResult(meggerLink, i) <= 0)
                continue;
            // Counted after the read, so only a line added by the decoder satisfies the check.
            const int problems = int(megger.Problems.size());
            if (megger.DecodeRecord())
                ++reports;
            else
                EXPECT_TRUE(megger.Problems.size() > problems
                    && megger.Problems.last().startsWith(QLatin1String(i == 0 ? "\"d\": " : "\"n\": ")));
            EXPECT_LE(megger.GetDescription().size(), 245);
            for (int note = -1; note <= 7; ++note)
                megger.GetNotes(note);
            for (int code = 1000; code <= 1013; ++code)
                megger.GetValue(code);
            for (int level = -1; level <= 3; ++level)
                megger.GetLevelName(megger.StructLevel.GetType(level), megger.StructLevel.GetNumber(level));
        }
        expectKeptReply(megger, 1023);
    }
    EXPECT_GT(decoded, 300);
    EXPECT_GT(reports, 300);
}

namespace
{

// What a Sonel decode left, as one text, to compare two decodes.
QString sonelFingerprint(const TSonel& sonel, bool decoded)
{
    // The return value is part of the text, so two decodes that leave the same fields but disagree
    // on success still differ.
    QStringList parts { QString::number(decoded), sonel.GetDescription() };
    // Goes through the pointers to the contents; the addresses differ between two meters anyway.
    for (const auto& r : sonel.Results)
        parts << QString::number(r->Illuminance) + r->MeasuredAt.toString(Qt::ISODate)
                + QString::number(r->Number);
    const RecordPAT10& p = sonel.Pat10Record;
    parts << QString::number(p.Bank) << QString::number(p.Cell) << QString::number(p.RecordNumber);
    // As text two NaN values are equal, which they would not be as numbers. A difference beyond
    // six significant digits does not show.
    for (double v : { sonel.MicRecord.Value2, sonel.MicRecord.ContinuityResistance, sonel.MrpRecord.TripTime1,
             sonel.MrpRecord.Resistance, sonel.MieRecord.Value1, sonel.MieRecord.TripTimePulse5Neg })
        parts << QString::number(v);
    return parts.join(QLatin1Char('|'));
}

} // namespace

TEST(MetersFuzz, SonelReplies)
{
    Garbage g("meters-sonel");
    static const char* identities[] = { "MIC-100012345", "MIE-50054321", "MRP-12011111", "OR-1 1234;5678",
        "PAT-10 55555", "MPI51177777" };
    static const int models[] = { 5, 6, 7, 9, 10, 16, 17, 20 };
    int recognised = 0, cells = 0, decoded = 0;
    for (int round = 0, rounds = vorlix::fuzz::CaseCount(3000); round < rounds; ++round) {
        SCOPED_TRACE(round);
        ScriptedSerialLink link;
        // Only one round in four has a reply ready for this command; in the others Identify has to
        // manage without it.
        if (g.below(4) == 0)
            link.expect("\x11", g.below(2) ? QByteArray::fromHex("AADD") + g.bytes(6) : g.bytes(4));
        link.expect("V3:", g.below(3) ? g.spoil(identities[g.below(6)]) : g.bytes(30));
        link.expect("n", g.bytes(12));
        TSonel sonel;
        if (sonel.Identify(link))
            ++recognised;
        else
            EXPECT_FALSE(sonel.Problems.isEmpty());
        expectKeptReply(sonel, 4096);

        // A cell for one model: a framed run of bytes, spoilt now and then.
        sonel.ModelCode = models[g.below(int(std::size(models)))];
        sonel.Found = true;
        // All four lengths are drawn in every round and one is used. They are upper limits, since
        // bytes() picks any length up to its argument; the last goes up to 2 + 13 * 100 = 1302.
        const int lengths[] = { g.below(30), 40 + g.below(30), 250 + g.below(20), 2 + 13 * g.below(101) };
        QByteArray body = g.bytes(lengths[g.below(4)]);
        // For this model half the bodies get a fixed start of two bytes, which noise would hardly
        // ever produce.
        if (sonel.ModelCode == 16 && g.below(2))
            body = QByteArray::fromHex("BB88") + body;
        // The checksum is added once the body is complete and so matches it. Damage comes after,
        // in one cell out of four.
        QByteArray cell = TSonel::AppendCrc(body);
        if (g.below(4) == 0)
            cell = g.spoil(cell);
        ScriptedSerialLink cellLink;
        // Both bytes of the address are non-zero: the high one is 1 to 10 and the low one 1 to
        // 255, which gives 257 to 2815.
        const int address = 256 * (1 + g.below(10)) + 1 + g.below(255);
        cellLink.expect(TSonel::CellCommand(address), cell);
        const int problems = int(sonel.Problems.size());
        if (sonel.ReadCell(cellLink, address) > 0) {
            // A problem line is owed only if a reply was waiting and the driver wrote something.
            // Silence and a command that was not sent are left out.
            ++cells;
        } else if (!cell.isEmpty() && cellLink.written().size() > 0) {
            ASSERT_GT(sonel.Problems.size(), problems);
            EXPECT_TRUE(sonel.Problems.last().startsWith(TMeter::CommandName(TSonel::CellCommand(address))));
        }
        // The block of the luxmeters comes without a cell command.
        if (sonel.ModelCode == 16) {
            // The same bytes are offered once more, as the answer to the block command. The result
            // is not looked at, because the decode below has to cope either way.
            ScriptedSerialLink blockLink;
            blockLink.expect("\x12", cell);
            sonel.SendCommand(blockLink, "\x12", 2000);
        }
        expectKeptReply(sonel, 4096);

        // No decode reads past the reply: what lies beyond it must not matter.
        TSonel twin;
        // The copy is made before sonel decodes, so both decoders start from the same reply.
        twin.ModelCode = sonel.ModelCode;
        twin.ReplyBuffer = sonel.ReplyBuffer;
        twin.ReplyLength = sonel.ReplyLength;
        // The fill begins at the reply's own length: after 20 bytes, index 20 and all that follow
        // hold FF, the closing zero included. A decoder that leans on that zero or on older bytes
        // gives a different text.
        std::fill(twin.ReplyBuffer.begin() + twin.ReplyLength, twin.ReplyBuffer.end(), '\xFF');
        const bool ok = sonel.DecodeRecord();
        decoded += ok;
        EXPECT_EQ(sonelFingerprint(sonel, ok), sonelFingerprint(twin, twin.DecodeRecord()));
        // However long the reply, the list of results stays below a hundred.
        EXPECT_LE(sonel.Results.size(), 99);
        for (int level = -1; level <= 2; ++level)
            TSonel::GetLevelName(sonel.StructLevel.GetType(level), sonel.StructLevel.GetNumber(level));
    }
    EXPECT_GT(recognised, 300);
    EXPECT_GT(cells, 1000);
    EXPECT_GT(decoded, 500);
}

namespace
{

// What a Metrel decode left, as one text, to compare two decodes.
QString metrelFingerprint(const TMetrel& m, bool decoded)
{
    QStringList parts { QString::number(decoded), m.GetDescription(0), m.GetDescription(3),
        QString::number(m.GetTableKind()) };
    // All eight rows are taken, whether or not the record filled them, so text from beyond the
    // reply would show in any of them.
    for (int row = 0; row < 8; ++row)
        parts << m.GetNotes(row);
    for (int code : { 0, 1, 2, 3, 4, 5, 6, 1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010, 1011, 1012 })
        parts << QString::number(m.GetValue(code));
    // The number of parts follows the number of levels, so a differing count shows up as well as
    // differing contents.
    for (int level = 0; level < m.StructLevel.GetCount(); ++level)
        parts << m.StructLevel.GetNumberText(level) + '/' + QString::number(m.StructLevel.GetType(level));
    return parts.join(QLatin1Char('|'));
}

} // namespace

TEST(MetersFuzz, MetrelReplies)
{
    Garbage g("meters-metrel");
    static const int models[]
        = { 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1009, 107, 108, 110, 112, 116, 201, 401 };
    int recognised = 0, decoded = 0, olderDecoded = 0, nodes = 0;
    for (int round = 0, rounds = vorlix::fuzz::CaseCount(3000); round < rounds; ++round) {
        SCOPED_TRACE(round);
        ScriptedSerialLink link;
        link.expect("MRD\r", g.metrelId());
        // One round in three also answers this second command, with a reply drawn separately from
        // the first.
        if (g.below(3) == 0)
            link.expect("MWH\r", g.metrelId());
        TMetrel m;
        if (m.Identify(link)) {
            ++recognised;
            EXPECT_NE(m.ModelCode, TMetrel::ModelNone);
            EXPECT_LE(m.StructLevel.GetCount(), 4);
        } else {
            EXPECT_FALSE(m.Problems.isEmpty());
        }
        expectKeptReply(m, 255);

        // Drawn anew whatever Identify found, so that each decoder gets its share of the rounds
        // and not only those whose identity came through.
        m.ModelCode = models[g.below(int(std::size(models)))];
        m.Found = true;
        // Decides the read command and the layout of the reply together; a mismatch would mostly
        // test the rejection.
        const bool older = TMetrel::IsOlderModel(m.ModelCode);
        ScriptedSerialLink readLink;
        readLink.expect(m.FrameCommand("MNU"), older ? g.bytes(8) : g.bytes(6));
        const QByteArray read = older ? QByteArray("MRE") : QByteArray("MR1;1\r");
        // Only model 201 gets the frame with position texts, the other older models the one with a
        // single byte.
        readLink.expect(read, older ? g.metrelFrame(m.ModelCode == 201) : g.metrelRecord());
        readLink.expect(m.FrameCommand("MNN"), g.bytes(4));
        // One round in three gets a fixed, sound node, so that the node parser is reached often
        // enough for the floor at the end.
        readLink.expect("MN1;1\r", g.below(3) ? g.metrelRecord() : "0;2;1;2;0;0;6;N\r\n");
        m.CountRecords(readLink);
        // As with the records of the Kyoritsu test, the draw depends on the read having failed,
        // and the decoder then works on what is left in the buffer.
        if (m.ReadRecord(readLink, 1) > 0 || g.below(2)) {
            const int problems = int(m.Problems.size());
            TMetrel twin;
            twin.ModelCode = m.ModelCode;
            twin.ReplyBuffer = m.ReplyBuffer;
            twin.ReplyLength = m.ReplyLength;
            // This twin needs more than the reply: levels, position texts and decoded values may
            // come from earlier calls, and a difference in them would look like a read past the
            // end.
            twin.StructLevel = m.StructLevel;
            twin.PositionTexts = m.PositionTexts;
            twin.Decoded = m.Decoded;
            // Done before either decode, and on the twin alone; m keeps what really lay behind its
            // reply.
            std::fill(twin.ReplyBuffer.begin() + twin.ReplyLength, twin.ReplyBuffer.end(), '\xFF');
            const bool ok = m.DecodeRecord();
            if (ok) {
                ++decoded;
                // A bool counts as 0 or 1, so this adds up only the decodes of the older models.
                olderDecoded += older;
            } else {
                ASSERT_GT(m.Problems.size(), problems);
                // For these two models a new problem line is enough; its wording is not compared
                // with the read command.
                if (m.ModelCode != 1007 && m.ModelCode != 401) {
                    EXPECT_TRUE(m.Problems.last().startsWith(TMeter::CommandName(read)))
                        << m.Problems.last().toStdString();
                }
            }
            // No decode reads past the reply.
            EXPECT_EQ(metrelFingerprint(m, ok).toStdString(),
                metrelFingerprint(twin, twin.DecodeRecord()).toStdString());
        }
        expectKeptReply(m, 255);
        // Counted before it is read, on the link that served the record, so the node's answers
        // come after the record's.
        m.CountStructNodes(readLink);
        if (m.ParseStructNode(m.ReadStructNode(readLink, 1)))
            ++nodes;
        // Identify may leave up to four levels, 0 to 3, so -1 and 4 lie just outside.
        for (int level = -1; level <= 4; ++level)
            TMetrel::GetLevelName(m.StructLevel.GetType(level), m.StructLevel.GetNumber(level));
        expectKeptReply(m, 255);
    }
    // The floors show that the corpus gets past the rejections. The older models have one of their
    // own, so that the newer ones cannot make up for them.
    EXPECT_GT(recognised, 500);
    EXPECT_GT(decoded, 500);
    EXPECT_GT(olderDecoded, 300);
    EXPECT_GT(nodes, 100);
}
