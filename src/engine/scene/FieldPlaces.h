#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qm {

/// Where a field lies in each object of its class.
struct FieldPlace {
  std::string_view name;
  std::ptrdiff_t offset;
  const Codec* codec;
  /// The bit that stands for its name in a `NameFilter`.
  std::uint64_t nameBit;
  /// It binds a node of its name when no attribute names it.
  bool binds;
};

/// The fields that the class lists, found once for each class, so that binding goes straight to those that an attribute
/// or a reference needs rather than listing every field of every component and asking of each. Empty if a field lies
/// outside the object, as a static one would.
const std::vector<FieldPlace>& FieldPlacesOf(const ClassInfo& type, Polymorphic& record);

/// Where the fields' offsets count from.
inline char* FieldsStart(Polymorphic& record) { return reinterpret_cast<char*>(&record); }

}  // namespace qm
