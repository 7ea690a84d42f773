#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/scene/HookError.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scheduler.h"

namespace qm {
namespace {

constexpr float kLongestFrame = 1.f / 3;
constexpr float kShortestFixedStep = 0.0001f;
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
    ++index;
  }
  return index;
}

}  // namespace

World* World::current = nullptr;

Time::State Time::state;

void Time::SetFixedDelta(float seconds) { state.fixedDelta = std::max(seconds, kShortestFixedStep); }

World::World(uint64_t seed)
    : sceneRoot(Node::MakeRoot("scene", true)),
      persistentRoot(Node::MakeRoot("persistent", true)),
      hiddenRoot(Node::MakeRoot("hidden", false)) {
  if (current) throw std::logic_error("There is a world already.");
  current = this;
  Time::state = {};
  Random::Seed(seed);
}

World::~World() {
  for (std::vector<System*>& list : systemsOfPhase) list.clear();
  // A destroy hook may create nodes, such as a manager that is made on first use.
  while (sceneRoot->ChildCount() + persistentRoot->ChildCount() + hiddenRoot->ChildCount() > 0) {
    for (Node* root : {sceneRoot.get(), persistentRoot.get(), hiddenRoot.get()}) Empty(*root);
  }
  while (!systems.empty()) {
    const std::unique_ptr<System> last = std::move(systems.back());
    systems.pop_back();
    std::ranges::replace(systemsByIndex, last.get(), nullptr);
  }
  current = nullptr;
}

void World::ThrowNoWorld() { throw std::logic_error("There is no world."); }

size_t World::NextSystemIndex() {
  static size_t next = 0;
  return next++;
}

System& World::AddSystem(size_t index, System* made, bool runs) {
  std::unique_ptr<System> system(made);
  systemsByIndex.resize(std::max(systemsByIndex.size(), index + 1));
  systemsByIndex[index] = system.get();
  for (int phase = 0; runs && phase < kPhaseCount; ++phase) {
    if (system->RunsIn(static_cast<Phase>(phase))) systemsOfPhase[phase].push_back(system.get());
  }
  return *systems.emplace_back(std::move(system));
}

void World::Step(float realSeconds) {
  Scheduler& scheduler = Get<Scheduler>();
  AdvanceClocks(realSeconds);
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
  for (double left = realSeconds; left > 0.0001; left -= Time::RealDelta())
    Step(1.f / static_cast<float>(Time::TargetFrameRate()));
}

void World::AdvanceClocks(float realSeconds) {
  Time::State& time = Time::state;
  ++time.frame;
  time.realDelta = realSeconds;
  time.realNow += realSeconds;
  time.delta = std::min(realSeconds, kLongestFrame) * time.scale;
  time.now += time.delta;
}

void World::RunFixedSteps() {
  const float frameDelta = Time::Delta();
  fixedTimeOwed += frameDelta;
  while (fixedTimeOwed + kFixedStepTolerance >= Time::FixedDelta()) {
    fixedTimeOwed -= Time::FixedDelta();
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
    if (!component.overrides[hook] || std::exchange(component.isListed[hook], true)) continue;
    component.placeInList[hook] = static_cast<uint32_t>(listeners[hook].size());
    listeners[hook].push_back({&component, hook != Component::kFrame || component.isFrameHookWanted});
  }
}

void World::RunFirstFrames() {
  while (!awaitingFirstFrame.empty()) {
    for (Component* component : std::exchange(awaitingFirstFrame, {})) {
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
      list[kept++] = listener;
    } else if (component) {
      component->isListed[hook] = false;
    }
  }
  list.resize(kept);
}

void World::RunHook(Component::RecurringHook hook, void (Component::*function)()) {
  RunFirstFrames();
  if (std::exchange(mayListHidden[hook], false)) Sweep(hook);
  // A hook may show a component, which joins the list at its end, and runs from the next frame.
  const size_t count = listeners[hook].size();
  for (size_t next = 0; next < count;) next = RunHooksFrom(listeners[hook], function, next, count);
}

void World::DestroyDoomed() {
  while (!doomed.empty()) {
    for (Node* node : std::exchange(doomed, {})) {
      if (node) node->DestroyNow();
    }
  }
}

void World::Empty(Node& root) {
  // All go dark first, so that no hide hook meets a neighbour that is gone.
  for (int index = root.ChildCount() - 1; index >= 0; --index) {
    if (index < root.ChildCount()) root.Child(index).Hide();
  }
  while (root.ChildCount() > 0) root.children.back()->DestroyNow();
}

void World::SwitchScene() {
  Empty(*sceneRoot);
  sceneName = std::exchange(nextSceneName, {});
  RunSystems(Phase::SceneUnloaded);
  Guarded([this] { Prefab("Scenes/" + sceneName).Instantiate(); });
  for (Node* root : {persistentRoot.get(), sceneRoot.get()}) {
    for (Component* component : root->GetAllInChildren<Component>()) {
      if (component->isCreated) component->Call(&Component::OnSceneLoaded);
    }
  }
}

void World::Post(Callback<> action) { Current().posted.push_back(std::move(action)); }
void World::LoadScene(std::string_view name) { Current().nextSceneName = name; }
const std::string& World::SceneName() { return Current().sceneName; }
Node& World::SceneRoot() { return *Current().sceneRoot; }
Node& World::PersistentRoot() { return *Current().persistentRoot; }
Node& World::HiddenRoot() { return *Current().hiddenRoot; }
void World::Quit() { Current().isQuitting = true; }

}  // namespace qm
