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
// The ratio's min/median/max is printed with the absolute times and the other
// clock's ratio beside it; the run fails (exit 1) when a ratio of the budget's
// clock is over its budget in any repetition.

#include <string>

namespace vorlix::bench
{

enum class Clock { Processor, Wall };

// A benchmark whose work runs in child processes sets this counter to their
// processor time in ms per iteration (benchmark::Counter::kAvgIterations):
// the processor clock takes it in place of the bench process's own.
inline constexpr const char* ChildProcessorMs = "child_cpu_ms";

// work and floor are benchmark names as Google Benchmark prints them ("Open/10000").
bool AddBudget(
    const std::string& work, const std::string& floor, double limit, Clock clock = Clock::Processor);

struct RunOptions {
    int repetitions = 3; // unless --benchmark_repetitions is given
    // Each repetition a pass over the budgets' pairs, work and floor side by
    // side, by turns the one first, through the machine's changing load;
    // without a filter the other benchmarks follow in each pass.
    bool interleaved = false;
};

int RunWithBudgets(int argc, char** argv, RunOptions options = {});

} // namespace vorlix::bench

#define VORLIX_BUDGET_CONCAT2(a, b) a##b
#define VORLIX_BUDGET_CONCAT(a, b) VORLIX_BUDGET_CONCAT2(a, b)
#define VORLIX_BUDGET(...)                                                                                   \
    static const bool VORLIX_BUDGET_CONCAT(vorlixBudget, __LINE__) = ::vorlix::bench::AddBudget(__VA_ARGS__)
