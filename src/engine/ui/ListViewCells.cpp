#include "engine/ui/ListView.h"

#include <string>

// The cells that a list keeps in sight, by their index, and those that it keeps spare to use again.

namespace qm {

void ListView::Refresh() {
  for (const auto& [index, view] : std::map(cells)) fillCell(view->GetNode(), index);
}

Node* ListView::CellAt(int index) {
  UpdateLayout();
  const auto found = cells.find(index);
  return found == cells.end() ? nullptr : &found->second->GetNode();
}

void ListView::KeepOnly(int first, int end) {
  std::erase_if(cells, [&](const auto& entry) {
    const auto& [index, view] = entry;
    if (index >= first && index < end) return false;
    view->Hide();
    spare.push_back(view);
    return true;
  });
}

Widget& ListView::CellFor(int index) {
  if (const auto found = cells.find(index); found != cells.end()) return *found->second;
  if (spare.empty()) spare.push_back(&cell.InstantiateHidden<Widget>(this));
  Widget& view = *spare.back();
  spare.pop_back();
  cells[index] = &view;
  view.GetNode().SetName("cell" + std::to_string(index));
  view.Show();
  fillCell(view.GetNode(), index);
  return view;
}

}  // namespace qm
