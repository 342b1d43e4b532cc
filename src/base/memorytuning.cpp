#include "base/memorytuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorlix
{

void KeepLargeBlocksInHeap()
{
#if defined(__GLIBC__)
    // 32 MB is the most glibc takes; larger blocks are mapped whatever is set.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

} // namespace vorlix
