#include "engine/ui/Button.h"

#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(Button)
REGISTER_ELEMENT(tapArea, Button)
template void ListFieldsOf(Pressable&, FieldVisitor&);

namespace {

constexpr float kDip = 0.1f;
constexpr float kDipSeconds = 0.05f;
constexpr float kSpringSeconds = 0.35f;
constexpr float kSpringHalfWaves = 3;

struct ControlSounds final : System {
  std::function<void(std::string_view)> play;
};

struct ControlOpenings final : System {
  std::function<void(std::string_view)> expect;
};

void ExpectEachOpenedUnder(const Node& node, const std::function<void(std::string_view)>& expect) {
  if (const Button* button = node.Get<Button>()) {
    for (const std::string& key : button->opens) expect(key);
  }
  for (const auto& child : node.Children()) {
    if (child->IsActiveSelf()) ExpectEachOpenedUnder(*child, expect);
  }
}

}  // namespace

void Pressable::SetSoundHook(std::function<void(std::string_view)> hook) {
  World::Get<ControlSounds>().play = std::move(hook);
}

Pressable::~Pressable() = default;

Text* Pressable::Label() const { return GetNode().GetInChildren<Text>(); }

void Pressable::SetLabel(std::string_view value) {
  for (Text* label : GetNode().GetAllInChildren<Text>()) {
    if (label == Label() || label->Name() == "buttonLabel") label->SetText(value);
  }
}

void Pressable::OnPointerDown(const PointerEvent&) {
  isPressed = true;
  lastChange = Time::RealNow();
  onPress();
}

void Pressable::OnPointerUp(const PointerEvent&) { Release(); }

void Pressable::OnHide() {
  Widget::OnHide();
  Release();
  lastChange.reset();
}

void Pressable::Release() {
  if (!std::exchange(isPressed, false)) return;
  lastChange = Time::RealNow();
  onRelease();
}

float Pressable::DrawnScale() const {
  if (!bounces || !lastChange) return 1;
  const auto elapsed = static_cast<float>(Time::RealNow() - *lastChange);
  if (isPressed) return 1 - kDip * Clamp01(elapsed / kDipSeconds);
  const float progress = Clamp01(elapsed / kSpringSeconds);
  return 1 - kDip * std::cos(progress * kSpringHalfWaves * kPi) * (1 - progress) * (1 - progress);
}

void Pressable::PlaySound() const {
  const auto& play = World::Get<ControlSounds>().play;
  if (play && !sound.empty()) play(sound);
}

void Button::OnClick(Owner owner, std::function<void()> action) { onClick.Connect({owner, std::move(action)}); }

void Button::SetOpensHook(std::function<void(std::string_view)> hook) {
  World::Get<ControlOpenings>().expect = std::move(hook);
}

void Button::ExpectOpenedUnder(const Node& node) {
  const auto& expect = World::Get<ControlOpenings>().expect;
  if (expect) ExpectEachOpenedUnder(node, expect);
}

void Button::OnCreate() {
  Pressable::OnCreate();
  const auto& expect = World::Get<ControlOpenings>().expect;
  if (!expect) return;
  for (const std::string& key : opens) expect(key);
}

void Button::Click() {
  if (!IsShown() || !IsInteractable()) return;
  PlaySound();
  onClick();
}

void Button::OnPointerDown(const PointerEvent& event) {
  wasHeld = false;
  if (!onHold.IsEmpty()) Restart(hold, AwaitHold());
  Pressable::OnPointerDown(event);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!wasHeld) Click();
}

Routine Button::AwaitHold() {
  co_await RealSeconds(kHoldSeconds);
  wasHeld = IsPressed() && IsInteractable();
  if (wasHeld) onHold();
}

}  // namespace qm
