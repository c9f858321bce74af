#include "memoria.h"

#include <climits>
#include <cstdint>

#if !defined(_WIN32)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void adviseHugePages(void *block, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
  auto start = reinterpret_cast<std::uintptr_t>(block);
  std::uintptr_t first = (start + huge - 1) & ~(huge - 1);
  std::uintptr_t last = (start + bytes) & ~(huge - 1);
  if (last > first)
    madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
  (void)block;
  (void)bytes;
#endif
}

void keepFreedMemory() {
#if defined(__GLIBC__)
  // Large blocks would otherwise be mapped apart and unmapped when freed,
  // and the top of the heap trimmed.
  mallopt(M_MMAP_THRESHOLD, INT_MAX);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
#endif
}
