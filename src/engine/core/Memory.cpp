#include "engine/core/Memory.h"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qm {
namespace {

/// A quarter of the C library's own starting value, kept from then on: the software renderer's small textures and the
/// painted pixels of small pictures, which come and go with the budget, then go back whole as they are freed rather
/// than leaving freed pieces in the pools of the threads between two givings back.
constexpr int kLargeBlockBytes = 32 * 1024;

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
