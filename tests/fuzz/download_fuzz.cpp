// The download engine and the structure upload fed a damaged line: each
// maker's whole download (the real driver through the download thread's
// steps) and the upload to a Metrel meter, over a simulated meter whose
// replies come changed, cut, late, repeated for ever or not at all, or that
// hangs up. Every run ends within a bounded time on the line's clock; what a
// download collected is what the meter's memory holds at most; a download
// that did not get every result says so in its description, and one over a
// sound line is whole. An upload clears a meter only when it recognised one
// that keeps a structure, and then sends the commands in their order.

#include "fuzzsupport.h"
#include "meterlink/commthread.h"
#include "meterlink/downloadobserver.h"
#include "meterlink/sendthread.h"
#include "meters/metrel.h"
#include "rulelink.h"
#include "scripts.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;
namespace sim = vorlix::metersim;

namespace
{

// Keeps the line's clock and what was written when the thread closes the port.
class FuzzLink : public sim::RuleLink
{
public:
    FuzzLink(const QList<sim::Rule>& script, int hangUpAfter, qint64* endMs, QByteArray* written = nullptr)
        : RuleLink(script)
        , endMs_(endMs)
        , written_(written)
    {
        responder().hangUpAfter(hangUpAfter);
    }
    ~FuzzLink() override
    {
        *endMs_ = elapsedMs();
        if (written_)
            *written_ = written();
    }

private:
    qint64* endMs_;
    QByteArray* written_;
};

struct Memory {
    int maker;
    QList<sim::Rule> script;
    int identificationRules; // left whole, so that the meter is found
    int rows; // what the whole memory gives
    int maxRows; // at most, whatever the line makes of its results
};

QList<Memory> Memories()
{
    const QList<int> banks { 3, 0, 2, 0, 0, 0, 0, 0, 0, 1 };
    return {
        { MakerIndex::Kyoritsu, sim::KyoritsuScript("KEW6516BT 1234567", 12, sim::KyoritsuRecords(12)), 2,
            4 * 1 + 4 * 1 + 4 * 6, 12 * 6 },
        { MakerIndex::Megger,
            sim::MeggerScript(sim::MeggerIdReply("MFT1845", "1012345"), sim::MeggerReports(9)), 1,
            3 * 1 + 3 * 1 + 3 * 7, 10 * 7 },
        { MakerIndex::Metrel,
            sim::MetrelNewerScript(sim::MetrelNewerIdReply("MI 3125B", "12345678", "12.3"),
                sim::MetrelNewerRecords(12), sim::MetrelNewerNodes(12)),
            1, 9 * 1 + 3 * 8, 12 * 8 },
        { MakerIndex::Fluke,
            sim::FlukeScript(sim::FlukeIdReply("FLUKE", "1664FC", "V2.04", "12345678"),
                sim::FlukeMemoryReply(12, sim::FlukeModel2Records(12))),
            1, 12, 24 },
        { MakerIndex::Sonel, sim::SonelPat10Script("12345", banks, sim::SonelPat10Cells(banks)), 1, 6, 6 },
    };
}

// A line that changes the meter's replies, past the identification.
void Damage(QList<sim::Rule>& script, int keep, std::mt19937& rng)
{
    auto below = [&](int n) { return int(rng() % unsigned(n)); };
    for (int i = keep; i < script.size(); ++i) {
        sim::Rule& rule = script[i];
        switch (below(10)) {
        case 0:
            rule.reply = Mutate(rule.reply, rng);
            break;
        case 1:
            rule.reply.truncate(below(int(rule.reply.size()) + 1));
            break;
        case 2:
            rule.reply.clear(); // heard and not answered
            break;
        case 3:
            rule.times = -1; // the same answer to every asking
            break;
        case 4:
            rule.delayMs = below(5000);
            break;
        case 5:
            rule.chunkSize = 1 + below(40);
            rule.chunkGapMs = below(400);
            break;
        default:
            break;
        }
    }
}

} // namespace

