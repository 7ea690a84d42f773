#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Widget.h"

namespace qm {

/// Measures and places widgets. Only trees that were invalidated are visited, and in them only the widgets that were
/// invalidated or change their size. Areas are measured from the parent's top left corner, y down.
class Layout final : public System {
 public:
  void Run(Phase phase) override;
  bool RunsIn(Phase phase) const override { return phase == Phase::Layout; }

  /// A tree's root, or a widget that `SizeIgnoresContent`, to be laid out again from there.
  void Enlist(Widget& root);
  void Update();
  /// Does nothing while a layout is under way.
  void Update(Widget& root);
  bool IsBusy() const { return isBusy; }
  static std::size_t WorkCount();
  /// A widget pinned to all four sides of its parent: its size and place follow from the parent's alone.
  static bool SizeIgnoresContent(const Widget& widget);

  /// The size that the widget would like, given that much room.
  static Vec2 Measure(Widget& widget, Vec2 room);
  /// Fills or centres the widget in `cell`, as it prefers.
  static void PlaceInCell(Widget& widget, const Rect& cell, const Widget& parent);
  static Vec2 MeasureChildren(const Widget& parent, Vec2 room);
  static void ArrangeChildren(const Widget& parent, const Rect& area);
  /// The part of a widget of that size that lies inside its padding.
  static Rect InnerArea(const Widget& widget, Vec2 size);
  static std::vector<Widget*> FlowingChildren(const Widget& parent);
  static bool CanYield(const Widget& widget, Flow along);

 private:
  using Widgets = std::vector<Widget*>;

  /// The size within the widget's least and greatest width and height.
  static Vec2 WithinLimits(const Widget& widget, Vec2 size);
  static void Arrange(Widget& widget, Vec2 size);
  static void Place(Widget& widget, const Rect& area, const Widget& parent);
  static Rect ScreenArea(const Widget& parent);
  static void PlacePinned(Widget& widget, const Widget& parent);
  static bool IsPassedOver(const Widget& child, const Widget& parent);
  static bool FillsWidth(const Widget& child, const Widget& parent);

  static Vec2 MeasureBox(const Widgets& children, Vec2 room);
  static void ArrangeBox(const Widget& parent, const Widgets& children, const Rect& area);
  static std::vector<float> LengthsInLine(const Widget& parent, const Widgets& children, Vec2 room, bool sharesOut);
  static Vec2 MeasureLine(const Widget& parent, const Widgets& children, Vec2 room);
  static void ArrangeLine(const Widget& parent, const Widgets& children, const Rect& area);
  static std::vector<float> GridLineHeights(const Widget& parent, const Widgets& children, float lane);
  static Vec2 MeasureGrid(const Widget& parent, const Widgets& children, Vec2 room);
  static void ArrangeGrid(const Widget& parent, const Widgets& children, const Rect& area);

  std::vector<Ref<Widget>> pending;
  bool isBusy = false;
};

/// The width of each of `count` lanes that share `length` with gaps between them.
inline float LaneLength(float length, int count, float gap) { return (length - gap * (count - 1)) / count; }

}  // namespace qm
