/*
 * Keeps one registry of table loaders for the program and the loaded tables of a run. Registration
 * must be over before the first read of `TableKinds`, which sorts the registry and closes it. From
 * then on a table's position is its index: `TableIndex` finds it by type, `Load` fills the run's
 * tables by it, and `CurrentTable` reads them through `GameData::staticData`.
 */
#include "data/StaticGameData.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "data/GameData.h"

namespace qm {
namespace {

struct TableRegistry {
  std::vector<TableKind> kinds;
  bool isSorted = false;
};

TableRegistry& Registry() {
  // A local static is built on first use, so a table that registers during static initialisation
  // finds the registry ready, whichever source file is initialised first.
  static TableRegistry registry;
  return registry;
}

}  // namespace

bool RegisterTableKind(TableKind kind) {
  TableRegistry& registry = Registry();
  const auto isTaken = [&](const TableKind& other) { return *other.type == *kind.type; };
  // A kind added after the sort could shift positions that `StaticTable` has already cached, and a
  // second kind of the same type could never be found by `TableIndex`, which stops at the first.
  if (registry.isSorted || std::ranges::any_of(registry.kinds, isTaken))
    throw std::logic_error(std::string("The table ") + kind.type->name() + " is registered too late or twice.");
  registry.kinds.push_back(std::move(kind));
  return true;
}

const std::vector<TableKind>& TableKinds() {
  TableRegistry& registry = Registry();
  if (!registry.isSorted) {
    // The order in which files register their tables changes from build to build; this one does not. No table
    // reads another while it loads (that would throw), so any fixed order gives the same tables.
    std::ranges::sort(registry.kinds, [](const TableKind& a, const TableKind& b) {
      return std::strcmp(a.type->name(), b.type->name()) < 0;
    });
    registry.isSorted = true;
  }
  return registry.kinds;
}

int TableIndex(const std::type_info& type) {
  const std::vector<TableKind>& kinds = TableKinds();
  const auto found = std::ranges::find_if(kinds, [&](const TableKind& kind) { return *kind.type == type; });
  if (found == kinds.end()) throw std::logic_error(std::string("No table is registered as ") + type.name());
  return static_cast<int>(found - kinds.begin());
}

const void* CurrentTable(int index) {
  // The index holds for the whole program, but the table belongs to the run, so it is looked up
  // anew on each call.
  const void* table = GameData::staticData->Find(index);
  if (!table) throw std::logic_error("The tables are not loaded yet.");
  return table;
}

void StaticGameData::Load() {
  const std::vector<TableKind>& kinds = TableKinds();
  // Resizing keeps what is loaded and adds null entries. If a loader throws, the tables before it
  // stay, and another `Load` resumes at the one that failed.
  tables.resize(kinds.size());
  for (size_t index = 0; index < kinds.size(); ++index) {
    if (!tables[index]) tables[index] = kinds[index].load();
  }
}

bool StaticGameData::IsLoaded() const {
  // The list is empty before `Load`, and `all_of` is true for an empty list, hence the separate
  // test.
  return !tables.empty() && std::ranges::all_of(tables, [](const auto& table) { return table != nullptr; });
}

const void* StaticGameData::Find(int index) const {
  // Before `Load` the size is 0, so an index from `TableIndex` gives null here instead of reading
  // past the end.
  return index < static_cast<int>(tables.size()) ? tables[index].get() : nullptr;
}

}  // namespace qm
