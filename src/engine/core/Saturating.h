#pragma once

#include <cstdint>
#include <limits>

namespace qm {

/// Stops at the limits of the type instead of wrapping round.
constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
  using Limits = std::numeric_limits<int64_t>;
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::min() - b) return Limits::min();
  return a + b;
}

}  // namespace qm
