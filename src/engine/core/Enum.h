#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` whose names are known at run time. Values are decimal literals.
///
///     NAMED_ENUM(Tier, None, R = 1, SR, SSR);
#define NAMED_ENUM(Name, ...)                                        \
  enum class Name { __VA_ARGS__ };                                   \
  [[maybe_unused]] inline const ::qm::EnumTable& EnumTableOf(Name) { \
    static const ::qm::EnumTable table(#Name, #__VA_ARGS__);         \
    return table;                                                    \
  }                                                                  \
  static_assert(true)

/// A named enumeration that most files need only as a type, in two headers and a `.cpp`, so that a new value rebuilds
/// only the files that name values: the type's header declares it, the values' header lists them, and the `.cpp` makes
/// the table of names.
///
///     DECLARE_NAMED_ENUM(HeroID);               // HeroIDType.h: `HeroID{}` is the value 0
///     NAMED_ENUM_VALUES(HeroID, None = 0, ...);  // HeroID.h, which includes HeroIDType.h
///     NAMED_ENUM_TABLE(HeroID);                 // HeroID.cpp
#define DECLARE_NAMED_ENUM(Name)            \
  enum class Name : int;                    \
  const ::qm::EnumTable& EnumTableOf(Name); \
  static_assert(true)
#define NAMED_ENUM_VALUES(Name, ...)                                \
  enum class Name : int { __VA_ARGS__ };                            \
  inline constexpr std::string_view kValuesOf##Name = #__VA_ARGS__; \
  static_assert(true)
#define NAMED_ENUM_TABLE(Name)                                  \
  const ::qm::EnumTable& EnumTableOf(Name) {                    \
    static const ::qm::EnumTable table(#Name, kValuesOf##Name); \
    return table;                                               \
  }                                                             \
  static_assert(true)

namespace qm {

class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int value;
  };

  EnumTable(std::string_view typeName, std::string_view declaration);
  ~EnumTable();

  std::string_view TypeName() const { return typeName; }
  const std::vector<Entry>& Entries() const { return entries; }
  bool Contains(int value) const;
  /// The number as text when the value has no name.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::string_view typeName;
  std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <class E>
  requires std::is_enum_v<E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

template <NamedEnum E>
std::string ToString(E value) {
  return EnumTableOf(value).NameOf(ToInt(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
  return EnumTableOf(value).Contains(ToInt(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace qm
