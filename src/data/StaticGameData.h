#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace qm {

/// How one fixed table is made; `REGISTER_TABLE` (in `data/Tables.h`) names it beside its rows.
struct TableKind {
  const std::type_info* type;
  std::function<std::shared_ptr<const void>()> load;
};

bool RegisterTableKind(TableKind kind);
/// Every table, in a fixed order.
const std::vector<TableKind>& TableKinds();
/// The position of the table of that type in `TableKinds`.
int TableIndex(const std::type_info& type);
/// The table at that position, of this run. Throws `std::logic_error` before `StaticGameData::Load`.
const void* CurrentTable(int index);

/// The tables of this run: none until `Load`. A table is reached with `StaticTable`.
class StaticGameData {
 public:
  /// Loads the tables that are not loaded yet. A missing or broken one is an error that names its file.
  void Load();
  bool IsLoaded() const;
  /// Null for a table not loaded yet.
  const void* Find(int index) const;

 private:
  /// By the position in `TableKinds`.
  std::vector<std::shared_ptr<const void>> tables;
};

/// That table of this run: `StaticTable<StaticUnitData>().GetHeroData(id)`. A lookup in it gives a pointer that stays
/// valid for the whole run, or null. It needs only the table's header.
template <class Table>
const Table& StaticTable() {
  static const int index = TableIndex(typeid(Table));
  return *static_cast<const Table*>(CurrentTable(index));
}

}  // namespace qm
