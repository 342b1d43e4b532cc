#include "budget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <vector>

namespace vorlix::bench
{

namespace
{

struct Budget {
    std::string work;
    std::string floor;
    double limit;
    Clock clock;
};

std::vector<Budget>& budgets()
{
    static std::vector<Budget> all;
    return all;
}

struct Times {
    std::vector<double> wall; // ms per iteration, one per repetition
    std::vector<double> processor;
};

// Google Benchmark's console output, and every repetition's time kept by name.
class Recorder : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, Times> times;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Times& t = times[run.benchmark_name()];
            t.wall.push_back(run.GetAdjustedRealTime() * toMs);
            const auto child = run.counters.find(ChildProcessorMs);
            t.processor.push_back(
                child != run.counters.end() ? double(child->second) : run.GetAdjustedCPUTime() * toMs);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// A name as a regular expression that matches it alone.
std::string escaped(const std::string& name)
{
    std::string out;
    for (const char c : name) {
        if (std::strchr("\\^$.|?*+()[]{}", c))
            out += '\\';
        out += c;
    }
    return out;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

bool AddBudget(const std::string& work, const std::string& floor, double limit, Clock clock)
{
    budgets().push_back({ work, floor, limit, clock });
    return true;
}

int RunWithBudgets(int argc, char** argv, RunOptions options)
{
    // Interleaved: every benchmark once per pass, the passes one after the
    // other, so that a pair's repetition i ran side by side.
    int passes = 1;
    int repetitions = options.repetitions;
    std::vector<char*> args { argv[0] };
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_repetitions=", 24) == 0) {
            repetitions = std::atoi(argv[i] + 24);
            continue;
        }
        args.push_back(argv[i]);
    }
    if (options.interleaved)
        std::swap(passes, repetitions);
    std::string repeat = "--benchmark_repetitions=" + std::to_string(std::max(repetitions, 1));
    args.insert(args.begin() + 1, repeat.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    Recorder recorder;
    if (!options.interleaved) {
        benchmark::RunSpecifiedBenchmarks(&recorder);
    } else {
        // Each pass runs every pair the filter names, work and floor side by
        // side, each pass the other one first: a drift of the machine's load
        // weighs on both alike.
        // Without a filter the benchmarks of no budget run in each pass too.
        const std::string filter = benchmark::GetBenchmarkFilter();
        const std::regex wanted(filter);
        std::string others = "-^(";
        for (const Budget& b : budgets())
            others += escaped(b.work) + "|" + escaped(b.floor) + "|";
        others.back() = ')';
        others += "$";
        for (int pass = 0; pass < passes; ++pass) {
            for (const Budget& b : budgets())
                for (const std::string* name :
                    pass % 2 == 0 ? std::array { &b.work, &b.floor } : std::array { &b.floor, &b.work })
                    if (std::regex_search(*name, wanted))
                        benchmark::RunSpecifiedBenchmarks(&recorder, "^" + escaped(*name) + "$");
            if ((filter.empty() || filter == "." || filter == "all") && !budgets().empty())
                benchmark::RunSpecifiedBenchmarks(&recorder, others);
        }
    }
    benchmark::Shutdown();

    bool failed = false;
    std::printf("\nBudgets (work / floor, same run; min / median / max over the repetitions):\n");
    for (const Budget& b : budgets()) {
        const auto work = recorder.times.find(b.work);
        const auto floor = recorder.times.find(b.floor);
        if (work == recorder.times.end() || floor == recorder.times.end()) {
            // A filtered-out pair is not judged; a pair that ran but lost a side is a failure.
            if (work != recorder.times.end() || floor != recorder.times.end()) {
                std::printf("  %s / %s: one side did not run - FAILED\n", b.work.c_str(), b.floor.c_str());
                failed = true;
            }
            continue;
        }
        const bool wall = b.clock == Clock::Wall;
        const auto ratiosOf = [](const std::vector<double>& w, const std::vector<double>& f) {
            std::vector<double> ratios;
            for (size_t i = 0; i < std::min(w.size(), f.size()); ++i)
                ratios.push_back(f[i] > 0 ? w[i] / f[i] : 1e9);
            return ratios;
        };
        const std::vector<double>& w = wall ? work->second.wall : work->second.processor;
        const std::vector<double>& f = wall ? floor->second.wall : floor->second.processor;
        const std::vector<double> ratios = ratiosOf(w, f);
        if (ratios.empty())
            continue;
        const double worst = *std::max_element(ratios.begin(), ratios.end());
        const bool over = worst > b.limit;
        failed = failed || over;
        std::printf("  %s / %s (%s): %.2f / %.2f / %.2f, budget %.2f%s; work %.3g ms, floor %.3g ms (median)\n",
            b.work.c_str(), b.floor.c_str(), wall ? "wall" : "processor",
            *std::min_element(ratios.begin(), ratios.end()), median(ratios), worst, b.limit,
            over ? " - OVER" : "", median(w), median(f));
        // The other clock beside it, as information.
        const std::vector<double>& ow = wall ? work->second.processor : work->second.wall;
        const std::vector<double>& of = wall ? floor->second.processor : floor->second.wall;
        const std::vector<double> other = ratiosOf(ow, of);
        std::printf("    %s: %.2f / %.2f / %.2f; work %.3g ms, floor %.3g ms (median)\n",
            wall ? "processor" : "wall", *std::min_element(other.begin(), other.end()), median(other),
            *std::max_element(other.begin(), other.end()), median(ow), median(of));
    }
    return failed ? 1 : 0;
}

} // namespace vorlix::bench
