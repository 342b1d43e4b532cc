#pragma once
// The per-dialect fixture of a database benchmark: made on first use, kept
// for the run; a run whose database cannot be had is marked skipped.

#include "benchdatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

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
// sql read forward-only, every value copied out. A run that does not get
// `rows` rows is marked.
inline void BareSelectRuns(benchmark::State& state, const QSqlDatabase& db, const QString& sql, size_t rows)
{
    for (auto _ : state) {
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
        if (read.size() != rows)
            state.SkipWithError("wrong row count");
    }
}

} // namespace vorlix::bench
