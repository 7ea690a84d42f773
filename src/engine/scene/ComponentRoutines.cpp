#include "engine/scene/Component.h"

#include <utility>

#include "engine/scene/Scheduler.h"

// A component's routines and delayed actions, which the world's scheduler runs while the component's node is active.
namespace qm {
namespace {

Routine RunAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  if (action) action();
}

}  // namespace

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
