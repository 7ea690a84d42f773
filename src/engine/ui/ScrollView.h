#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace qm {

/// A column, a grid or (sideways) a row that may be longer than it is. Children pinned to an edge stay where they are.
/// Dragging it has inertia and gives at the ends. While not `scrolls`, only code moves it.
class ScrollView : public Widget, public DragHandler {
 public:
  ScrollView();

  /// How far the content has moved from its start, in screen units.
  float Scroll() const { return scroll; }
  float MaxScroll();
  void SetScroll(float value);
  /// 0 is the start (the top or the left) and 1 the end.
  float Progress();
  void SetProgress(float value);
  /// Brings a widget somewhere below it to the middle, or as near as the ends allow.
  void ScrollTo(Widget& target, bool glides = false);
  void GlideTo(float value);
  bool IsMoving() const;
  /// Returns false if there is nothing to scroll.
  bool Wheel(float notches);

  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Signal<> onScrolled;

  bool scrolls = true;

  void OnHide() override;
  void OnFrame() override;

 protected:
  Vec2 MeasureContent(Vec2 room) override;
  void ArrangeContent(const Rect& area) override;
  bool Yields(Flow along) const override;

  /// 0 for x and 1 for y.
  int Axis() const { return flow == Flow::Row ? 0 : 1; }
  /// Layout reports the lengths here, which brings a resting view back between its ends.
  void SetLengths(float content, float view);
  void MoveTo(float value, bool glides);
  float ViewLength() const { return viewLength; }

 private:
  void Shift(float value);
  void Coast(float seconds);
  void Glide(float seconds);
  Vec2 MeasureAll(Vec2 room);

  float scroll = 0;
  float maxScroll = 0;
  float viewLength = 0;
  float velocity = 0;
  float scrollLastFrame = 0;
  bool isDragged = false;
  std::optional<float> glideTarget;

  FIELDS(scrolls)
};

}  // namespace qm
