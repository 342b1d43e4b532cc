#pragma once
// The per-dialect fixture of a database benchmark: made on first use, kept
// for the run; a run whose database cannot be had is marked skipped.

#include "benchdatabase.h"
#include "database/database.h"
#include "shell/settings.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vorlix::bench
{

// Fixture has `db` (a BenchDatabase) and `module` (null when not connected)
// and is made from a Dialect.
template <class Fixture> std::map<long long, std::unique_ptr<Fixture>>& Fixtures()
{
    static std::map<long long, std::unique_ptr<Fixture>> made;
    return made;
}

// The fixture, or null with the run marked when it has no database.
template <class Fixture> Fixture* Usable(benchmark::State& state, Fixture& f)
{
    if (!f.db.Failure().isEmpty() || !f.module) {
        state.SkipWithError(f.db.Failure().isEmpty() ? "not connected" : qPrintable(f.db.Failure()));
        return nullptr;
    }
    return &f;
}

template <class Fixture> Fixture* FixtureOf(benchmark::State& state)
{
    auto& f = Fixtures<Fixture>()[state.range(0)];
    if (!f)
        f = std::make_unique<Fixture>(DialectOfArg(state.range(0)));
    return Usable(state, *f);
}

// The same for a fixture made from a Dialect and a row count, the run's
// second argument: one fixture per dialect and size.
template <class Fixture> Fixture* SizedFixtureOf(benchmark::State& state)
{
    const int rows = int(state.range(1));
    auto& f = Fixtures<Fixture>()[state.range(0) + 2 * state.range(1)];
    if (!f)
        f = std::make_unique<Fixture>(DialectOfArg(state.range(0)), rows);
    return Usable(state, *f);
}

// The same for a bench of one fixture, made without arguments.
template <class Fixture> Fixture* SoleFixture(benchmark::State& state)
{
    auto& f = Fixtures<Fixture>()[0];
    if (!f)
        f = std::make_unique<Fixture>();
    return Usable(state, *f);
}

// A protocol of `rows` SWZ result rows (SeedSwzProtocol) and the database
// module connected to it as the program connects; no module when either
// failed.
struct SwzProtocolFixture {
    BenchDatabase db;
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    int protId = -1;
    int rows = 0;

    SwzProtocolFixture(Dialect dialect = Dialect::File, int rowCount = 10000)
        : db(dialect)
        , rows(rowCount)
    {
        if (!db.Failure().isEmpty())
            return;
        QString error;
        protId = SeedSwzProtocol(db.Open(QStringLiteral("seed")), rows, &error);
        if (protId < 0) {
            qWarning("seed: %s", qPrintable(error));
            return;
        }
        settings.StorePath = db.Path(QStringLiteral("settings.ini"));
        module = std::make_unique<TDataProt>(settings);
        if (!db.Connect(*module))
            module.reset();
    }
};

// A benchmark on both dialects (argument "server"), timed by hand with
// budget.h's ManualTimer: BENCHMARK(f)->Apply(bench::OnBothDialects).
inline void OnBothDialects(benchmark::internal::Benchmark* b)
{
    b->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
}

// The row counts of a sized bench: "--rows=10000,100000" taken out of the
// command line (default 10,000). Per-row times of the sizes side by side
// show whether a path stays linear.
inline std::vector<int64_t> TakeRowSizes(int& argc, char** argv)
{
    std::vector<int64_t> sizes;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (i > 0 && arg.startsWith("--rows=")) {
            for (const QByteArray& n : arg.mid(7).split(','))
                if (n.toLongLong() > 0)
                    sizes.push_back(n.toLongLong());
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    if (sizes.empty())
        sizes.push_back(10000);
    return sizes;
}

// Time per row of a run over rows rows (seconds; printed as "3.2u").
inline benchmark::Counter PerRow(long long rows)
{
    return benchmark::Counter(
        double(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// An empty database of the run's dialect; null (the run marked) when there is none.
inline std::unique_ptr<BenchDatabase> FreshDatabase(benchmark::State& state)
{
    auto db = std::make_unique<BenchDatabase>(DialectOfArg(state.range(0)));
    if (db->Failure().isEmpty())
        return db;
    state.SkipWithError(qPrintable(db->Failure()));
    return nullptr;
}

// The floor the dataset and protocol opens are measured against: the rows of
// sql read forward-only, every value copied out; the count read.
inline size_t BareSelect(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(sql);
    const int columns = q.record().count();
    std::vector<QVariantList> read;
    while (q.next()) {
        QVariantList values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values << q.value(i);
        read.push_back(std::move(values));
    }
    benchmark::DoNotOptimize(read);
    return read.size();
}

// BareSelect as a benchmark's runs; a run that does not get `rows` rows is marked.
inline void BareSelectRuns(benchmark::State& state, const QSqlDatabase& db, const QString& sql, size_t rows)
{
    for (auto _ : state)
        if (BareSelect(db, sql) != rows)
            state.SkipWithError("wrong row count");
}

// The same, each run timed by a Timer(state, clock): budget.h's ManualTimer
// with the server's share, the benchmark marked UseManualTime().
template <class Timer, class TimerClock>
void BareSelectRuns(
    benchmark::State& state, const QSqlDatabase& db, const QString& sql, size_t rows, const TimerClock& clock)
{
    for (auto _ : state) {
        Timer timer(state, clock);
        if (BareSelect(db, sql) != rows)
            state.SkipWithError("wrong row count");
    }
}

} // namespace vorlix::bench
