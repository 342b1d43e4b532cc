/*
 * Runs the registered benchmarks and judges their cost against floors measured in the same run.
 * Registrations collect in function-local lists; RunWithBudgets then takes out its own options and
 * runs the benchmarks through a Recorder, which keeps the figures of each repetition under the
 * benchmark's name. Afterwards judgeBudgets and judgeCounters turn those figures into ratios, and
 * judge prints and decides each check. The pool file must be read before judging and written after
 * it. A missed limit, a missing benchmark or a benchmark error makes the exit code 1.
 */
#include "budget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace vorlix::bench
{

namespace
{

    // The names must equal the reported benchmark names in full, suffixes such as
    // "/min_time:3.000" included, because they are looked up exactly.
    struct Budget {
        std::string work;
        Floor floor;
        double limit;
        Clock clock;
        Judged judged;
    };

    std::vector<Budget>& budgets()
    {
        // Built at the first call, so a registration made during static initialisation finds the
        // list ready whatever the order of the source files.
        static std::vector<Budget> all;
        return all;
    }

    // A budget on two counters of one benchmark, or (floor empty) a ceiling on one.
    struct CounterCheck {
        // An empty floor makes judgeCounters treat the entry as a ceiling; the unit is printed for
        // ceilings only.
        std::string bench;
        std::string work;
        std::string floor;
        double limit;
        std::string unit;
    };

    std::vector<CounterCheck>& counterChecks()
    {
        static std::vector<CounterCheck> all;
        return all;
    }

    // Entry i of wall and entry i of processor belong to the same repetition. The judging relies
    // on this when it pairs work and floor by index.
    struct Times {
        std::vector<double> wall; // ms per iteration, one per repetition
        std::vector<double> processor;
        std::map<std::string, std::vector<double>> counters;

        const std::vector<double>& of(Clock clock) const
        {
            // With UseManualTime the real time Google Benchmark reports is the manual one.
            return clock == Clock::Processor ? processor : wall;
        }
    };

    // Google Benchmark's console output, and every repetition's time kept by name.
    class Recorder : public benchmark::ConsoleReporter
    {
    public:
        // In colour on a terminal only, so that a saved run reads as text.
        Recorder()
            : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular)
        {
        }

        // Filled over all calls of a run: in an interleaved run each pass adds its repetitions to
        // the same entry.
        std::map<std::string, Times> times;
        std::vector<std::string> errors;

        void ReportRuns(const std::vector<Run>& runs) override
        {
            for (const Run& run : runs) {
                // A run with an error has no usable time. It is kept out of the figures, and its
                // message fails the whole run at the end.
                if (run.error_occurred) {
                    errors.push_back(run.benchmark_name() + ": " + run.error_message);
                    continue;
                }
                // Skips the mean, median and deviation rows that Google Benchmark adds after
                // repetitions, which would otherwise count as further repetitions.
                if (run.run_type != Run::RT_Iteration)
                    continue;
                // The multiplier is the number of units in a second, and the adjusted times are in
                // that unit. For microseconds this is 1e3 / 1e6 = 0.001, so 2500 us become 2.5 ms.
                const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
                Times& t = times[run.benchmark_name()];
                t.wall.push_back(run.GetAdjustedRealTime() * toMs);
                // A benchmark that sets this counter supplies its own processor time in
                // milliseconds; it replaces the measured one and is not scaled.
                const auto child = run.counters.find(ChildProcessorMs);
                t.processor.push_back(
                    child != run.counters.end() ? double(child->second) : run.GetAdjustedCPUTime() * toMs);
                for (const auto& [name, counter] : run.counters)
                    t.counters[name].push_back(counter.value);
            }
            // The base class still has to print the table, error rows included.
            ConsoleReporter::ReportRuns(runs);
        }
    };

    // A name as a regular expression that matches it alone.
    std::string escaped(const std::string& name)
    {
        // Puts a backslash before each special character: "Open(2)" becomes "Open\(2\)". The
        // slashes and colons in benchmark names need none.
        std::string out;
        for (const char c : name) {
            if (std::strchr("\\^$.|?*+()[]{}", c))
                out += '\\';
            out += c;
        }
        return out;
    }

    // Takes a copy because it sorts. The list must not be empty. With an even count it averages
    // the two middle values: 1, 2, 3, 10 give 2.5.
    double median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    const char* clockName(Clock clock)
    {
        return clock == Clock::Wall ? "wall" : clock == Clock::Manual ? "manual" : "processor";
    }

    // A part A of weight 1 and a part B of weight 2 give "(A + 2 x B)". The text becomes part of
    // the key in the pool file, so a changed wording no longer finds the ratios stored earlier.
    std::string floorName(const Floor& floor)
    {
        std::string name;
        for (const auto& [part, weight] : floor.parts) {
            if (!name.empty())
                name += " + ";
            if (weight != 1) {
                char factor[32];
                std::snprintf(factor, sizeof factor, "%.4g x ", weight);
                name += factor;
            }
            name += part;
        }
        return floor.parts.size() > 1 ? "(" + name + ")" : name;
    }

    std::string loadAverage()
    {
        double load[3] = {};
        // getloadavg returns how many averages it could fill in, which may be fewer than asked
        // for.
        if (getloadavg(load, 3) != 3)
            return "unknown";
        char text[64];
        std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
        return text;
    }

    // The ratios of earlier runs by budget (--budget_pool), and this run's to add.
    struct Pool {
        // Empty without --budget_pool; read and write then do nothing and judge adds nothing.
        std::string path;
        std::map<std::string, std::vector<double>> earlier;
        std::vector<std::pair<std::string, double>> added;

        void read()
        {
            if (path.empty())
                return;
            // A file that does not open is passed over, so the first run with a new path starts
            // with an empty pool.
            if (FILE* in = std::fopen(path.c_str(), "r")) {
                char line[1024];
                while (std::fgets(line, sizeof line, in)) {
                    // Each line is the check's text, a tab and the ratio. Splitting at the last
                    // tab keeps the text whole, and a line without a tab is skipped.
                    char* tab = std::strrchr(line, '\t');
                    if (!tab)
                        continue;
                    *tab = '\0';
                    earlier[line].push_back(std::atof(tab + 1));
                }
                std::fclose(in);
            }
        }
        void write() const
        {
            if (path.empty())
                return;
            // Opened for appending: the ratios of earlier runs stay and only this run's are added.
            if (FILE* out = std::fopen(path.c_str(), "a")) {
                for (const auto& [what, ratio] : added)
                    std::fprintf(out, "%s\t%.6g\n", what.c_str(), ratio);
                std::fclose(out);
            }
        }
    };

    Pool& pool()
    {
        static Pool p;
        return p;
    }

    // How a check is judged: the median of its ratios (pooled across runs), or
    // (a ceiling) its worst, or not at all (information beside an instruction count).
    enum class Rule { Median, Worst, InInstructions, Information };

    // Prints the ratios' min / median / max of this run (and of the pool); true
    // when the check is over its limit.
    bool judge(const std::string& what, const std::vector<double>& ratios, double limit,
        const std::string& beside, Rule rule = Rule::Median)
    {
        // The ratios must not be empty, since the minimum, maximum and median below all need a
        // value. The copy grows by the pooled ratios while the original keeps this run's alone for
        // printing.
        std::vector<double> all = ratios;
        Pool& p = pool();
        // Ceilings stay out of the pool and are judged on this run only. Checks that serve as
        // information are pooled as well, although they cannot fail.
        if (rule != Rule::Worst && !p.path.empty()) {
            const auto earlier = p.earlier.find(what);
            if (earlier != p.earlier.end())
                all.insert(all.end(), earlier->second.begin(), earlier->second.end());
            for (const double r : ratios)
                p.added.emplace_back(what, r);
        }
        const double worst = *std::max_element(all.begin(), all.end());
        // A value equal to the limit still passes. Ratios of 1.40, 1.45 and 1.60 pass a limit of
        // 1.5 by their median 1.45, while a ceiling of 1.5 would fail on the 1.60. The two
        // information rules give false here.
        const bool over = rule == Rule::Worst ? worst > limit : rule == Rule::Median && median(all) > limit;
        // These three figures are this run's alone, whereas the verdict may rest on the pooled
        // ones, printed further on.
        std::printf("  %s: %.2f / %.2f / %.2f", what.c_str(), *std::min_element(ratios.begin(), ratios.end()),
            median(ratios), *std::max_element(ratios.begin(), ratios.end()));
        if (rule == Rule::Information)
            std::printf(", information (no budget of its own)");
        else
            std::printf(", budget %.2f%s", limit,
                rule == Rule::Worst                ? " (on the worst)"
                    : rule == Rule::InInstructions ? " (information)"
                                                   : "");
        if (all.size() > ratios.size())
            std::printf("; pooled over %zu: %.2f / %.2f / %.2f", all.size(),
                *std::min_element(all.begin(), all.end()), median(all), worst);
        std::printf("%s; %s\n", over ? " - OVER" : "", beside.c_str());
        if (rule == Rule::InInstructions)
            std::printf("    judged in instructions: bench/instructions.sh --ratio %.2f\n", limit);
        return over;
    }

    // The ratios of a budget's other clock (processor for wall, wall for
    // processor), printed beneath as information.
    void printOtherClock(const Budget& b, const Times& work, const std::vector<const Times*>& parts, size_t n)
    {
        // The figures have no part in the verdict. The caller leaves out manual budgets, whose
        // times sit in the same list as the wall times.
        const Clock other = b.clock == Clock::Wall ? Clock::Processor : Clock::Wall;
        const std::vector<double>& w = work.of(other);
        std::vector<double> floors(n, 0.0);
        for (size_t k = 0; k < parts.size(); ++k)
            for (size_t i = 0; i < n && i < parts[k]->of(other).size(); ++i)
                floors[i] += b.floor.parts[k].second * parts[k]->of(other)[i];
        std::vector<double> ratios;
        // Uses the same 1e9 for a zero floor as judgeBudgets, so that there is no division by
        // zero.
        for (size_t i = 0; i < std::min(n, w.size()); ++i)
            ratios.push_back(floors[i] > 0 ? w[i] / floors[i] : 1e9);
        if (ratios.empty())
            return;
        std::printf("    %s: %.2f / %.2f / %.2f; work %.3g ms, floor %.3g ms (median)\n", clockName(other),
            *std::min_element(ratios.begin(), ratios.end()), median(ratios),
            *std::max_element(ratios.begin(), ratios.end()), median(w), median(floors));
    }

    // The budgets of work against floors; true when one failed. Unfiltered, a
    // budget whose benchmarks did not run names none.
    bool judgeBudgets(const Recorder& recorder, bool filtered)
    {
        bool failed = false;
        for (const Budget& b : budgets()) {
            const auto work = recorder.times.find(b.work);
            std::vector<const Times*> parts;
            for (const auto& part : b.floor.parts) {
                const auto found = recorder.times.find(part.first);
                // A missing part is kept as a null pointer, so that index k here still matches the
                // weight at index k in the floor's parts.
                parts.push_back(found == recorder.times.end() ? nullptr : &found->second);
            }
            const bool workRan = work != recorder.times.end();
            const bool floorRan = std::all_of(parts.begin(), parts.end(), [](const Times* t) { return t; });
            const bool anyFloorRan
                = std::any_of(parts.begin(), parts.end(), [](const Times* t) { return t; });
            // Serves both as the printed label and as the key of the check in the pool file.
            const std::string what = b.work + " / " + floorName(b.floor) + " (" + clockName(b.clock) + ")";
            if (!workRan || !floorRan) {
                // A filtered-out pair is not judged; a pair that ran but lost a side is a failure.
                if (workRan || anyFloorRan || !filtered) {
                    std::printf("  %s: %s - FAILED\n", what.c_str(),
                        workRan || anyFloorRan ? "one side did not run" : "no such benchmarks");
                    failed = true;
                }
                continue;
            }
            const std::vector<double>& w = work->second.of(b.clock);
            // The floor is added up per repetition, each part times its weight. Parts of 10 ms and
            // 5 ms with weights 1 and 2 make 20 ms, and work of 26 ms gives a ratio of 1.3.
            std::vector<double> floors(w.size(), 0.0);
            size_t n = w.size();
            for (size_t k = 0; k < parts.size(); ++k) {
                const std::vector<double>& f = parts[k]->of(b.clock);
                // Only repetitions that the work and all floor parts have can be compared, so the
                // shortest list sets the count.
                n = std::min(n, f.size());
                for (size_t i = 0; i < std::min(f.size(), floors.size()); ++i)
                    floors[i] += b.floor.parts[k].second * f[i];
            }
            // Entries past n may lack some of the parts; cutting them off keeps them out of the
            // median printed below.
            floors.resize(n);
            std::vector<double> ratios;
            // A floor of zero gives a ratio of 1e9, far over a usual limit, instead of a division
            // by zero.
            for (size_t i = 0; i < n; ++i)
                ratios.push_back(floors[i] > 0 ? w[i] / floors[i] : 1e9);
            if (ratios.empty())
                continue;
            char beside[96];
            std::snprintf(
                beside, sizeof beside, "work %.3g ms, floor %.3g ms (median)", median(w), median(floors));
            // judge stands before the || so that it runs, prints and adds to the pool even when an
            // earlier budget has failed.
            failed = judge(what, ratios, b.limit, beside,
                         b.judged == Judged::InInstructions    ? Rule::InInstructions
                             : b.judged == Judged::Information ? Rule::Information
                                                               : Rule::Median)
                || failed;
            if (b.clock != Clock::Manual)
                printOtherClock(b, work->second, parts, n);
        }
        return failed;
    }

    // The budgets and ceilings on counters; true when one failed (as judgeBudgets).
    bool judgeCounters(const Recorder& recorder, bool filtered)
    {
        bool failed = false;
        for (const CounterCheck& c : counterChecks()) {
            const auto bench = recorder.times.find(c.bench);
            // A filter may well have left the benchmark out, so its absence counts as a failure
            // only in an unfiltered run.
            if (bench == recorder.times.end()) {
                if (!filtered) {
                    std::printf("  %s: no such benchmark - FAILED\n", c.bench.c_str());
                    failed = true;
                }
                continue;
            }
            const auto& counters = bench->second.counters;
            const auto work = counters.find(c.work);
            // For a ceiling this stays at end(), so the test below asks for a floor counter only
            // where one was named.
            const auto floor = c.floor.empty() ? counters.end() : counters.find(c.floor);
            if (work == counters.end() || (!c.floor.empty() && floor == counters.end())) {
                std::printf("  %s: counter missing - FAILED\n", c.bench.c_str());
                failed = true;
                continue;
            }
            if (c.floor.empty()) {
                const std::string what = c.bench + " " + c.work + " (absolute, " + c.unit + ")";
                // A ceiling compares the counter's own values with the limit, not ratios, and one
                // repetition over it is enough to fail.
                failed = judge(what, work->second, c.limit, "no floor: an absolute bound", Rule::Worst)
                    || failed;
                continue;
            }
            std::vector<double> ratios;
            // Pairs the two counters by repetition, as far as both have values.
            for (size_t i = 0; i < std::min(work->second.size(), floor->second.size()); ++i)
                ratios.push_back(floor->second[i] > 0 ? work->second[i] / floor->second[i] : 1e9);
            char beside[96];
            std::snprintf(beside, sizeof beside, "%s %.4g, %s %.4g (median)", c.work.c_str(),
                median(work->second), c.floor.c_str(), median(floor->second));
            failed = judge(c.bench + " " + c.work + " / " + c.floor, ratios, c.limit, beside) || failed;
        }
        return failed;
    }

    // One pass of an interleaved run: each budget's benchmarks the filter names
    // side by side, the floor first in every other pass, so that a drift of the
    // machine's load weighs on both alike; each benchmark once. Without a filter
    // the benchmarks of no budget follow.
    void runPass(Recorder& recorder, int pass)
    {
        // Reads the filter as Google Benchmark does: empty, "." or "all" selects everything, and a
        // leading minus selects what does not match the rest.
        const std::string filter = benchmark::GetBenchmarkFilter();
        const bool all = filter.empty() || filter == "." || filter == "all";
        const bool negative = !filter.empty() && filter.front() == '-';
        const std::regex wanted(all ? std::string(".") : negative ? filter.substr(1) : filter);
        // Shared by all budgets of the pass: a floor that two budgets use runs once and serves
        // both.
        std::set<std::string> ran;
        std::string others = "-^(";
        for (const Budget& b : budgets()) {
            std::vector<std::string> names { b.work };
            for (const auto& part : b.floor.parts)
                names.push_back(part.first);
            if (pass % 2 == 1)
                std::reverse(names.begin(), names.end());
            for (const std::string& name : names) {
                if (!ran.insert(name).second)
                    continue;
                // Gathers the budgets' benchmarks into one exclusion. Names A and B end as
                // "-^(A|B)$", which selects everything else.
                others += escaped(name) + "|";
                // With an ordinary filter the name has to match, with a negative one it must not;
                // comparing with negative covers both. The anchors keep a longer name that
                // contains this one from running too.
                if (all || std::regex_search(name, wanted) != negative)
                    benchmark::RunSpecifiedBenchmarks(&recorder, "^" + escaped(name) + "$");
            }
        }
        // Turns the last "|" into the closing bracket. This needs at least one budget, which
        // RunWithBudgets checks before it calls this function.
        others.back() = ')';
        if (all)
            benchmark::RunSpecifiedBenchmarks(&recorder, others + "$");
    }

} // namespace

