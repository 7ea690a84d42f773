/*
 * Grows and fills the table; the probing loops end only because some slots stay empty.
 */
#include "engine/scene/CastCache.h"

#include <bit>
#include <utility>

namespace qm {

void CastCache::Add(const std::type_info& type, std::ptrdiff_t offset) {
  // With 16 slots, the ninth entry makes 2 * 9 exceed 16: the table doubles to 32 and `shift`
  // becomes 59.
  if (2 * (count + 1) > entries.size()) {
    std::vector<Entry> kept = std::exchange(entries, std::vector<Entry>(entries.empty() ? 16 : 2 * entries.size()));
    shift = 64 - std::countr_zero(entries.size());
    for (const Entry& entry : kept) {
      if (entry.type) Place(entry);
    }
  }
  Place({&type, offset});
  ++count;
}

void CastCache::Place(const Entry& entry) {
  size_t slot = SlotOf(*entry.type);
  while (entries[slot].type) slot = (slot + 1) & (entries.size() - 1);
  entries[slot] = entry;
}

}  // namespace qm
