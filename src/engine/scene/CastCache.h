#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace qm {

/// What a cast to one class gives for each class of object that it meets. A cast that fails compares the names of the
/// classes on its way, so a search that passes many objects of other classes is cheaper with the answers kept.
/// A class is known by the address of its `type_info`; should one class have two, each is asked once.
class CastCache {
 public:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

  /// Gives the distance from an object of that class to the match inside it, or `kNone`; false if it is not known yet.
  bool Find(const std::type_info& type, std::ptrdiff_t& offset) const {
    if (entries.empty()) return false;
    for (size_t slot = SlotOf(type);; slot = (slot + 1) & (entries.size() - 1)) {
      const Entry& entry = entries[slot];
      if (entry.type == &type) {
        offset = entry.offset;
        return true;
      }
      if (!entry.type) return false;
    }
  }
  void Add(const std::type_info& type, std::ptrdiff_t offset);

 private:
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };

  size_t SlotOf(const std::type_info& type) const {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(&type) * 0x9E3779B97F4A7C15u) >> shift);
  }
  void Place(const Entry& entry);

  /// Open addressing over a power of two, at most half full.
  std::vector<Entry> entries;
  size_t count = 0;
  int shift = 64;
};

/// `dynamic_cast<T*>(object)`, with the answer for the object's class kept from the first time that it is asked.
template <class T, class Base>
T* CachedCast(Base* object) {
  if constexpr (std::is_base_of_v<T, Base>) {
    return object;
  } else {
    if (!object) return nullptr;
    [[clang::no_destroy]] static CastCache cache;
    const std::type_info& type = typeid(*object);
    std::ptrdiff_t offset = 0;
    if (!cache.Find(type, offset)) {
      T* const cast = dynamic_cast<T*>(object);
      offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : CastCache::kNone;
      cache.Add(type, offset);
    }
    // Within one class of object, the match always lies at the same distance.
    return offset == CastCache::kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(object) + offset);
  }
}

}  // namespace qm
