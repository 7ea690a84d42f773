/*
 * Measures and arranges the children that flow in a parent, in two passes that must agree:
 * MeasureChildren works out how much room they want, and ArrangeChildren gives them their
 * rectangles within the area granted. Both pick the children with FlowingChildren and then branch
 * on the parent's flow. Rows and columns share one code path, in which `axis` is the direction of
 * the line and `1 - axis` the one across it. The passes hand nothing to each other here, so the
 * lengths of a line and the heights of a grid are worked out again in each.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/Lists.h"

// How a box, a row or a column, and a grid share their room among the children that flow in them.

namespace qm {
namespace {

constexpr float kUnlimited = Widget::kUnlimited;

// Compares with a thousandth of kUnlimited, so that an unlimited room still counts as one after
// something was taken off it.
bool IsLimited(float length) { return length < kUnlimited / 1000; }
int AxisOf(Flow flow) { return flow == Flow::Row ? 0 : 1; }
int ColumnsOf(const Widget& grid) { return std::max(grid.columns, 1); }
// `count - 1` is unsigned and would wrap around for a count of 0. Three children with a gap of 10
// need 20.
float Gaps(const Widget& parent, size_t count) { return count > 1 ? parent.gap * (count - 1) : 0; }

float Sum(const std::vector<float>& lengths) {
  float sum = 0;
  for (const float length : lengths) sum += length;
  return sum;
}

/// How much of the spare room goes before a child.
float ShareBefore(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }
float ShareBefore(Justify justify) { return justify == Justify::Center ? 0.5f : justify == Justify::End ? 1 : 0; }

/// Takes `excess` from the longest of the chosen lengths first, so that a short label beside a long one stays whole.
void TrimLongest(std::vector<float>& lengths, std::vector<size_t> chosen, const std::vector<float>& least,
                 float excess) {
  // From the shortest up, each length may take an equal part of what is left, and what a short one
  // does not use goes to the longer ones. Lengths of 40, 100 and 160 with an excess of 100 have a
  // budget of 200: 40 stays, as it is below 200 / 3, and the other two get 160 / 2 = 80 each.
  SortBy(chosen, [&](size_t index) { return lengths[index]; });
  float budget = SumOf(chosen, [&](size_t index) { return lengths[index]; }) - excess;
  size_t left = chosen.size();
  for (size_t index : chosen) {
    // The minimum wins over the budget, so the lengths can still add up to more than the room.
    lengths[index] = std::max(std::min(lengths[index], budget / left--), least[index]);
    budget -= lengths[index];
  }
}

}  // namespace

std::vector<Widget*> Layout::FlowingChildren(const Widget& parent) {
  std::vector<Widget*> children;
  for (Widget* child : parent.ChildWidgets()) {
    if (!child->IsPinned() && !IsPassedOver(*child, parent)) children.push_back(child);
  }
  return children;
}

// A length set on the widget itself is binding: only a widget without one along the line can be
// trimmed.
bool Layout::CanYield(const Widget& widget, Flow along) {
  return !(along == Flow::Row ? widget.OwnWidth() : widget.OwnHeight()) && widget.Yields(along);
}

bool Layout::FillsWidth(const Widget& child, const Widget& parent) {
  if (child.OwnWidth() || child.hugs) return false;
  return parent.align == Align::Stretch || (parent.align == Align::Center && child.FillsColumn());
}

// A child that fills the width also takes the cell's height, unless it has its own. Any other
// keeps its measured size, is aligned sideways and centred in height: 60 by 20 in a cell of 100 by
// 40 under Align::End starts 40 from the left and 10 from the top.
void Layout::PlaceInCell(Widget& widget, const Rect& cell, const Widget& parent) {
  Vec2 size = Measure(widget, cell.Size());
  const Vec2 filled = WithinLimits(widget, cell.Size());
  if (FillsWidth(widget, parent)) size = {filled.x, widget.OwnHeight().value_or(filled.y)};
  const Vec2 spare = cell.Size() - size;
  Place(widget, Rect::FromSize(cell.min + spare * Vec2(ShareBefore(parent.align), 0.5f), size), parent);
}

Vec2 Layout::MeasureChildren(const Widget& parent, Vec2 room) {
  const Widgets children = FlowingChildren(parent);
  if (parent.flow == Flow::Box) return MeasureBox(children, room);
  return parent.flow == Flow::Grid ? MeasureGrid(parent, children, room) : MeasureLine(parent, children, room);
}

void Layout::ArrangeChildren(const Widget& parent, const Rect& area) {
  const Widgets children = FlowingChildren(parent);
  if (parent.flow == Flow::Box) return ArrangeBox(parent, children, area);
  parent.flow == Flow::Grid ? ArrangeGrid(parent, children, area) : ArrangeLine(parent, children, area);
}

Vec2 Layout::MeasureBox(const Widgets& children, Vec2 room) {
  Vec2 largest{0, 0};
  for (Widget* child : children) {
    const Vec2 size = Measure(*child, room);
    largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
  }
  return largest;
}

void Layout::ArrangeBox(const Widget& parent, const Widgets& children, const Rect& area) {
  for (Widget* child : children) {
    Vec2 size = Measure(*child, area.Size());
    // A growing child takes the whole area on both axes, except where it has a length of its own.
    if (child->grow > 0 || parent.align == Align::Stretch) {
      size = {child->OwnWidth().value_or(area.Width()), child->OwnHeight().value_or(area.Height())};
    }
    const Vec2 spare = area.Size() - size;
    Place(*child, Rect::FromSize(area.min + spare * Vec2(ShareBefore(parent.align), 0.5f), size), parent);
  }
}

// Returns the lengths along the line, in the order of `children`. With `sharesOut`, growing
// children start at their minimum and split the spare room by their `grow`: in a room of 420 with
// gaps of 10, a child of 100 beside two with grow 1 and 2 and no minimum leaves 420 - 20 - 100 =
// 300, so these get 100 and 200. If the room is too short, the yielding children are trimmed
// instead.
std::vector<float> Layout::LengthsInLine(const Widget& parent, const Widgets& children, Vec2 room, bool sharesOut) {
  const int axis = AxisOf(parent.flow);
  // A column lets its children ask for any height, and trims them afterwards if they are too tall
  // together.
  const Vec2 childRoom{room.x, axis == 0 ? room.y : kUnlimited};
  std::vector<float> lengths, least;
  std::vector<size_t> yielding;
  for (Widget* child : children) {
    const bool isShare = sharesOut && child->grow > 0;
    if (!isShare && CanYield(*child, parent.flow)) yielding.push_back(lengths.size());
    least.push_back(axis == 0 ? child->minWidth : child->minHeight);
    lengths.push_back(isShare ? least.back() : Measure(*child, childRoom)[axis]);
  }

  const float spare = room[axis] - Gaps(parent, children.size()) - Sum(lengths);
  const float shares = SumOf(children, &Widget::grow);
  if (spare < 0) {
    TrimLongest(lengths, yielding, least, -spare);
  } else if (sharesOut && shares > 0) {
    for (size_t index = 0; index < children.size(); ++index) lengths[index] += spare * children[index]->grow / shares;
  }
  return lengths;
}

Vec2 Layout::MeasureLine(const Widget& parent, const Widgets& children, Vec2 room) {
  const int axis = AxisOf(parent.flow);
  Vec2 total{0, 0};
  // Adds up the lengths without sharing out, or a growing child would make the line ask for all
  // the room there is.
  total[axis] = Sum(LengthsInLine(parent, children, room, false)) + Gaps(parent, children.size());
  // The size across a row depends on the lengths that ArrangeLine will use, as a text in a
  // narrower child may wrap into more lines. Unlimited room is not shared out, since a growing
  // child would take all of it.
  const std::vector<float> lengths = LengthsInLine(parent, children, room, axis == 0 && IsLimited(room.x));
  for (size_t index = 0; index < children.size(); ++index) {
    const Vec2 childRoom = axis == 0 ? Vec2(lengths[index], room.y) : Vec2(room.x, kUnlimited);
    total[1 - axis] = std::max(total[1 - axis], Measure(*children[index], childRoom)[1 - axis]);
  }
  return total;
}

void Layout::ArrangeLine(const Widget& parent, const Widgets& children, const Rect& area) {
  const int axis = AxisOf(parent.flow);
  const int cross = 1 - axis;
  const std::vector<float> lengths = LengthsInLine(parent, children, area.Size(), true);
  // Growing children have used up any spare room by now, so `justify` matters for lines without
  // them. It is negative if trimming could not make the line fit.
  const float spare = area.Size()[axis] - Sum(lengths) - Gaps(parent, children.size());
  // A lone child has no gap to widen, and the division below would be by zero. With three
  // children, a spare 60 adds 30 to each gap.
  const bool spreads = parent.justify == Justify::Spread && children.size() > 1;
  const float gap = parent.gap + (spreads ? spare / (children.size() - 1) : 0);

  Vec2 corner = area.min;
  corner[axis] += spare * ShareBefore(parent.justify);
  for (size_t index = 0; index < children.size(); ++index) {
    Widget& child = *children[index];
    Vec2 size = Measure(child, axis == 0 ? Vec2(lengths[index], area.Height()) : Vec2(area.Width(), kUnlimited));
    const bool fills = axis == 0 ? parent.align == Align::Stretch && !child.OwnHeight() : FillsWidth(child, parent);
    if (fills) size[cross] = WithinLimits(child, area.Size())[cross];
    // The length from LengthsInLine replaces the measured one, so that the children and their gaps
    // add up to the line.
    size[axis] = lengths[index];
    corner[cross] = area.min[cross] + (area.Size()[cross] - size[cross]) * ShareBefore(parent.align);
    Place(child, Rect::FromSize(corner, size), parent);
    corner[axis] += lengths[index] + gap;
  }
}

std::vector<float> Layout::GridLineHeights(const Widget& parent, const Widgets& children, float lane) {
  std::vector<float> heights;
  for (size_t index = 0; index < children.size(); ++index) {
    // A new line starts at each multiple of the column count, index 0 included, so
    // `heights.back()` has an element below. Five children in two columns make three lines.
    if (index % ColumnsOf(parent) == 0) heights.push_back(0);
    heights.back() = std::max(heights.back(), Measure(*children[index], {lane, kUnlimited}).y);
  }
  return heights;
}

Vec2 Layout::MeasureGrid(const Widget& parent, const Widgets& children, Vec2 room) {
  const int columns = ColumnsOf(parent);
  const float lane = LaneLength(room.x, columns, parent.gap);
  const std::vector<float> heights = GridLineHeights(parent, children, lane);
  // The columns are all as wide as the widest child, which keeps the lanes equal.
  const float widest = MeasureBox(children, {lane, kUnlimited}).x;
  return {widest * columns + Gaps(parent, columns), Sum(heights) + Gaps(parent, heights.size())};
}

void Layout::ArrangeGrid(const Widget& parent, const Widgets& children, const Rect& area) {
  const int columns = ColumnsOf(parent);
  const float lane = LaneLength(area.Width(), columns, parent.gap);
  const float pitch = lane + parent.gap;
  float top = area.min.y;
  int first = 0;
  for (float height : GridLineHeights(parent, children, lane)) {
    const int filled = std::min(columns, Count(children) - first);
    // Only a last line that is not full has lanes to spare, and `justify` moves it. With three
    // columns, a pitch of 110 and one child left, Center moves it by 2 * 110 * 0.5 = 110, into the
    // middle column.
    const float left = area.min.x + (columns - filled) * pitch * ShareBefore(parent.justify);
    for (int column = 0; column < filled; ++column) {
      PlaceInCell(*children[first + column], Rect::FromSize({left + column * pitch, top}, {lane, height}), parent);
    }
    first += columns;
    top += height + parent.gap;
  }
}

}  // namespace qm
