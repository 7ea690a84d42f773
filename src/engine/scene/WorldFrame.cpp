/*
 * Advances the world by one frame and keeps the lists of components whose hooks recur. Hooks can
 * show, hide or destroy components while a list is being walked, so changes are made in ways that
 * leave the positions of the others alone: newcomers go to the end, the departed leave null, and
 * the hidden are only flagged. The list is compacted just before its next round, when nothing is
 * walking it.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/HookError.h"
#include "engine/scene/Scheduler.h"

// A world's frame: its clocks, its fixed steps, and the systems and hooks that run in each phase.
namespace qm {
namespace {

constexpr float kLongestFrame = 1.f / 3;
// Sums of rounded frame times can end a hair below a full step. This lets the step run now rather
// than a frame late, and the tiny negative remainder is carried on.
constexpr double kFixedStepTolerance = 1e-6;

// The hooks are called in one guarded stretch rather than each through `Component::Call`. One that throws is reported,
// and the round goes on from the next, which the caller is given.
template <class Listeners>
size_t RunHooksFrom(const Listeners& list, void (Component::*function)(), size_t index, size_t count) {
  Component* component = nullptr;
  try {
    for (; index < count; ++index) {
      if (!list[index].isWanted) continue;
      component = list[index].component;
      if (component && component->IsShown()) (component->*function)();
    }
  } catch (const std::exception& error) {
    ReportHookError(*component, error);
    // Moves past the component that threw. Otherwise the caller would resume at it and call it
    // again.
    ++index;
  }
  return index;
}

}  // namespace

void World::Step(float realSeconds) {
  Scheduler& scheduler = Get<Scheduler>();
  AdvanceClocks(realSeconds);
  // The list is taken out first, so an action that posts another leaves it for the next frame and
  // cannot disturb this loop.
  for (const Callback<>& action : std::exchange(posted, {})) action();
  RunSystems(Phase::BeginFrame);
  RunFixedSteps();
  RunHook(Component::kFrame, &Component::OnFrame);
  scheduler.ResumeDue(Wait::Kind::GameTime);
  RunSystems(Phase::Tweens);
  RunSystems(Phase::Animation);
  RunHook(Component::kLateFrame, &Component::OnLateFrame);
  scheduler.ResumeDue(Wait::Kind::EndOfFrame);
  DestroyDoomed();
  if (!nextSceneName.empty()) SwitchScene();
  RunSystems(Phase::Layout);
}

void World::StepFor(float realSeconds) {
  // The threshold absorbs rounding: at 50 frames per second, 50 frames leave about 0.00000002 of a
  // second, which would otherwise cost a 51st frame. Any larger remainder takes a whole frame.
  for (double left = realSeconds; left > 0.0001; left -= Time::RealDelta())
    Step(1.f / static_cast<float>(Time::TargetFrameRate()));
}

void World::AdvanceClocks(float realSeconds) {
  Time::State& time = Time::state;
  ++time.frame;
  time.realDelta = realSeconds;
  time.realNow += realSeconds;
  // The cap comes before the scale: half a second at scale 2 moves game time by two thirds of a
  // second, while real time moves by the full half.
  time.delta = std::min(realSeconds, kLongestFrame) * time.scale;
  time.now += time.delta;
}

void World::RunFixedSteps() {
  const float frameDelta = Time::Delta();
  fixedTimeOwed += frameDelta;
  while (fixedTimeOwed + kFixedStepTolerance >= Time::FixedDelta()) {
    fixedTimeOwed -= Time::FixedDelta();
    // Hooks and systems read the step's length as the delta while steps run, and the frame's own
    // is put back afterwards. What is left over stays owed: a frame of 0.05 with steps of 0.02
    // runs two and carries 0.01.
    Time::state.delta = Time::FixedDelta();
    RunHook(Component::kFixedStep, &Component::OnFixedStep);
    Scheduler::BeginPhysicsStep();
    RunSystems(Phase::Physics);
    Get<Scheduler>().ResumeDue(Wait::Kind::PhysicsStep);
  }
  Time::state.delta = frameDelta;
}

void World::RunSystems(Phase phase) {
  // A system made during the round runs in it too.
  const std::vector<System*>& list = systemsOfPhase[static_cast<int>(phase)];
  for (size_t index = 0; index < list.size(); ++index) Guarded([&] { list[index]->Run(phase); });
}

void World::Enlist(Component& component) {
  if (!component.hasHadFirstFrame) awaitingFirstFrame.push_back(&component);
  for (int hook = 0; hook < Component::kRecurringHookCount; ++hook) {
    // A component hidden and shown again before the sweep is still listed, so it keeps its place
    // and is not entered twice.
    if (!component.overrides[hook] || std::exchange(component.isListed[hook], true)) continue;
    component.placeInList[hook] = static_cast<uint32_t>(listeners[hook].size());
    listeners[hook].push_back({&component, hook != Component::kFrame || component.isFrameHookWanted});
  }
}

void World::RunFirstFrames() {
  while (!awaitingFirstFrame.empty()) {
    for (Component* component : std::exchange(awaitingFirstFrame, {})) {
      // One that is hidden when its turn comes is not marked, so it can be queued again. The mark
      // is set before the call, which also stops a component queued twice from running twice.
      if (!component || !component->isShown || std::exchange(component->hasHadFirstFrame, true)) continue;
      component->Call(&Component::OnFirstFrame);
    }
  }
}

void World::NoteHidden(const Component& component) {
  for (int hook = 0; hook < Component::kRecurringHookCount; ++hook) {
    if (component.isListed[hook]) mayListHidden[hook] = true;
  }
}

void World::Unlist(const Component& component) {
  NoteHidden(component);
  for (int hook = 0; hook < Component::kRecurringHookCount; ++hook) {
    if (component.isListed[hook]) listeners[hook][component.placeInList[hook]].component = nullptr;
  }
}

void World::Sweep(Component::RecurringHook hook) {
  std::vector<Listener>& list = listeners[hook];
  size_t kept = 0;
  for (Listener& listener : list) {
    Component* const component = listener.component;
    if (component && component->isShown) {
      component->placeInList[hook] = static_cast<uint32_t>(kept);
      // The write position never passes the read position, so compacting in place loses nothing.
      // If the second of three entries goes, the third moves from place 2 to place 1, and its
      // stored place must follow for Unlist to clear the right entry.
      list[kept++] = listener;
    } else if (component) {
      component->isListed[hook] = false;
    }
  }
  list.resize(kept);
}

void World::RunHook(Component::RecurringHook hook, void (Component::*function)()) {
  RunFirstFrames();
  // First frames run before this, so what they hide is swept out in time for this round.
  if (std::exchange(mayListHidden[hook], false)) Sweep(hook);
  // A hook may show a component, which joins the list at its end, and runs from the next frame.
  const size_t count = listeners[hook].size();
  for (size_t next = 0; next < count;) next = RunHooksFrom(listeners[hook], function, next, count);
}

void World::DestroyDoomed() {
  // Destroying a node may doom others, so this repeats until a pass adds none.
  while (!doomed.empty()) {
    for (Node* node : std::exchange(doomed, {})) {
      if (node) node->DestroyNow();
    }
  }
}

}  // namespace qm
