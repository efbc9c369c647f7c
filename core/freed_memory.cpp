#include "freed_memory.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's own headers

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace polar {

void keepFreedMemory() {
#if defined(__GLIBC__)
    // glibc gives each block over 128 KiB a mapping of its own and returns
    // freed memory at the top of the heap once there is more than 128 KiB of
    // it (both thresholds then move with what is freed).
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the most it takes
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace polar
