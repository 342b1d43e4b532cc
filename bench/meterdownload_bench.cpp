// A whole meter download over a paced simulated line, stored as one
// transfer: a Metrel memory of 1,000 results at 115,200 baud and a Kyoritsu
// memory at 9,600 baud; and the other way, a structure of 1,000 nodes
// written into a Metrel meter at 115,200 baud. The floor is what the line and the protocol allow,
// taken from the simulator's log of this run: per command the longer of the
// driver's fixed wait after it and the wire time of the command and its
// reply. Counters: wall_ms, floor_ms and ratio (wall time / floor). Budget:
// each within 1.2 times its floor in every repetition, on the wall clock (the
// line's pace is the work).
// A run that stores fewer results than the simulator holds, or sends fewer
// commands than built, reports no time and the bench exits with 1: a time
// measured after losing results would look better than the line allows.

#include "benchdatabase.h"
#include "budget.h"

#include "base/prompt.h"
#include "database/database.h"
#include "meterlink/downloadobserver.h"
#include "meterlink/downloadsession.h"
#include "meterlink/sendthread.h"
#include "meterlink/structcommands.h"
#include "meters/kyoritsu.h"
#include "meters/metrel.h"
#include "protocol/structnode.h"
#include "ptymeter.h"
#include "scripts.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace vorlix;
namespace sim = vorlix::metersim;

namespace
{

constexpr int MetrelResults = 1000;
constexpr int KyoritsuResults = 100;

// The Metrel's result and node waits shorter than the driver's 200 ms (a
// 1,000-result run would take minutes), still eight times any reply's wire time.
constexpr int MetrelReadWaitMs = 60;
constexpr int MetrelCountWaitMs = 100;
// The Kyoritsu at the program's own waits: QD 500, QN 2000, QM 500 ms.
const std::array<int, 8> KyoritsuTimeouts = TSettings().MeterTimeouts;

// Keeps the log lines that name a skipped record or a driver's problem.
class SkipLog : public DownloadObserver
{
public:
    void ShowInfoText(const QString&) override { }
    void AddLogLine(const QString& text) override { lines << text; }
    void LockSearchPage() override { }
    void UnlockSearchPage() override { }
    void UpdateProgress(const ProgressView&) override { }
    void ShowFoundMeter(int, int, int) override { }
    void ShowBreakButton() override { }
    void ShowCloseButtons() override { }
    void TransferStored(int) override { }
    QStringList lines;
};

// The run is marked and no counters are set; the bench's exit code tells.
void Fail(benchmark::State& state, const QString& why)
{
    state.SkipWithError(qPrintable(why));
}

struct Floor {
    double ms = 0;
    int commands = 0;
};

// Per command: the longer of its fixed wait and the wire time of it and its reply.
Floor FloorOf(const QList<sim::Event>& events, const std::function<int(const QByteArray&)>& waitOf)
{
    Floor floor;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const sim::Event& e = events.at(i);
        if (!e.incoming)
            continue;
        double replyUs = 0;
        for (qsizetype j = i + 1; j < events.size() && !events.at(j).incoming; ++j)
            replyUs += events.at(j).bytes.size() * events.at(j).line.byteMicroseconds();
        const double commandUs = e.bytes.size() * e.line.byteMicroseconds();
        // The driver's wait starts once the command is written, so the command's own bytes cross within it.
        floor.ms += std::max(waitOf(e.bytes) * 1000.0, commandUs + replyUs) / 1000.0;
        ++floor.commands;
    }
    return floor;
}

