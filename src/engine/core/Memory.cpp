#include "engine/core/Memory.h"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qm {
namespace {

/// The C library's own starting value, kept from then on.
constexpr int kLargeBlockBytes = 128 * 1024;

std::atomic<bool> returnsFreedMemory = false;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
#endif
  returnsFreedMemory = true;
  ReturnFreedMemory();
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  if (returnsFreedMemory) malloc_trim(0);
#endif
}

}  // namespace qm
