#pragma once
// The per-dialect fixture of a database benchmark: made on first use, kept
// for the run; a run whose database cannot be had is marked skipped.

#include "benchdatabase.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace vorlix::bench
{

// Fixture has `db` (a BenchDatabase) and `module` (null when not connected)
// and is made from a Dialect.
template <class Fixture> std::map<long long, std::unique_ptr<Fixture>>& Fixtures()
{
    static std::map<long long, std::unique_ptr<Fixture>> made;
    return made;
}

template <class Fixture> Fixture* FixtureOf(benchmark::State& state)
{
    auto& f = Fixtures<Fixture>()[state.range(0)];
    if (!f)
        f = std::make_unique<Fixture>(DialectOfArg(state.range(0)));
    if (!f->db.Failure().isEmpty() || !f->module) {
        state.SkipWithError(f->db.Failure().isEmpty() ? "not connected" : qPrintable(f->db.Failure()));
        return nullptr;
    }
    return f.get();
}

} // namespace vorlix::bench
