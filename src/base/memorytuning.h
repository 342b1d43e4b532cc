#pragma once
// Process-wide allocator settings, applied once at start by the program and
// by the benchmarks that measure its paths.

namespace vorlix
{

// Qt's PDF writer takes two fresh 10 MB buffers for every page it writes.
// By default glibc maps blocks that large anew and hands them back at once,
// so every page pays for faulting in new memory; kept in the heap, the next
// page reuses them. Up to 64 MB of freed heap stays with the process.
void KeepLargeBlocksInHeap();

} // namespace vorlix
