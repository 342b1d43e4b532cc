#pragma once
// What the save benchmarks share: a protocol opened whole, and every result
// row's first value changed without the verdicts being worked out again.

#include "protocol/pdata.h"

#include <benchmark/benchmark.h>

namespace vorlix::bench
{

// False (the run marked) when the protocol did not open with all its rows.
inline bool OpenWhole(benchmark::State& state, TPData& data, int protId, int rows)
{
    data.ProtId = protId;
    if (data.OpenProtocol(true) && data.m_values_client->RecordCount() == rows)
        return true;
    state.SkipWithError("protocol not opened whole");
    return false;
}

inline void ChangeEveryRow(TPData& data, double step)
{
    SqlDataSet& rows = *data.m_values_client;
    Field& value = rows.FieldByName(QStringLiteral("value1"));
    data.NoCalculation = true;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        value.SetValue(value.AsFloat() + step);
        rows.Post();
    }
    data.NoCalculation = false;
}

} // namespace vorlix::bench
