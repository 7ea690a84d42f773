#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace qm {

/// A last-in-first-out store of scene objects that wait to be used again. It does not reset them.
template <class T>
class ObjectPooling {
 public:
  int Count() const { return static_cast<int>(objects.size()); }

  /// The object stored last, or none. Objects that were destroyed with their scene are passed over.
  Ref<T> New() {
    while (!objects.empty()) {
      const Ref<T> object = objects.back();
      objects.pop_back();
      if (object) return object;
    }
    return {};
  }

  /// Does not check whether the object is stored already.
  void Store(Ref<T> object) { objects.push_back(object); }

  bool Contains(const Ref<T>& object) const {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
  }

  /// Lets go of all but the few objects that were stored first.
  void Clear() {
    constexpr std::size_t kKept = 8;
    objects.resize(std::min(objects.size(), kKept));
    objects.shrink_to_fit();
  }

 private:
  std::vector<Ref<T>> objects;
};

}  // namespace qm
