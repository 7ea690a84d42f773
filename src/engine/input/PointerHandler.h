#pragma once

#include "engine/core/Math.h"

namespace qm {

/// In screen units, y down. `Widget::MoveToScreen` and `Widget::FromScreen` take them as they are.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  /// Since the last event.
  Vec2 delta;
};

/// A second base for components. The widget on such a component's node catches the pointer, and the nearest node with
/// a handler at or above the widget that was hit gets the press.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the press ends, also when a scroll view takes it over.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After a press and a release on the same node with no drag between them.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

/// Like `PointerHandler`; a drag goes to the nearest handler that wants it.
class DragHandler {
 public:
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace qm
