// The start to the protocol list on a file of 20,000 protocols: the program
// itself (its main window under the offscreen platform and its whole start:
// process, settings, database check and open, the list opened, shown and
// painted) against a bare Qt program showing the same rows of the same file
// (QSqlQueryModel in a QTableView). Both are child processes timed the same
// way, from their spawn to their end at the grid's first paint (each ends
// itself there, see src/app/firstpaintexit.h), in interleaved runs of five
// starts each (the bare program's own time varies by a third from start to
// start).

#include "benchdatabase.h"
#include "budget.h"
#include "database/database.h"
#include "firstpaintexit.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <memory>

extern char** environ;

using namespace vorlix;

namespace
{

constexpr int Protocols = 20000;

struct Fixture {
    bench::BenchDatabase db { Dialect::File };
    QTemporaryDir home;
    QString file;
    QString listSql;
    QString failure;

    Fixture()
    {
        file = db.Path(QStringLiteral("bench.mdb"));
        if (!db.Failure().isEmpty() || !home.isValid()) {
            failure = db.Failure().isEmpty() ? QStringLiteral("no home folder") : db.Failure();
            return;
        }
        if (!bench::SeedProtocolList(db.Open(QStringLiteral("seed")), Protocols)) {
            failure = QStringLiteral("seed failed");
            return;
        }
        // Once through the module: the file reaches the current version before
        // the runs, and the list's query is the program's own.
        TSettings settings;
        settings.StorePath = home.filePath(QStringLiteral("settings.ini"));
        TDataProt module(settings);
        if (!db.Connect(module)) {
            failure = QStringLiteral("not connected");
            return;
        }
        module.RefreshProtocolList({}, false, false, true);
        listSql = module.protlist_sql->Sql();
        QDir(home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(
            home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

struct ChildRun {
    bool ok = false;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int rows = -1;
};

// Spawns program with arguments in a home of its own and waits for its end.
ChildRun runChild(const QString& program, const QStringList& arguments, const Fixture& f)
{
    const QString out = f.home.filePath(QStringLiteral("child.out"));
    std::vector<QByteArray> args { QFile::encodeName(program) };
    for (const QString& a : arguments)
        args.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray home = QFile::encodeName(f.home.path());
    std::vector<QByteArray> env { "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
        "XDG_DATA_HOME=" + home + "/.local/share", "XDG_CACHE_HOME=" + home + "/.cache",
        "XDG_RUNTIME_DIR=" + home + "/run", "QT_QPA_PLATFORM=offscreen",
        QByteArray(FirstPaintExit::Variable) + "=1" };
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        const QByteArray name = entry.left(entry.indexOf('=') + 1);
        bool replaced = false;
        for (const QByteArray& mine : env)
            replaced = replaced || mine.startsWith(name);
        if (!replaced && !name.startsWith("QT_"))
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray outName = QFile::encodeName(out);
    posix_spawn_file_actions_addopen(&actions, 1, outName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ChildRun run;
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    QFile printed(out);
    if (printed.open(QIODevice::ReadOnly)) {
        const QByteArray text = printed.readAll();
        const qsizetype at = text.lastIndexOf("rows ");
        if (at >= 0)
            run.rows = text.mid(at + 5).trimmed().toInt();
    }
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void timeChild(benchmark::State& state, const QString& program, const QStringList& arguments, int minRows,
    const std::function<void()>& before = {})
{
    const Fixture& f = fixture();
    if (!f.failure.isEmpty()) {
        state.SkipWithError(qPrintable(f.failure));
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        if (before)
            before();
        const ChildRun run = runChild(program, arguments, f);
        if (!run.ok || run.rows < minRows) {
            state.SkipWithError(
                qPrintable(QStringLiteral("%1 ended without its list (%2 rows)").arg(program).arg(run.rows)));
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        cpu += run.cpuSeconds;
    }
    state.counters[bench::ChildProcessorMs]
        = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

// What a start finds after the program last ended as it does when closed:
// the run ended by FirstPaintExit left its lock and its session behind.
void asAfterAClose(Fixture& f)
{
    QFile::remove(f.home.filePath(QStringLiteral("run/vorlix-run.lock")));
    QSqlQuery(f.db.Open(QStringLiteral("seed"))).exec(QStringLiteral("DELETE FROM login_session"));
}

void Start(benchmark::State& state)
{
    Fixture& f = fixture();
    timeChild(state, QStringLiteral(VORLIX_PROGRAM), { f.file }, Protocols, [&f] { asAfterAClose(f); });
}
BENCHMARK(Start)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void StartFloor(benchmark::State& state)
{
    const Fixture& f = fixture();
    timeChild(state, QStringLiteral(VORLIX_START_FLOOR), { f.file, f.listSql }, Protocols);
}
BENCHMARK(StartFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

VORLIX_BUDGET(
    "Start/iterations:5/manual_time", "StartFloor/iterations:5/manual_time", 1.5, bench::Clock::Wall);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::RunWithBudgets(argc, argv, { 5, true });
}