TEST(DownloadFuzz, EveryMakersDownloadOverADamagedLineEndsAndTellsWhatItGot)
{
    std::mt19937 rng = Generator("download");
    CountingPrompt prompt;
    const QList<Memory> memories = Memories();
    const std::array<int, 8> timeouts { 100, 100, 100, 100, 500, 2000, 500, 500 };
    int whole = 0, cut = 0;
    for (int round = 0, rounds = CaseCount(500); round < rounds; ++round) {
        SCOPED_TRACE(round);
        const Memory& memory = memories.at(round % memories.size());
        QList<sim::Rule> script = memory.script;
        const bool sound = round % 8 == 0;
        int hangUpAfter = -1;
        if (!sound) {
            Damage(script, memory.identificationRules, rng);
            if (rng() % 4 == 0)
                hangUpAfter = 2 + int(rng() % 20);
        }
        qint64 endMs = -1;
        TCommThread thread(
            MakerTable::Standard(timeouts),
            [&](const QString&, QString*) -> std::unique_ptr<SerialLink> {
                return std::make_unique<FuzzLink>(script, hangUpAfter, &endMs);
            },
            prompt);
        thread.Maker = memory.maker;
        thread.PortList = { AutoPortItem, QStringLiteral("FUZZ") };
        thread.FirstPort = thread.LastPort = 1;
        thread.OpenFailPauseMs = 0;
        thread.Execute();
        // An hour of the line's time is far beyond any memory here: a loop would pass it.
        EXPECT_LT(endMs, 3600 * 1000);
        const DownloadedTransfer got = thread.TakeTransfer();
        if (!got.created)
            continue;
        EXPECT_LE(int(got.readings.size()), memory.maxRows);
        for (const DownloadedReading& reading : got.readings)
            EXPECT_LE(reading.position.GetDepth(), 4);
        EXPECT_EQ(got.description.contains(QStringLiteral("(przerwano po ")), got.cut)
            << got.description.toStdString();
        if (sound) {
            EXPECT_FALSE(got.cut) << got.description.toStdString();
            EXPECT_EQ(int(got.readings.size()), memory.rows);
        }
        (got.cut ? cut : whole) += 1;
    }
    // The corpus reaches both ends.
    EXPECT_GT(whole, 50);
    EXPECT_GT(cut, 50);
}

namespace
{

class YesPrompt : public CountingPrompt
{
public:
    int ask(Icon, const QString&, int, int) override { return Yes; }
};

} // namespace

TEST(DownloadFuzz, AStructureUploadOverADamagedLine)
{
    std::mt19937 rng = Generator("upload");
    YesPrompt prompt;
    const QStringList commands { "MFM;1", "MAS;1;0;0;0;1;[57]Budynek;00", "MAS;1;1;0;0;3;[58]Parter;00",
        "MFM;0", "MEX" };
    int uploaded = 0, refused = 0;
    for (int round = 0, rounds = CaseCount(800); round < rounds; ++round) {
        SCOPED_TRACE(round);
        static const char* models[] = { "MI 3102BT", "MI 3100SE", "MI 3125B", "MI 3152" };
        QList<sim::Rule> script = sim::MetrelUploadScript(models[rng() % 4]);
        for (sim::Rule& rule : script)
            if (rng() % 3 == 0)
                rule.reply = Mutate(rule.reply, rng);
        // The meter answers what it should take in silence.
        for (const char* request : { "MCM\r", "MAS;", "MFM;", "MEX\r" })
            if (rng() % 4 == 0) {
                sim::Rule noise { request, RandomBytes(rng, 40) };
                noise.times = -1;
                script << noise;
            }
        const int hangUpAfter = rng() % 5 == 0 ? int(rng() % 4) : -1;
        // What the meter's identification is, asked on a line of its own.
        sim::RuleLink probe(script);
        probe.responder().hangUpAfter(hangUpAfter);
        TMetrel identified;
        identified.Identify(probe);
        const bool keepsStructure = identified.Found && TSendThread::KeepsStructure(identified.ModelCode);

        qint64 endMs = -1;
        QByteArray written;
        TSendThread thread(
            [&](const QString&, QString*) -> std::unique_ptr<SerialLink> {
                return std::make_unique<FuzzLink>(script, hangUpAfter, &endMs, &written);
            },
            prompt);
        thread.PortList = { AutoPortItem, QStringLiteral("FUZZ") };
        thread.FirstPort = thread.LastPort = 1;
        thread.Commands = commands;
        thread.OpenFailPauseMs = 0;
        thread.Execute();
        EXPECT_LT(endMs, 600 * 1000);
        if (!keepsStructure) {
            EXPECT_FALSE(written.contains("MCM")) << written.toStdString();
            EXPECT_EQ(thread.SentCount(), 0);
            ++refused;
            continue;
        }
        // The meter's memory is cleared, then the commands go out in order, as far as the line lets them.
        const QList<QByteArray> sent = sim::MetrelUploadedCommands(written);
        ASSERT_FALSE(sent.isEmpty()) << written.toStdString();
        EXPECT_EQ(sent.first(), "MCM");
        EXPECT_EQ(thread.SentCount(), int(sent.size()) - 1);
        for (int i = 1; i < sent.size(); ++i)
            EXPECT_EQ(sent.at(i), commands.at(i - 1).toLatin1());
        if (hangUpAfter < 0) {
            EXPECT_EQ(thread.SentCount(), int(commands.size()));
        }
        ++uploaded;
    }
    EXPECT_GT(uploaded, 50);
    EXPECT_GT(refused, 50);
}
