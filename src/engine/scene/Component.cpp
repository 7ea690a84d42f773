#include "engine/scene/Component.h"

#include <utility>

#include "engine/scene/HookError.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

Routine RunAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  if (action) action();
}

}  // namespace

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
  if (isListed[kFrame]) World::Current().listeners[kFrame][placeInList[kFrame]].isWanted = isOn;
}

void Component::CatchUpWithNode() {
  if (node->IsActive() && !isCreated) {
    isCreated = true;
    isCreating = true;
    Call(&Component::OnCreate);
    isCreating = false;
  }
  // A node that switches itself while it is being created gets its show hook only once creation is over.
  if (isCreating || isShown == (node->IsActive() && isEnabled)) return;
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

void Component::Launch(RoutineHandle& handle, Routine routine) {
  if (!node->IsActive()) return;
  const auto running = std::make_shared<RunningRoutine>(std::move(routine));
  handle = RoutineHandle(running);  // Set before the first step, in which the routine may stop itself by it.
  std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
  routines.push_back(handle);
  World::Get<Scheduler>().Add(running);
  running->Resume();
}

RoutineHandle Component::Start(Routine routine) {
  RoutineHandle handle;
  Launch(handle, std::move(routine));
  return handle;
}

void Component::StartUnlessRunning(RoutineHandle& handle, Routine routine) {
  if (!handle.IsRunning()) Launch(handle, std::move(routine));
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
  handle.Stop();
  Launch(handle, std::move(routine));
}

RoutineHandle Component::Delay(float seconds, std::function<void()> action) {
  return Delay(Seconds(seconds), std::move(action));
}

RoutineHandle Component::Delay(Wait wait, std::function<void()> action) {
  return Start(RunAfter(wait, std::move(action)));
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

}  // namespace qm
