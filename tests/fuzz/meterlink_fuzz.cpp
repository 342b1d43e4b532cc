// The download thread and the structure upload on a damaged line: each
// maker's simulated meter with its replies cut, changed or replaced by
// noise, through the real drivers. Every run ends; what a download read is
// stored whole or not at all, every stored reading with its kind; an upload
// clears a meter's memory only after the user's yes and then sends the
// whole list.

#include "base/scriptedseriallink.h"
#include "fuzzsupport.h"
#include "meterlink/commthread.h"
#include "meterlink/downloadobserver.h"
#include "meterlink/downloadstore.h"
#include "meterlink/sendthread.h"
#include "protocoltestsupport.h"
#include "scripts.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorlix;
using namespace vorlix::fuzz;
namespace sim = vorlix::metersim;

namespace
{

// A line to a simulated meter on a clock of its own, which moves only while
// the driver waits: the simulator's rules answer as on a pseudo-terminal,
// each reply passed through damage first. Thousands of conversations, with
// every time-out the drivers have, run in no time. What the driver wrote
// goes to `written`, which outlives the link the run closes.
class DamagedLine : public ScriptedSerialLink
{
public:
    DamagedLine(
        QList<sim::Rule> rules, std::function<QByteArray(const QByteArray&)> damage, QByteArray& written)
        : m_rules(std::move(rules))
        , m_damage(std::move(damage))
        , m_written(written)
    {
    }

protected:
    // Byte by byte, as the simulator hears them.
    bool writeBytes(const QByteArray& bytes, QString* error) override
    {
        m_written += bytes;
        const int twoOrOne = stopBits() == SerialStopBits::Two ? 2 : 1;
        for (char c : bytes) {
            m_pending += c;
            for (sim::Rule& rule : m_rules) {
                if (rule.times == 0 || rule.request.isEmpty() || !m_pending.endsWith(rule.request)
                    || (rule.baud != 0 && rule.baud != baudRate())
                    || (rule.stopBits != 0 && rule.stopBits != twoOrOne))
                    continue;
                answer(rule);
                if (rule.times > 0)
                    --rule.times;
                m_pending.clear();
                break;
            }
        }
        return ScriptedSerialLink::writeBytes(bytes, error);
    }

private:
    void answer(const sim::Rule& rule)
    {
        const QByteArray reply = m_damage(rule.reply);
        if (reply.isEmpty())
            return;
        const qint64 first = elapsedMs() + rule.delayMs;
        if (rule.streamMs > 0) {
            for (int t = 0; t < rule.streamMs; t += 10)
                arriveAt(first + t, reply);
        } else if (rule.chunkSize > 0) {
            for (qsizetype i = 0, k = 0; i < reply.size(); i += rule.chunkSize, ++k)
                arriveAt(first + k * rule.chunkGapMs, reply.mid(i, rule.chunkSize));
        } else {
            arriveAt(first, reply);
        }
    }

