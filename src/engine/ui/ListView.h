#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"

namespace qm {

/// A scroll view of any number of equal cells, of which only those in sight exist. With `columns` it is a grid.
/// Cells are named "cell0", "cell1" and so on. A child named "whenEmpty" is shown while there are none.
///
///     scroller->Show<CellHero>(this, heroes.size(), [this](CellHero& cell, int i) { cell.Load(heroes[i]); });
class ListView final : public ScrollView {
 public:
  using Component::Show;
  /// Keeps the scroll position, as far as the new length allows. `fill` is called whenever a cell comes into sight,
  /// and a cell is used again and again: set all that varies, and bind its buttons once, in its own `OnCreate`.
  template <class Cell>
  void Show(Owner owner, std::size_t count, std::function<void(Cell&, int)> fill) {
    ShowNodes(owner, count, [fill = std::move(fill)](Node& node, int index) { fill(*Ref(node.Get<Cell>()), index); });
  }
  void ShowNodes(Owner owner, std::size_t count, std::function<void(Node&, int)> fill);
  /// Fills the cells in sight again.
  void Refresh();
  int CellCount() const { return count; }
  /// Brings that cell to the middle, or as near as the ends allow.
  void ScrollToIndex(int index, bool glides = false);
  /// Null if it is out of sight.
  Node* CellAt(int index);

  /// Its root is a widget.
  Prefab cell;
  /// Room after the last line, inside what scrolls.
  float spaceAfter = 0;

 protected:
  Vec2 MeasureContent(Vec2 room) override;
  void ArrangeContent(const Rect& area) override;

 private:
  Widget& CellFor(int index);
  float SpareLength(float cellLength) const;
  Vec2 CellSize(Vec2 room) const;
  void KeepOnly(int first, int end);
  int Lanes() const { return flow == Flow::Row ? 1 : std::max(columns, 1); }
  float ContentLength(float cellLength) const;

  Callback<Node&, int> fillCell;
  int count = 0;
  /// The length of a line with its gap.
  float pitch = 0;
  std::map<int, Ref<Widget>> cells;
  std::vector<Ref<Widget>> spare;

  FIELDS(cell, spaceAfter)
};

}  // namespace qm
