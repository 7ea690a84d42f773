#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/StaticGameData.h"
#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"

/// Makes a fixed table known, beside the code of its rows, so that a new table adds files and edits no list:
/// `REGISTER_TABLE(StaticVipData, "Scriptable Objects/Vip", SortByLevel)`. A table with a `Load` of its own needs no
/// path; one with `FIELDS` is read from `PATH.json`, and a list of rows with `LoadRows`. A table with neither a `Load`
/// nor a path starts empty. The last argument, if any, tidies the table once it is read.
#define REGISTER_TABLE(...) REGISTER_TABLE_AT(__COUNTER__, __VA_ARGS__)
#define REGISTER_TABLE_AT(counter, ...) REGISTER_TABLE_NAMED(counter, __VA_ARGS__)
#define REGISTER_TABLE_NAMED(counter, Table, ...) \
  [[maybe_unused]] static const bool kIsTable##counter = ::qm::RegisterTable<Table>(__VA_ARGS__);

namespace qm {

/// Appends the list in `path`.json, then one row for each file in the folder `path`. Either may be absent.
template <class Row>
void LoadRows(std::string_view path, std::vector<Row>& rows) {
  if (const std::string file = std::string(path) + ".json"; Assets::Exists(file)) LoadTable(file, rows);
  for (const std::string& file : Assets::List(path, ".json")) LoadTable(file, rows.emplace_back());
}

/// As `REGISTER_TABLE` says.
template <class Table>
void ReadTable(std::string_view path, Table& table) {
  if constexpr (requires { table.Load(); }) {
    table.Load();
  } else if constexpr (HasFields<Table>) {
    if (!path.empty()) LoadTable(std::string(path) + ".json", table);
  } else if constexpr (requires { LoadRows(path, table); }) {
    if (!path.empty()) LoadRows(path, table);
  }
}

template <class Table>
bool RegisterTable(std::string_view path = {}, std::type_identity_t<void (*)(Table&)> tidy = nullptr) {
  return RegisterTableKind({&typeid(Table), [path, tidy]() -> std::shared_ptr<const void> {
                              auto table = std::make_shared<Table>();
                              ReadTable(path, *table);
                              if (tidy) tidy(*table);
                              return table;
                            }});
}

/// For `REGISTER_TABLE`: drops the rows that are not released yet.
template <class Rows>
void DropLocked(Rows& rows) {
  std::erase_if(rows, [](const auto& row) {
    if constexpr (requires { row->isLocked; }) {
      return row->isLocked;
    } else {
      return row.isLocked;
    }
  });
}

/// The first row whose `key` is `wanted`; otherwise null, and a log line of `notFound` and the key.
template <class Rows, class Member, class Key>
auto FindRow(const Rows& rows, Member key, Key wanted, std::string_view notFound) {
  const auto* row = FindBy(rows, key, wanted);
  if (!row) DebugCustom::LogError("{0}{1}", notFound, wanted);
  return row;
}

/// An index outside the list reads its nearest end; an empty list reads as zero.
template <class List>
typename List::value_type NearestEntry(const List& list, int index) {
  return list.empty() ? typename List::value_type{} : list[std::clamp(index, 0, Count(list) - 1)];
}

/// The first row whose `upTo` is not below `value`. The last row also takes everything above it.
template <class Band, size_t size, class Value>
const Band& BandOf(const Band (&bands)[size], Value value) {
  const Band* band = FindIf(bands, [&](const Band& candidate) { return value <= candidate.upTo; });
  return band ? *band : bands[size - 1];
}

}  // namespace qm
