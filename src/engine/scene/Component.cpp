/*
 * Derives a component's create, show and hide hooks from its node's activity and its own enabled
 * flag. `CatchUpWithNode` compares these with what has already run and calls what is due, through
 * `Call`, which reports a standard exception instead of passing it on.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/scene/HookError.h"
#include "engine/scene/World.h"

namespace qm {
std::unique_ptr<Component> Component::Own(Component* made, bool fixedStep, bool frame, bool lateFrame) {
  std::unique_ptr<Component> component(made);
  component->overrides[kFixedStep] = fixedStep;
  component->overrides[kFrame] = frame;
  component->overrides[kLateFrame] = lateFrame;
  return component;
}

std::unique_ptr<Polymorphic> OwnAsRecord(std::unique_ptr<Component> component) {
  return std::unique_ptr<Polymorphic>(component.release());
}

Component::~Component() {
  StopAllRoutines();
  if (World::Exists()) World::Current().Unlist(*this);
}

void Component::SetEnabled(bool isOn) {
  isEnabled = isOn;
  if (node) CatchUpWithNode();
}

void Component::SetFrameHookWanted(bool isOn) {
  isFrameHookWanted = isOn;
  // The list entry holds its own copy of the flag, so both must change together.
  if (isListed[kFrame]) World::Current().listeners[kFrame][placeInList[kFrame]].isWanted = isOn;
}

void Component::CatchUpWithNode() {
  if (node->IsActive() && !isCreated) {
    // Both flags are set before the hook, so that an `OnCreate` that calls `SetEnabled` neither
    // runs again nor is shown early.
    isCreated = true;
    isCreating = true;
    Call(&Component::OnCreate);
    isCreating = false;
  }
  // A node that switches itself while it is being created gets its show hook only once creation is over.
  if (isCreating || isShown == (node->IsActive() && isEnabled)) return;
  // Flipped before the hook: an `OnShow` that disables its component comes back here, finds it
  // shown and gets its `OnHide` at once.
  isShown = !isShown;
  if (isShown) {
    World::Current().Enlist(*this);
  } else {
    World::Current().NoteHidden(*this);
  }
  Call(isShown ? &Component::OnShow : &Component::OnHide);
}

void ReportHookError(const Component& component, const std::exception& error) {
  ReportError(NameOfType(typeid(component)) + " at " + component.GetNode().Path() + ": " + error.what());
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    ReportHookError(*this, error);
  }
}

}  // namespace qm
