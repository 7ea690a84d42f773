/*
 * Turns the text of an enum's declaration into a table of names and values, which the lookups then
 * search in both directions.
 */
#include "engine/core/Enum.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qm {

// Counts as the language does: "None, R = 1, SR, SSR" gives 0, 1, 2 and 3. The names are views
// into `declaration`, which must outlive the table; the macros pass string literals.
EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
  int value = 0;
  for (const std::string_view enumerator : Split(declaration, ",")) {
    const std::vector<std::string_view> sides = Split(enumerator, "=");
    if (sides.size() > 1) value = static_cast<int>(ParseInteger(sides[1]).value());
    entries.push_back({sides[0], value++});
  }
}

EnumTable::~EnumTable() = default;

bool EnumTable::Contains(int value) const {
  return AnyOf(entries, [value](const Entry& entry) { return entry.value == value; });
}

std::string EnumTable::NameOf(int value) const {
  const Entry* found = FindIf(entries, [value](const Entry& entry) { return entry.value == value; });
  return found ? std::string(found->name) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const Entry* found = FindIf(entries, [name](const Entry& entry) { return entry.name == name; });
  return found ? std::optional(found->value) : std::nullopt;
}

}  // namespace qm
