#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Opacity.h"

namespace qm {

class DrawList;
class Tween;

/// How a widget places its children: over one another, side by side, downwards or in equal cells.
NAMED_ENUM(Flow, Box, Row, Column, Grid);
NAMED_ENUM(Align, Start, Center, End, Stretch);
NAMED_ENUM(Justify, Start, Center, End, Spread);

/// A rectangle of the interface, centred on its node, and the container of the widgets below it.
///
/// Lengths are in screen units. Layout moves the node only when the widget's place changes, so a tween or a drag may
/// move, scale and turn it freely. Plain nodes between two widgets count for nothing in layout.
/// After writing a layout field from code, call `Invalidate`.
class Widget : public Component, public Opacity {
 public:
  /// The size of a side that may be as long as it likes.
  static constexpr float kUnlimited = 1e9f;

  /// As laid out; a pending layout is done first.
  Vec2 Size();
  /// In the node's own space, as last laid out.
  Rect Bounds() const;
  /// The upright bounds on the screen: y down.
  Rect ScreenRect();
  Vec2 ScreenCenter();
  /// From screen units to the node's own space, which has y up.
  Vec2 FromScreen(Vec2 point) const;
  void MoveToScreen(Vec2 point);
  /// The point of the world that the main camera shows behind the widget's centre.
  Vec2 WorldPoint();
  void MoveToWorldPoint(Vec2 point);
  /// How far the node has been moved from the place that layout gives it, y up.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  /// Tweens the offset, which unlike `Tween::LocalMove` ends in the right place whatever layout does meanwhile.
  Tween SlideTo(Vec2 offset, float seconds);

  void SetWidth(float value);
  void SetHeight(float value);
  /// Asks for a new layout before the frame is drawn.
  void Invalidate();
  /// Does a pending layout of the tree that this widget is in.
  void UpdateLayout();

  Widget* ParentWidget() const;
  /// The shown ones, in order.
  std::vector<Widget*> ChildWidgets() const;
  /// False if this widget or one above it is not `interactable`.
  bool IsInteractable() const;
  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
  bool TweensInRealTime() const override { return true; }
  /// With that of the widgets above it.
  float InheritedAlpha() const;

  bool IsPinned() const { return left || right || top || bottom || inset; }
  /// Whether a press on it ends here: it `blocks`, or its node handles presses or drags.
  bool CatchesPointer() const;

  /// Draws the widget itself, behind its children.
  virtual void Draw(DrawList& list);
  /// How much larger than it is the widget is drawn, with its children.
  virtual float DrawnScale() const { return 1; }
  virtual bool IsDrawnGrey() const { return grey; }
  /// `point` is in the node's own space.
  virtual bool Contains(Vec2 point) const;

  /// Left out, a side fits the content, or fills the column or the grid cell that the widget is in.
  std::optional<float> width, height;
  /// Sets both sides.
  std::optional<float> size;
  float minWidth = 0, minHeight = 0;
  float maxWidth = kUnlimited, maxHeight = kUnlimited;
  /// Distances from the parent's edges. One pins the widget, two opposite ones stretch it, and any takes it out of the
  /// parent's flow. An axis that has none is centred. `inset` stands for all four.
  std::optional<float> left, right, top, bottom, inset;
  /// The share that the widget takes of what is left over in its row or column.
  float grow = 0;
  /// Keeps to its content in a column, too.
  bool hugs = false;

  Flow flow = Flow::Box;
  /// Room inside the edges; the more particular one holds.
  float pad = 0;
  std::optional<float> padX, padY, padTop, padBottom;
  float gap = 0;
  int columns = 1;
  /// Where children stand across the flow.
  Align align = Align::Center;
  /// Where they stand along it; for a grid, those of a last line that is not full.
  Justify justify = Justify::Start;

  /// Stretched over the widget, with nine-slice borders if the picture has them.
  Picture background;
  /// Tints what the widget itself draws.
  Color color{1, 1, 1, 1};
  /// These five hold for the children too.
  float alpha = 1;
  bool grey = false;
  bool mask = false;
  bool interactable = true;
  bool ignoresPointer = false;
  /// Keeps the pointer from what lies behind, as every control does.
  bool blocks = false;

  void OnShow() override;
  void OnHide() override;
  void OnChildrenChanged() override;
  void OnParentChanged() override;

 protected:
  /// The size that the content would like, without padding, given that much room.
  virtual Vec2 MeasureContent(Vec2 room);
  /// `area` lies inside the padding and is measured from the widget's top left corner, y down.
  virtual void ArrangeContent(const Rect& area);
  /// Whether it takes the whole width of a column when it has no width of its own.
  virtual bool FillsColumn() const { return true; }
  /// Whether a row or a column passes over it, gap and all.
  virtual bool IsVacant() const { return false; }
  /// Whether it gives up length when its row or column is too short for all.
  virtual bool Yields(Flow along) const;

  /// `Bounds` without the padding.
  Rect ContentBounds() const;
  std::optional<float> OwnWidth() const { return width ? width : size; }
  std::optional<float> OwnHeight() const { return height ? height : size; }

 private:
  friend class Layout;

  void InvalidateForChild();

  struct Measurement {
    Vec2 room;
    Vec2 wanted;
  };

  Vec2 laidOutSize{0, 0};
  /// The local position that layout last gave the node.
  Vec2 place{0, 0};
  std::vector<Measurement> measurements;
  bool needsLayout = true;
  /// It was carried to another parent, and stays where it was put down.
  bool keepsPose = false;

  FIELDS(width, height, size, minWidth, minHeight, maxWidth, maxHeight, left, right, top, bottom, inset, grow, hugs,
         flow, pad, padX, padY, padTop, padBottom, gap, columns, align, justify, background, color, alpha, grey, mask,
         interactable, ignoresPointer, blocks)
};

extern template void ListFieldsOf(Widget&, FieldVisitor&);

}  // namespace qm
