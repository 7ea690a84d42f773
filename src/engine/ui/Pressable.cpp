/*
 * Tracks whether a control is held and derives its drawn scale from the time since that last
 * changed, so there is no animation to advance each frame. The pointer events and OnHide set
 * `isPressed` and `lastChange`, and DrawnScale reads them. Sounds go through one hook kept in the
 * World.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

// What buttons and toggles share: the dip under the pointer, the spring back, the sound and the label.

namespace qm {

template void ListFieldsOf(Pressable&, FieldVisitor&);

namespace {

constexpr float kDip = 0.1f;
constexpr float kDipSeconds = 0.05f;
constexpr float kSpringSeconds = 0.35f;
constexpr float kSpringHalfWaves = 3;

struct ControlSounds final : System {
  std::function<void(std::string_view)> play;
};

}  // namespace

void Pressable::SetSoundHook(std::function<void(std::string_view)> hook) {
  World::Get<ControlSounds>().play = std::move(hook);
}

Pressable::Pressable() = default;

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
  // Has to follow Release, which may set it; otherwise the spring could still be running when the
  // control is shown again.
  lastChange.reset();
}

void Pressable::Release() {
  // Lets onRelease fire once per press, though both the pointer going up and hiding lead here.
  if (!std::exchange(isPressed, false)) return;
  lastChange = Time::RealNow();
  onRelease();
}

float Pressable::DrawnScale() const {
  if (!bounces || !lastChange) return 1;
  const auto elapsed = static_cast<float>(Time::RealNow() - *lastChange);
  if (isPressed) return 1 - kDip * Clamp01(elapsed / kDipSeconds);
  const float progress = Clamp01(elapsed / kSpringSeconds);
  // Starts at 0.9, overshoots to about 1.04 after a third of the time and ends at 1, where the
  // squared factor reaches 0.
  return 1 - kDip * std::cos(progress * kSpringHalfWaves * kPi) * (1 - progress) * (1 - progress);
}

void Pressable::PlaySound() const {
  const auto& play = World::Get<ControlSounds>().play;
  if (play && !sound.empty()) play(sound);
}

}  // namespace qm
