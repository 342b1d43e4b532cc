// Random and cut replies through every driver operation and decoder: no
// crash, no read past the reply, and every rejected reply leaves a problem
// line that names its command. Seeded, so a failure replays.

#include "base/scriptedseriallink.h"
#include "meters/fluke.h"
#include "meters/htitalia.h"
#include "scripts.h"

#include <gtest/gtest.h>

#include <random>

using namespace vorlix;
namespace sim = vorlix::metersim;

namespace
{

class Garbage
{
public:
    explicit Garbage(unsigned seed) : rng_(seed) { }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QByteArray bytes(int maxLength)
    {
        static const char alphabet[] = "0123456789ABCDEFabcdef,,,  \r\n\"-+xX~";
        QByteArray out(below(maxLength + 1), '\0');
        for (char& c : out)
            c = below(3) == 0 ? char(below(256)) : alphabet[below(int(sizeof alphabet) - 1)];
        return out;
    }

    // A well-formed reply, cut short and with a few bytes changed.
    QByteArray spoil(QByteArray reply)
    {
        if (below(2) == 0)
            reply.truncate(below(int(reply.size()) + 1));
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
            const int pick = below(2);
            records.push_back(pick ? sim::FlukeModel2Record(below(9), below(9), below(9), below(12), below(100000),
                                                            below(256), below(100000), below(256))
                                   : sim::FlukeModel1Record(below(9), below(9), below(9), below(65536),
                                                            below(100000) - 50000, below(256), below(1000), below(256)));
        }
        return spoil(sim::FlukeMemoryReply(below(8) - 1, records, below(5) ? "0" : "1"));
    }

    QByteArray htReply()
    {
        return below(3) == 0 ? bytes(40) : spoil(sim::HtItaliaReply("MACROTG3", "1234567") + bytes(8));
    }

private:
    std::mt19937 rng_;
};

void expectKeptReply(const TMeter& meter, int cap)
{
    EXPECT_GE(meter.ReplyLength, 0);
    EXPECT_LE(meter.ReplyLength, cap);
    EXPECT_EQ(meter.ReplyBuffer.at(meter.ReplyLength), '\0');
}

} // namespace

TEST(MeterGarbage, RandomAndCutRepliesThroughEveryDecoder)
{
    Garbage g(36);
    int recognised = 0, decoded = 0, htRecognised = 0; // the loop must reach the decoders, not only the rejections
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        ScriptedSerialLink link;
        link.expect("~ID\r", g.flukeId(), g.below(300));
        link.expect("~QD 2\r", g.flukeMemory(), g.below(300));
        TFluke fluke;
        if (fluke.Identify(link)) {
            ++recognised;
        } else {
            ASSERT_FALSE(fluke.Problems.isEmpty());
            EXPECT_TRUE(fluke.Problems.last().startsWith(QLatin1String("\"~ID\": ")));
            // Download anyway, as a meter answering garbage to its memory command would.
            fluke.Found = true;
            fluke.ModelCode = 1 + g.below(2);
        }
        expectKeptReply(fluke, 65535);
        const int problems = int(fluke.Problems.size());
        if (fluke.ReadMemory(link) == 0) {
            ASSERT_GT(fluke.Problems.size(), problems);
            EXPECT_TRUE(fluke.Problems.last().startsWith(QLatin1String("\"~QD 2\": ")));
        }
        expectKeptReply(fluke, 65535);
        for (int i = -1; i <= int(fluke.Results.size()); ++i) {
            const bool ok = fluke.DecodeRecord(i);
            decoded += ok;
            EXPECT_EQ(ok, i >= 0 && i < int(fluke.Results.size()) && fluke.Decoded.Kind != 0);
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
        fluke.DecodeRawValue(qint32(g.below(1 << 30)) - (1 << 29), g.below(1 << 16) - 100, QStringLiteral("X"));

        ScriptedSerialLink htLink;
        const QByteArray reply = g.htReply();
        htLink.expect(THtitalia::IdentifyRequest, reply, g.below(300));
        THtitalia ht;
        if (ht.Identify(htLink)) {
            ++htRecognised;
        } else {
            ASSERT_EQ(ht.Problems.size(), 1);
            EXPECT_TRUE(ht.Problems[0].startsWith(QLatin1String("01 05 49 A7 0A 04: ")));
            EXPECT_TRUE(ht.ModelName.isEmpty());
        }
        expectKeptReply(ht, 255);
    }
    EXPECT_GT(recognised, 300);
    EXPECT_GT(decoded, 1000);
    EXPECT_GT(htRecognised, 300);
}
