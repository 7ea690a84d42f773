#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qm {
namespace {

/// The C library's own starting value, kept from then on.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
  malloc_trim(0);
#endif
}

}  // namespace qm