void Download(benchmark::State& state, int maker, const QList<sim::Rule>& script, MakerTable makers,
    const std::function<int(const QByteArray&)>& waitOf, int expectedReadings)
{
    SilentPrompt quiet;
    ScopedPrompt scoped(&quiet);
    for (auto _ : state) {
        state.PauseTiming();
        bench::BenchDatabase db(Dialect::File);
        TSettings settings;
        settings.StorePath = db.Path(QStringLiteral("settings.ini"));
        auto module = std::make_unique<TDataProt>(settings);
        db.Connect(*module);
        auto transfers = std::make_unique<TDataTransfers>(*module);
        sim::PtyMeter meter(script);
        QString error;
        if (!meter.start(&error)) {
            Fail(state, error);
            break;
        }
        DownloadSession session(*transfers, settings, makers);
        SkipLog log;
        session.SetObserver(&log);
        QEventLoop loop;
        QObject::connect(&session, &DownloadSession::finished, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        session.Start(
            maker, 0, 1, QStringList { QStringLiteral("(Auto) - wyszukanie portu"), meter.slavePath() });
        loop.exec();
        const double wallMs = double(clock.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        meter.stop();
        const Floor floor = FloorOf(meter.events(), waitOf);
        const auto stored
            = SelectValue(module->Connection(), QStringLiteral("SELECT COUNT(*) FROM transfers_values"));
        if (!stored || stored->toInt() != expectedReadings) {
            Fail(state,
                QStringLiteral("%1 of %2 readings stored; %3")
                    .arg(stored ? stored->toInt() : -1)
                    .arg(expectedReadings)
                    .arg(log.lines.mid(2, 6).join(QStringLiteral(" | "))));
            break;
        }
        state.counters["floor_ms"] = floor.ms;
        state.counters["wall_ms"] = wallMs;
        state.counters["ratio"] = wallMs / floor.ms;
        state.counters["commands"] = floor.commands;
        state.counters["readings"] = stored ? stored->toInt() : 0;
        state.ResumeTiming();
    }
}

void MetrelAt115200(benchmark::State& state)
{
    MakerTable makers = MakerTable::Standard(TSettings().MeterTimeouts);
    makers[MakerIndex::Metrel].create = [](TCommThread&) {
        auto metrel = std::make_unique<TMetrel>();
        metrel->ReadTimeout = MetrelReadWaitMs;
        metrel->CountTimeout = MetrelCountWaitMs;
        return metrel;
    };
    const TMetrel driver;
    auto waitOf = [&driver](const QByteArray& command) {
        if (command.startsWith("MRD"))
            return driver.IdentifyTimeout;
        if (command.startsWith("MNU") || command.startsWith("MNN"))
            return MetrelCountWaitMs;
        if (command.startsWith("MR1;") || command.startsWith("MN1;"))
            return MetrelReadWaitMs;
        return command.startsWith("MEX") ? driver.EndTimeout : 0;
    };
    const auto script = sim::MetrelNewerScript(sim::MetrelNewerIdReply("MI 3125B", "12345678", "12.3"),
        sim::MetrelNewerRecords(MetrelResults), sim::MetrelNewerNodes(MetrelResults), 115200);
    // Every fourth result an automatic RCD test of eight rows.
    Download(state, MakerIndex::Metrel, script, makers, waitOf, MetrelResults / 4 * 11);
}
BENCHMARK(MetrelAt115200)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
VORLIX_COUNTER_BUDGET("MetrelAt115200/iterations:1/real_time", "wall_ms", "floor_ms", 1.2);

void KyoritsuAt9600(benchmark::State& state)
{
    const MakerTable makers = MakerTable::Standard(KyoritsuTimeouts);
    const TKyoritsu driver(KyoritsuTimeouts);
    auto waitOf = [&driver](const QByteArray& frame) {
        const QByteArray command = frame.mid(1, 2);
        return command == "QD" ? driver.Timeouts[0]
            : command == "QN"  ? driver.Timeouts[1]
                               : driver.Timeouts[2];
    };
    const auto script
        = sim::KyoritsuScript("KEW6516BT 1234567", KyoritsuResults, sim::KyoritsuRecords(KyoritsuResults));
    // Every third result the six-row RCD record.
    const int rcd = KyoritsuResults / 3;
    const int rows = rcd * 6 + KyoritsuResults - rcd;
    Download(state, MakerIndex::Kyoritsu, script, makers, waitOf, rows);
}
BENCHMARK(KyoritsuAt9600)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
VORLIX_COUNTER_BUDGET("KyoritsuAt9600/iterations:1/real_time", "wall_ms", "floor_ms", 1.2);

// 10 buildings of 99 rooms each: 1,000 "MAS;" records, each followed by the
// mandated 100 ms; the memory's clearing waits 500 ms.
void MetrelUploadAt115200(benchmark::State& state)
{
    StructItem top;
    StructItem* root = top.AddChild(QStringLiteral("Wyniki pomiarów"), 1, 1000);
    for (int b = 1; b <= 10; ++b) {
        StructItem* building = root->AddChild(QStringLiteral("Budynek %1").arg(b), 100 * b, 1001);
        for (int r = 1; r <= 99; ++r)
            building->AddChild(QStringLiteral("Pomieszczenie %1.%2").arg(b).arg(r), 100 * b + r, 1004);
    }
    MeterStructCommands builder(
        [](int, int, QList<MeterStructCommands::Circuit>*, QString*) { return true; });
    QStringList commands;
    QString error;
    builder.Build(root->Child(0), &commands, &error);
    SilentPrompt yes; // the overwrite question's default is Yes
    const TMetrel driver;
    auto waitOf = [&driver](const QByteArray& command) {
        if (command.startsWith("MRD"))
            return driver.IdentifyTimeout;
        return command.startsWith("MCM") ? int(TMetrel::ClearWaitMs) : TSendThread::CommandWaitMs;
    };
    for (auto _ : state) {
        state.PauseTiming();
        sim::PtyMeter meter(sim::MetrelUploadScript("MI 3102BT", 115200));
        QString startError;
        if (!meter.start(&startError)) {
            Fail(state, startError);
            break;
        }
        TSendThread upload(TCommThread::SystemPorts(), yes);
        upload.PortList = { QStringLiteral("(Auto) - wyszukanie portu"), meter.slavePath() };
        upload.FirstPort = upload.LastPort = 1;
        upload.Commands = commands;
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        upload.Execute();
        const double wallMs = double(clock.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        meter.stop();
        const int received = int(sim::MetrelUploadedCommands(meter.received()).size());
        if (upload.SentCount() != commands.size() || received != commands.size() + 1) {
            Fail(state,
                QStringLiteral("%1 of %2 commands sent, %3 received")
                    .arg(upload.SentCount())
                    .arg(commands.size())
                    .arg(received));
            break;
        }
        const Floor floor = FloorOf(meter.events(), waitOf);
        state.counters["floor_ms"] = floor.ms;
        state.counters["wall_ms"] = wallMs;
        state.counters["ratio"] = wallMs / floor.ms;
        state.counters["commands"] = floor.commands;
        state.counters["records"] = commands.size() - 3;
        state.ResumeTiming();
    }
}
BENCHMARK(MetrelUploadAt115200)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
VORLIX_COUNTER_BUDGET("MetrelUploadAt115200/iterations:1/real_time", "wall_ms", "floor_ms", 1.2);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv);
}
