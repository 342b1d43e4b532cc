#pragma once
// Process-wide allocator settings, applied once at start by the program and
// by the benchmarks that measure its paths.

namespace vorlix
{

// Qt's PDF writer takes two fresh 10 MB buffers for every page it writes.
// By default glibc maps blocks that large anew and hands them back at once,
// so every page pays for faulting in new memory; kept in the heap, the next
// page reuses them. Up to 256 MB of freed heap stays with the process, so
// that the cells of a 100,000-row protocol (some 130 MB, in blocks below
// the 32 MB that glibc keeps at most) serve the next opening too.
void KeepLargeBlocksInHeap();

} // namespace vorlix
