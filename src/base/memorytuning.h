#pragma once
// Process-wide allocator settings, applied once at start by the program and
// by the benchmarks that measure its paths.

#include <cstddef>

namespace vorlix
{

// Qt's PDF writer takes two fresh 10 MB buffers for every page it writes.
// By default glibc maps blocks that large anew and hands them back at once,
// so every page pays for faulting in new memory; kept in the heap, the next
// page reuses them. Up to 64 MB of freed heap stays with the process.
void KeepLargeBlocksInHeap();

// Before many small blocks are taken at once (rows appended by the
// thousand): faults in about this much free heap in one call instead of
// page by page as the blocks are first written. Does nothing unless large
// blocks are kept in the heap (the freed room would go back at once).
void PrefaultHeap(std::size_t bytes);

} // namespace vorlix
