#pragma once
// Budgets as ratios: a piece of work is judged against a floor measured in the
// same process and run, never against an absolute time (a shared machine's
// times swing five-fold from run to run; the ratio does not).
//
//   BENCHMARK(Open)->...;  BENCHMARK(FloorSelect)->...;
//   VORLIX_BUDGET("Open", "FloorSelect", 1.2);
//   int main(int argc, char** argv) { ...; return vorlix::bench::RunWithBudgets(argc, argv); }
//
// Each benchmark runs its repetitions (3 unless --benchmark_repetitions is
// given); repetition i of the work is divided by repetition i of the floor.
// The ratio's min/median/max is printed with the absolute times and the
// other clock's ratio beside it. A budget holds when the median of its
// ratios is within it: one slow repetition on a shared machine is noise.
// --budget_pool=<file> pools the ratios across runs: each run adds its own
// to the file and is judged on the median of all of them (3 runs x 3
// repetitions, say). A budget judged in instructions prints its time ratio
// as information; bench/instructions.sh --ratio judges it. The run fails
// (exit 1) when a budget is over, or when a benchmark that ran reported an
// error (rows lost, no database, a screen without its data).

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vorlix::bench
{

// Manual: the time the bench gave itself with state.SetIterationTime (the
// benchmark marked UseManualTime()), as ManualTimer does.
enum class Clock { Processor, Wall, Manual };

// InInstructions: processor-bound work so short that its time ratio is
// mostly the machine's noise; the instruction ratio judges it. Information:
// a ratio shown beside a budget that judges the same work another way.
enum class Judged { InTime, InInstructions, Information };

// A benchmark whose work runs in child processes sets this counter to their
// processor time in ms per iteration (benchmark::Counter::kAvgIterations):
// the processor clock takes it in place of the bench process's own.
inline constexpr const char* ChildProcessorMs = "child_cpu_ms";

// work and floor are benchmark names as Google Benchmark prints them ("Open/10000").
bool AddBudget(const std::string& work, const std::string& floor, double limit,
    Clock clock = Clock::Processor, Judged judged = Judged::InTime);

// A floor of several runs of the same process, each weighted:
//   Floor("BareInsert").Plus("ChildRead", 1.0 / 3) with limit 3: within three
//     times the INSERT loop plus the reader child's own read once;
//   Floor("Open/rows:10000", 10) for the work at 100,000 rows: its time per
//     row against the time per row at 10,000 (linear growth).
class Floor
{
public:
    explicit Floor(std::string name, double weight = 1) { Plus(std::move(name), weight); }
    Floor& Plus(std::string name, double weight = 1)
    {
        parts.emplace_back(std::move(name), weight);
        return *this;
    }
    std::vector<std::pair<std::string, double>> parts;
};
bool AddBudget(const std::string& work, const Floor& floor, double limit, Clock clock = Clock::Processor,
    Judged judged = Judged::InTime);

// A floor the bench works out from the run itself rather than runs (the
// wire time of the bytes a download exchanged): two counters of one
// benchmark, the work's and the floor's, per repetition.
bool AddCounterBudget(
    const std::string& bench, const std::string& work, const std::string& floor, double limit);

// An absolute bound where no floor is the same work (the memory with a
// protocol open): a counter of the benchmark under limit, printed as such.
bool AddCeiling(const std::string& bench, const std::string& counter, double limit, const std::string& unit);

// Processor time of this process and of its ended children (the reader
// child), in seconds.
double ProcessorSecondsWithChildren();

// Times the rest of one iteration's scope by hand, for a benchmark marked
// UseManualTime() and judged on Clock::Manual: on the processor clock of this
// process and its ended children (the work of a reader child counts, which
// Google Benchmark's processor clock leaves out), plus what `more` adds (the
// server processes' share, BenchDatabase::ServerClock). Make it after the
// iteration's setup.
class ManualTimer
{
public:
    explicit ManualTimer(benchmark::State& state, std::function<double()> more = {})
        : m_state(state)
        , m_more(std::move(more))
        , m_start(now())
    {
    }
    ~ManualTimer() { m_state.SetIterationTime(now() - m_start); }
    ManualTimer(const ManualTimer&) = delete;
    ManualTimer& operator=(const ManualTimer&) = delete;

private:
    double now() const { return ProcessorSecondsWithChildren() + (m_more ? m_more() : 0.0); }

    benchmark::State& m_state;
    std::function<double()> m_more;
    double m_start;
};

struct RunOptions {
    int repetitions = 3; // unless --benchmark_repetitions is given
    // Each repetition a pass over the budgets' benchmarks, a budget's work
    // and floor side by side, by turns the one first, through the machine's
    // changing load; without a filter the other benchmarks follow in each pass.
    bool interleaved = false;
};

int RunWithBudgets(int argc, char** argv, RunOptions options = {});

} // namespace vorlix::bench

#define VORLIX_BUDGET_CONCAT2(a, b) a##b
#define VORLIX_BUDGET_CONCAT(a, b) VORLIX_BUDGET_CONCAT2(a, b)
#define VORLIX_BUDGET(...)                                                                                   \
    static const bool VORLIX_BUDGET_CONCAT(vorlixBudget, __LINE__) = ::vorlix::bench::AddBudget(__VA_ARGS__)
#define VORLIX_COUNTER_BUDGET(...)                                                                           \
    static const bool VORLIX_BUDGET_CONCAT(vorlixBudget, __LINE__)                                           \
        = ::vorlix::bench::AddCounterBudget(__VA_ARGS__)
