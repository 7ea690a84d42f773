#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace qm {

/// `Floating` jumps to where the press lands, and `Dynamic` also trails after a pointer that leaves its ring.
NAMED_ENUM(JoystickMode, Fixed, Floating, Dynamic);

/// The widget is the area that takes the press. Its child "stickBase" is the ring, and "stickHandle" lies in that.
class Joystick : public Widget, public PointerHandler, public DragHandler {
 public:
  /// At most 1 long, y up; zero while hidden or left alone.
  Vec2 Direction() const;
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  JoystickMode mode = JoystickMode::Floating;
  /// Whether WASD and the arrows move it too.
  bool usesKeys = false;
  /// Shows the ring only while it is in use.
  bool hidesAtRest = false;
  Ref<Widget> stickBase;
  Ref<Widget> stickHandle;

  void OnHide() override;
  void OnLateFrame() override;

 private:
  /// How far out in the ring the handle goes.
  static constexpr float kReachOfRing = 0.75f;

  void Steer(Vec2 pointer);
  void LetGo();
  float Radius() const;

  Vec2 pointerDirection{0, 0};
  bool isHeld = false;
  /// As it was in the last frame: not held and pointing nowhere.
  bool wasAtRest = false;

  FIELDS(mode, usesKeys, hidesAtRest, stickBase, stickHandle)
};

}  // namespace qm
