#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"

namespace qm {

/// Appends the list in `path`.json, then one row for each file in the folder `path`. Either may be absent.
template <class Row>
void LoadRows(std::string_view path, std::vector<Row>& rows) {
  if (const std::string file = std::string(path) + ".json"; Assets::Exists(file)) LoadTable(file, rows);
  for (const std::string& file : Assets::List(path, ".json")) LoadTable(file, rows.emplace_back());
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
