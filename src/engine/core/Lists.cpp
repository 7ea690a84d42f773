/*
 * Sorts places, not items: starting from 0, 1, 2, keys 5, 3, 5 in rising order give 1, 0, 2.
 */
#include "engine/core/Lists.h"

#include <numeric>

namespace qm {

std::vector<std::size_t> StableOrder(std::size_t count, const std::function<bool(std::size_t, std::size_t)>& before) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), before);
  return order;
}

}  // namespace qm
