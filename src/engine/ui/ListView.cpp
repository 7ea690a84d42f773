/*
 * Scrolls through `count` equal cells while keeping widgets only for the lines in sight. ShowNodes
 * takes the count and the fill callback, refills the cells that remain and invalidates;
 * ArrangeContent then works out which indexes are in sight, gives up the other cells and places
 * these, filling the new ones through CellFor. The cell size is measured on the prefab's
 * prototype, and `pitch`, set during layout, turns positions into lines and back.
 */
#include "engine/ui/ListView.h"

#include "engine/ui/Layout.h"

namespace qm {

REGISTER(ListView)
REGISTER_ELEMENT(list, ListView)

void ListView::ShowNodes(Owner owner, std::size_t newCount, std::function<void(Node&, int)> fill) {
  count = static_cast<int>(newCount);
  fillCell = {owner, std::move(fill)};
  // Cells past the new end go before Refresh, which would otherwise fill them with indexes that no
  // longer exist.
  KeepOnly(0, count);
  for (const auto& child : GetNode().Children()) {
    if (child->Name() == "whenEmpty") child->SetActive(count == 0);
  }
  Refresh();
  Invalidate();
}

void ListView::ScrollToIndex(int index, bool glides) {
  UpdateLayout();
  const int line = index / Lanes();
  MoveTo(line * pitch + (pitch - gap - ViewLength()) / 2, glides);
}

Vec2 ListView::CellSize(Vec2 room) const {
  if (!cell) return {0, 0};
  room[Axis()] = kUnlimited;
  room[1 - Axis()] = LaneLength(room[1 - Axis()], Lanes(), gap);
  return Layout::Measure(*Ref(cell.Prototype().Get<Widget>()), room);
}

float ListView::ContentLength(float cellLength) const {
  // Rounds up: 7 cells in 3 lanes take 3 lines.
  const int lines = (count + Lanes() - 1) / Lanes();
  return lines > 0 ? lines * (cellLength + gap) - gap + spaceAfter : 0;
}

Vec2 ListView::MeasureContent(Vec2 room) {
  Vec2 wanted = CellSize(room);
  wanted[Axis()] = std::min(ContentLength(wanted[Axis()]), room[Axis()]);
  wanted[1 - Axis()] = (wanted[1 - Axis()] + gap) * Lanes() - gap;
  return wanted;
}

void ListView::ArrangeContent(const Rect& area) {
  const int axis = Axis();
  const int cross = 1 - axis;
  Vec2 cellSize = CellSize(area.Size());
  cellSize[cross] = LaneLength(area.Size()[cross], Lanes(), gap);
  pitch = std::max(cellSize[axis] + gap, 1.f);
  SetLengths(ContentLength(cellSize[axis]), area.Size()[axis]);

  const float start = area.min[axis] - Scroll() + (justify == Justify::Center ? SpareLength(cellSize[axis]) / 2 : 0);
  const int first = std::max(FloorToInt(-start / pitch), 0) * Lanes();
  const int end = std::min(CeilToInt((Bounds().Size()[axis] - start) / pitch) * Lanes(), count);
  // Comes before CellFor, which can then use the cells given up here instead of making new ones.
  KeepOnly(first, end);
  for (int index = first; index < std::min(end, count); ++index) {
    const int line = index / Lanes();
    Vec2 corner;
    corner[axis] = start + line * pitch;
    corner[cross] = area.min[cross] + index % Lanes() * (cellSize[cross] + gap);
    Layout::PlaceInCell(CellFor(index), Rect::FromSize(corner, cellSize), *this);
  }
}

float ListView::SpareLength(float cellLength) const { return std::max(ViewLength() - ContentLength(cellLength), 0.f); }

}  // namespace qm
