/*
 * Runs a button's clicks and holds, and tells one hook, shared by all buttons, which screens they
 * may open. A press clears `wasHeld` and starts the wait for a hold; the click that follows counts
 * only if that wait has not set it.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace qm {

REGISTER(Button)
REGISTER_ELEMENT(tapArea, Button)

namespace {

struct ControlOpenings final : System {
  std::function<void(std::string_view)> expect;
};

void ExpectEachOpenedUnder(const Node& node, const std::function<void(std::string_view)>& expect) {
  if (const Button* button = node.Get<Button>()) {
    for (const std::string& key : button->opens) expect(key);
  }
  for (const auto& child : node.Children()) {
    // Asks each child's own switch, as the root may be hidden; the root's is not asked.
    if (child->IsActiveSelf()) ExpectEachOpenedUnder(*child, expect);
  }
}

}  // namespace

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
  // Restarted, so that a second press counts its half second anew. With no listener nothing waits,
  // and a long press stays a click.
  if (!onHold.IsEmpty()) Restart(hold, AwaitHold());
  Pressable::OnPointerDown(event);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!wasHeld) Click();
}

Routine Button::AwaitHold() {
  co_await RealSeconds(kHoldSeconds);
  // Set before the listeners run; a press let go of earlier leaves it false.
  wasHeld = IsPressed() && IsInteractable();
  if (wasHeld) onHold();
}

}  // namespace qm
