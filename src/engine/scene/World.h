#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace qm {

/// The points of a frame at which systems run, in order. The components' hooks run in between, as noted.
enum class Phase {
  BeginFrame,  ///< Input and the answers of services.
  Physics,     ///< Once per fixed step, after `OnFixedStep`.
  Tweens,      ///< After `OnFrame` and the routines.
  Animation,
  Layout,  ///< After `OnLateFrame`, the end-of-frame routines, destruction and a scene load: last before drawing.
  SceneUnloaded,  ///< Only when scenes change: the old one is gone and the new one not yet there.
};

/// A service of which each world has one, made on first use by `World::Get`.
class System : public Object {
 public:
  virtual void Run(Phase) {}
  /// Whether `Run` has anything to do in that phase; it is called in those phases only. Asked once, when it is made.
  virtual bool RunsIn(Phase) const { return true; }
};

/// Everything that runs: the scene tree, the clocks and the systems. One exists at a time. It needs no window.
class World {
 public:
  /// Resets the clocks and seeds `Random`.
  explicit World(uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static bool Exists() { return current != nullptr; }
  static World& Current() {
    if (!current) ThrowNoWorld();
    return *current;
  }

  template <class T>
  static T& Get() {
    static const size_t index = NextSystemIndex();
    World& world = Current();
    System* system = world.FindSystem(index);
    // One that keeps `System::Run` is never called.
    constexpr bool kRuns = !std::same_as<decltype(&T::Run), void (System::*)(Phase)>;
    return static_cast<T&>(system ? *system : world.AddSystem(index, new T(), kRuns));
  }

  /// Runs one frame that took so much real time. Game time skips what exceeds a third of a second.
  void Step(float realSeconds);
  /// Runs frames at the target frame rate.
  void StepFor(float realSeconds);
  /// Calls back at the beginning of the next frame, whether the owner is shown or not.
  static void Post(Callback<> action);

  /// At the end of the frame, replaces the scene with the template "Scenes/" + name.
  static void LoadScene(std::string_view name);
  static const std::string& SceneName();
  static Node& SceneRoot();
  static Node& PersistentRoot();
  /// The parent of what is never shown: prototypes, and nodes that wait for their destruction.
  static Node& HiddenRoot();
  /// The first active component of that class, or null. It walks the whole tree.
  template <class T>
  static T* FindActive() {
    for (Node* root : {&PersistentRoot(), &SceneRoot()}) {
      for (T* component : root->GetAllInChildren<T>()) {
        if (component->IsActive()) return component;
      }
    }
    return nullptr;
  }

  /// Asks whoever runs the loop to end it.
  static void Quit();
  bool IsQuitting() const { return isQuitting; }

 private:
  friend class Node;
  friend class Component;

  [[noreturn]] static void ThrowNoWorld();
  static size_t NextSystemIndex();
  System* FindSystem(size_t index) const { return index < systemsByIndex.size() ? systemsByIndex[index] : nullptr; }
  /// Takes `made` over, which spares each system's class an owning pointer of its own type.
  System& AddSystem(size_t index, System* made, bool runs);

  /// A component on a hook's list, and whether the hook is wanted, kept beside it so that one which is not wanted costs
  /// no look at the component. A component that goes leaves null in its place.
  struct Listener {
    Component* component = nullptr;
    bool isWanted = true;
  };

  void Enlist(Component& component);
  void AdvanceClocks(float realSeconds);
  void RunSystems(Phase phase);
  void RunFirstFrames();
  void RunHook(Component::RecurringHook hook, void (Component::*function)());
  /// A component that leaves the shown is dropped from its hooks' lists at their next run.
  void NoteHidden(const Component& component);
  void Unlist(const Component& component);
  /// Drops what has been hidden or has gone, keeping the order of the rest.
  void Sweep(Component::RecurringHook hook);
  void RunFixedSteps();
  void DestroyDoomed();
  static void Empty(Node& root);
  void SwitchScene();

  static World* current;

  std::unique_ptr<Node> sceneRoot;
  std::unique_ptr<Node> persistentRoot;
  std::unique_ptr<Node> hiddenRoot;
  std::string sceneName;
  std::string nextSceneName;
  static constexpr int kPhaseCount = static_cast<int>(Phase::SceneUnloaded) + 1;

  std::vector<std::unique_ptr<System>> systems;
  std::vector<System*> systemsByIndex;
  /// In the order in which they were made.
  std::vector<System*> systemsOfPhase[kPhaseCount];
  std::vector<Ref<Component>> awaitingFirstFrame;
  std::vector<Listener> listeners[Component::kRecurringHookCount];
  /// Whether a component of the list has been hidden or has gone since the list was last swept.
  bool mayListHidden[Component::kRecurringHookCount] = {};
  std::vector<Ref<Node>> doomed;
  std::vector<Callback<>> posted;
  double fixedTimeOwed = 0;
  bool isQuitting = false;
};

}  // namespace qm