// A floor given as a name becomes a Floor built from it. The registering functions return true so
// that a call can initialise a variable at namespace scope.
bool AddBudget(const std::string& work, const std::string& floor, double limit, Clock clock, Judged judged)
{
    return AddBudget(work, Floor(floor), limit, clock, judged);
}

bool AddBudget(const std::string& work, const Floor& floor, double limit, Clock clock, Judged judged)
{
    budgets().push_back({ work, floor, limit, clock, judged });
    return true;
}

bool AddCounterBudget(
    const std::string& bench, const std::string& work, const std::string& floor, double limit)
{
    counterChecks().push_back({ bench, work, floor, limit, {} });
    return true;
}

// The empty floor is what marks the entry as a ceiling.
bool AddCeiling(const std::string& bench, const std::string& counter, double limit, const std::string& unit)
{
    counterChecks().push_back({ bench, counter, {}, limit, unit });
    return true;
}

// Children count only once they have ended and been waited for. The total runs from the start of
// the process, so a measurement is the difference of two calls.
double ProcessorSecondsWithChildren()
{
    double total = 0;
    for (const int who : { RUSAGE_SELF, RUSAGE_CHILDREN }) {
        rusage u {};
        getrusage(who, &u);
        // User and system time together: 1 s + 2 s and 400000 us + 700000 us make 4.1 seconds.
        total += double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
            + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

int RunWithBudgets(int argc, char** argv, RunOptions options)
{
    // Interleaved: every benchmark once per pass, the passes one after the
    // other, so that a pair's repetition i ran side by side.
    int passes = 1;
    int repetitions = options.repetitions;
    std::vector<char*> args { argv[0] };
    for (int i = 1; i < argc; ++i) {
        // Taken out of the arguments, because in an interleaved run the number means passes and
        // must not reach Google Benchmark as repetitions. The 24 is the length of the option's
        // text up to its value.
        if (std::strncmp(argv[i], "--benchmark_repetitions=", 24) == 0) {
            repetitions = std::atoi(argv[i] + 24);
            continue;
        }
        // An option of this program alone, so it is not passed on either.
        if (std::strncmp(argv[i], "--budget_pool=", 14) == 0) {
            pool().path = argv[i] + 14;
            continue;
        }
        args.push_back(argv[i]);
    }
    // With five repetitions asked for, an interleaved run makes five passes of one repetition
    // each, any other run one pass of five.
    if (options.interleaved)
        std::swap(passes, repetitions);
    // A value that is not a number reads as 0 and is raised to 1 here. The string must live until
    // Initialize has run, since the argument list points into its buffer.
    std::string repeat = "--benchmark_repetitions=" + std::to_string(std::max(repetitions, 1));
    args.insert(args.begin() + 1, repeat.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    const std::string loadBefore = loadAverage();
    Recorder recorder;
    // Without budgets there are no pairs to run side by side, so the passes are plain full runs.
    if (!options.interleaved || budgets().empty()) {
        for (int pass = 0; pass < passes; ++pass)
            benchmark::RunSpecifiedBenchmarks(&recorder);
    } else {
        for (int pass = 0; pass < passes; ++pass)
            runPass(recorder, pass);
    }
    benchmark::Shutdown();

    std::printf(
        "\nLoad average: %s at the start, %s at the end\n", loadBefore.c_str(), loadAverage().c_str());
    std::printf("Budgets (work / floor, same run; min / median / max over the repetitions, judged on the "
                "median%s):\n",
        pool().path.empty() ? "" : " of the pooled runs");
    pool().read();
    const bool filtered = std::any_of(args.begin() + 1, args.end(),
        [](const char* arg) { return std::strncmp(arg, "--benchmark_filter=", 19) == 0; });
    bool failed = judgeBudgets(recorder, filtered);
    // Called before the || for the same reason as judge: the counters are checked and printed even
    // when a budget has already failed.
    failed = judgeCounters(recorder, filtered) || failed;
    // Comes after the judging, which collects the ratios to store; written earlier, the file would
    // gain nothing from this run.
    pool().write();
    for (const std::string& error : recorder.errors)
        std::printf("  %s - FAILED\n", error.c_str());
    // A benchmark that reported an error fails the run even if it belongs to no budget.
    failed = failed || !recorder.errors.empty();
    return failed ? 1 : 0;
}

} // namespace vorlix::bench
