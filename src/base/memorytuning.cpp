#include "base/memorytuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vorlix
{

namespace
{

    constexpr std::size_t MmapThreshold = 32 * 1024 * 1024;
    bool largeBlocksKept = false;

} // namespace

void KeepLargeBlocksInHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(MmapThreshold));
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    largeBlocksKept = true;
#endif
}

void PrefaultHeap(std::size_t bytes)
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    // Below the threshold the block comes from the heap and, freed, stays there.
    if (!largeBlocksKept || bytes < 1024 * 1024)
        return;
    bytes = std::min(bytes, MmapThreshold / 2);
    void* block = std::malloc(bytes);
    if (!block)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE); // a kernel without it: no harm
    std::free(block);
#else
    (void)bytes;
#endif
}

} // namespace vorlix
