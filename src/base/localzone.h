#pragma once
// The local time zone read once for the process (see localzone.cpp).

namespace vorlix
{

// Applied at start by the program and by the benchmarks that measure its paths.
void ReadLocalZoneOnce();

} // namespace vorlix