    QList<sim::Rule> m_rules;
    std::function<QByteArray(const QByteArray&)> m_damage;
    QByteArray& m_written;
    QByteArray m_pending;
};

// Most replies arrive sound, so that a conversation gets far; the rest are
// damaged, cut or noise.
std::function<QByteArray(const QByteArray&)> Damage(std::mt19937& rng, int percent)
{
    return [&rng, percent](const QByteArray& reply) {
        if (int(rng() % 100) >= percent)
            return reply;
        switch (rng() % 4) {
        case 0:
            return reply.left(qsizetype(rng() % quint32(reply.size() + 1)));
        case 1:
            return RandomBytes(rng, int(reply.size()) + 8);
        default:
            return Mutate(reply, rng);
        }
    };
}

// Answers the questions Yes or No as told, and counts them.
class AnsweringPrompt : public CountingPrompt
{
public:
    int ask(Icon icon, const QString& text, int buttons, int defaultButton) override
    {
        CountingPrompt::ask(icon, text, buttons, defaultButton);
        asked << text;
        return yes ? Yes : No;
    }
    bool yes = false;
    QStringList asked;
};

struct Meter {
    const char* name;
    int maker;
    std::function<QList<sim::Rule>(int n)> script;
};

const Meter Meters[] = {
    { "Fluke 1664FC", MakerIndex::Fluke,
        [](int n) {
            return sim::FlukeScript(sim::FlukeIdReply("FLUKE", "1664FC", "V2.04", "12345678"),
                sim::FlukeMemoryReply(n, sim::FlukeModel2Records(n)));
        } },
    { "Kyoritsu KEW6516BT", MakerIndex::Kyoritsu,
        [](int n) { return sim::KyoritsuScript("KEW6516BT 1234567", n, sim::KyoritsuRecords(n)); } },
    { "Megger MFT1845", MakerIndex::Megger,
        [](int n) {
            return sim::MeggerScript(sim::MeggerIdReply("MFT1845", "1012345"), sim::MeggerReports(n));
        } },
    { "Metrel MI 3125B", MakerIndex::Metrel,
        [](int n) {
            return sim::MetrelNewerScript(sim::MetrelNewerIdReply("MI 3125B", "12345678", "12.3"),
                sim::MetrelNewerRecords(n), sim::MetrelNewerNodes(n));
        } },
    { "Metrel, older", MakerIndex::Metrel,
        [](int n) {
            QList<QByteArray> frames;
            for (int i = 0; i < n; ++i)
                frames << sim::MetrelResultFrame(QByteArray(9, '\0')
                    + QByteArray("Obiekt 1\0\0Tablica 12\0", 21) + '\x24'
                    + sim::MetrelValueField(1, 1, "0.45") + sim::MetrelValueField(2, 1, "<0.1")
                    + sim::MetrelValueField(3, 1, "0.5"));
            return sim::MetrelOlderScript(0, n % 2 == 0, frames);
        } },
    { "Sonel LXP-1", MakerIndex::Sonel,
        [](int n) { return sim::SonelLuxmeterScript(sim::SonelLuxmeterBlock(n)); } },
    { "Sonel PAT-10", MakerIndex::Sonel,
        [](int n) {
            const QList<int> counts { n % 4, 0, n / 4 };
            return sim::SonelPat10Script("12345", counts, sim::SonelPat10Cells(counts));
        } },
};

class MeterLinkFuzz : public test::ProtocolTest
{
};

TEST_P(MeterLinkFuzz, DownloadsOnADamagedLineEndAndStoreWholeOrNothing)
{
    TSettings timeouts;
    ASSERT_GT(timeouts.MeterTimeouts[0], 0);
    TDataTransfers transfers(*module);
    std::mt19937 rng = Generator("meterlink-download");
    const int cases = CaseCount(140);
    int storedRuns = 0, storedReadings = 0, found = 0;
    for (int i = 0; i < cases; ++i) {
        const Meter& meter = Meters[rng() % std::size(Meters)];
        const int records = int(rng() % 13);
        // "(Auto)" now and then, so that every maker's probe meets the damaged meter.
        const int chosen = rng() % 4 == 0 ? MakerIndex::Any : meter.maker;
        SCOPED_TRACE(
            testing::Message() << "case " << i << ", " << meter.name << ", " << records << " records");

        AnsweringPrompt prompt;
        prompt.yes = rng() % 2;
        QByteArray written;
        bool opened = false;
        TCommThread run(
            MakerTable::Standard(timeouts.MeterTimeouts),
            [&](const QString&, QString*) -> std::unique_ptr<SerialLink> {
                opened = true;
                return std::make_unique<DamagedLine>(meter.script(records), Damage(rng, 30), written);
            },
            prompt);
        run.Maker = chosen;
        run.PortList = QStringList { AutoPortItem, QStringLiteral("COM1") };
        run.FirstPort = run.LastPort = 1;
        run.OpenFailPauseMs = 0;
        QStringList log;
        QObject::connect(&run, &TCommThread::logLineAdded, [&log](const QString& text) { log << text; });
        run.Execute();
        ASSERT_TRUE(opened);
        found += run.Maker != 0;
        if (run.Maker == 0) {
            EXPECT_EQ(prompt.questions, 0) << prompt.asked.join(QLatin1Char('\n')).toStdString();
        }

        const DownloadedTransfer download = run.TakeTransfer();
        const QString before = TableCounts(db);
        TDownloadStore store(transfers);
        QStringList storeLog;
        QString error;
        if (!store.Store(download, &storeLog, &error)) {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ(TableCounts(db), before);
            continue;
        }
        if (!download.created) {
            EXPECT_TRUE(download.readings.empty());
            EXPECT_EQ(TableCounts(db), before);
            continue;
        }
        const QVariantMap id { { "t", store.StoredTransferId() } };
        ++storedRuns;
        const int readings
            = count(QStringLiteral("SELECT COUNT(*) FROM transfers_values WHERE transfer_id = :t"), id);
        EXPECT_EQ(readings, int(download.readings.size()));
        storedReadings += readings;
        // A reading whose quantities name no table is marked "BRAK", never left without a kind.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM transfers_values WHERE transfer_id = :t AND "
                                       "(type_id IS NULL OR type_id = 0 OR type_id < -1 OR "
                                       "(type_id = -1 AND type_id_symbol <> 'BRAK'))"),
                      id),
            0);
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM transfers_values v WHERE transfer_id = :t AND "
                                 "struct_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM transfers_struct s "
                                 "WHERE s.id = v.struct_id AND s.transfer_id = :t)"),
                id),
            0);
    }
    // The corpus must reach the downloads and the store, not only the probes.
    EXPECT_GT(found, cases / 2);
    EXPECT_GT(storedRuns, cases / 4);
    EXPECT_GT(storedReadings, cases);
}

