#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"

namespace qm {

REGISTER(Joystick)

namespace {

float KeyAxis(Key less, Key alsoLess, Key more, Key alsoMore) {
  return (Input::IsHeld(more) || Input::IsHeld(alsoMore)) - (Input::IsHeld(less) || Input::IsHeld(alsoLess));
}

// Most frames hold no key, and then the eight keys are not asked one by one.
Vec2 KeyDirection() {
  if (!Input::IsAnyKeyHeld()) return Vec2(0);
  return Normalized({KeyAxis(Key::A, Key::Left, Key::D, Key::Right), KeyAxis(Key::S, Key::Down, Key::W, Key::Up)});
}

}  // namespace

Vec2 Joystick::Direction() const {
  if (isHeld) return pointerDirection;
  if (!usesKeys) return Vec2(0);
  // The keys are read first: walking up the widgets is dearer, and seldom needed in a battle that runs by itself.
  const Vec2 keys = KeyDirection();
  return keys != Vec2(0) && IsShown() && IsInteractable() ? keys : Vec2(0);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  isHeld = true;
  if (mode != JoystickMode::Fixed) stickBase->MoveToScreen(event.position);
  Steer(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (isHeld) Steer(event.position);
}

void Joystick::OnPointerUp(const PointerEvent&) { LetGo(); }

void Joystick::OnHide() {
  Widget::OnHide();
  LetGo();
}

void Joystick::OnLateFrame() {
  const Vec2 direction = Direction();
  const bool isAtRest = !isHeld && direction == Vec2(0);
  // At rest nothing moves: the handle stays in the middle of the ring, and a ring that hides at rest stays hidden.
  if (isAtRest && wasAtRest) return;
  wasAtRest = isAtRest;
  stickHandle->SetOffset(direction * Radius());
  if (hidesAtRest) stickBase->alpha = isAtRest ? 0 : 1;
}

void Joystick::Steer(Vec2 pointer) {
  const Vec2 reach = stickBase->FromScreen(pointer);
  const Vec2 withinRing = ClampLength(reach, Radius());
  if (mode == JoystickMode::Dynamic) stickBase->SetOffset(stickBase->Offset() + reach - withinRing);
  // The ring has just jumped under the pointer, which rounding must not turn into a direction.
  pointerDirection = Length(withinRing) < 1 ? Vec2(0) : withinRing / Radius();
}

void Joystick::LetGo() {
  isHeld = false;
  if (stickBase) stickBase->SetOffset({0, 0});
}

float Joystick::Radius() const { return stickBase->Bounds().Width() * kReachOfRing / 2; }

}  // namespace qm