TEST(MeterUploadFuzz, StructureUploadOnADamagedLineClearsOnlyAfterYes)
{
    const QStringList commands { "MFM;1", "MAS;1;0;0;0;1;[57]Budynek;00", "MAS;1;1;0;0;3;[58]Parter;00",
        "MAS;1;1;1;0;3;[60]SWZ;04", "MFM;0", "MEX" };
    QList<QByteArray> expected { "MCM" };
    for (const QString& c : commands)
        expected << c.toUtf8();
    static const char* const models[] = { "MI 3102BT", "MI 3100SE", "MI 3125B" };
    std::mt19937 rng = Generator("meterlink-upload");
    const int count = CaseCount(400);
    int uploads = 0, asked = 0;
    for (int i = 0; i < count; ++i) {
        const char* model = models[rng() % std::size(models)];
        SCOPED_TRACE(testing::Message() << "case " << i << ", " << model);
        AnsweringPrompt prompt;
        prompt.yes = rng() % 4 != 0;
        QByteArray written;
        bool opened = false;
        TSendThread upload(
            [&](const QString&, QString*) -> std::unique_ptr<SerialLink> {
                opened = true;
                return std::make_unique<DamagedLine>(
                    sim::MetrelUploadScript(model), Damage(rng, 50), written);
            },
            prompt);
        upload.PortList = QStringList { AutoPortItem, QStringLiteral("COM1") };
        upload.FirstPort = upload.LastPort = 1;
        upload.Commands = commands;
        upload.OpenFailPauseMs = 0;
        QStringList log;
        QObject::connect(&upload, &TSendThread::logLineAdded, [&log](const QString& text) { log << text; });
        upload.Execute();
        ASSERT_TRUE(opened);
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.last(), LoadStr(22611));
        EXPECT_LE(prompt.questions, 1);
        asked += prompt.questions;
        const QList<QByteArray> received = sim::MetrelUploadedCommands(written);
        if (prompt.questions == 0 || !prompt.yes) {
            // No question or a no: the meter's memory is untouched.
            EXPECT_TRUE(received.isEmpty()) << written.toStdString();
            EXPECT_FALSE(written.contains("MAS")) << written.toStdString();
            EXPECT_EQ(upload.SentCount(), 0);
            continue;
        }
        ++uploads;
        EXPECT_EQ(received, expected);
        EXPECT_EQ(upload.SentCount(), int(commands.size()));
    }
    EXPECT_GT(asked, count / 4);
    EXPECT_GT(uploads, count / 8);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Dialects, MeterLinkFuzz, ::testing::Values(vorlix::Dialect::File), vorlix::test::DialectName);
