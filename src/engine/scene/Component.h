#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace qm {

/// Behaviour attached to a node. It lives exactly as long as the node.
class Component : public Object {
 public:
  ~Component() override;

  // Hooks. The recurring ones run only while the component is shown, and cost nothing unless overridden.

  /// The template has set the fields of the whole instance; children come first. Runs also inside hidden nodes.
  virtual void OnBind() {}
  /// Once, when the node first becomes active; parents come first.
  virtual void OnCreate() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  /// Once, before the first of the three hooks below.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  /// After routines, tweens and animation.
  virtual void OnLateFrame() {}
  /// After each scene load, for every component that has been created, shown or not.
  virtual void OnSceneLoaded() {}
  /// Only if `OnCreate` has run.
  virtual void OnDestroy() {}
  virtual void OnParentChanged() {}
  /// A child of the node came, went, changed its place, or was switched on or off.
  virtual void OnChildrenChanged() {}

  Node& GetNode() const { return *node; }
  template <class T>
  T* Get() const {
    return node->Get<T>();
  }

  /// A disabled component counts as hidden for its hooks, but its routines go on.
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool isOn);
  /// Enabled, on an active node.
  bool IsShown() const { return isShown; }

  // Routines and delayed actions end when the node is hidden, and do not start on a hidden one.

  /// Runs the routine at once, up to its first wait.
  RoutineHandle Start(Routine routine);
  /// Does nothing while `handle` is running.
  void StartUnlessRunning(RoutineHandle& handle, Routine routine);
  /// Stops `handle` first.
  void Restart(RoutineHandle& handle, Routine routine);
  /// In game time.
  RoutineHandle Delay(float seconds, std::function<void()> action);
  /// After any wait, such as `RealSeconds(1)` or `EndOfFrame()`.
  RoutineHandle Delay(Wait wait, std::function<void()> action);
  void StopAllRoutines();

  // The node's most used operations.

  const std::string& Name() const { return node->Name(); }
  const std::string& Tag() const { return node->Tag(); }
  bool IsActive() const { return node->IsActive(); }
  bool IsActiveSelf() const { return node->IsActiveSelf(); }
  void SetActive(bool isOn) { node->SetActive(isOn); }
  void Show() { node->Show(); }
  void Hide() { node->Hide(); }
  void ShowAt(Vec2 position) { node->ShowAt(position); }
  Vec2 Position() const { return node->Position(); }
  void SetPosition(Vec2 position) { node->SetPosition(position); }

 protected:
  /// `OnFrame` is called only while it is wanted, as it is at first. A component that has nothing to do on most frames
  /// says so and saves the call; it keeps its place among the others all the same.
  void SetFrameHookWanted(bool isOn);

 private:
  friend class Node;
  friend class World;
  template <class T>
  friend std::unique_ptr<Component> MakeComponent();

  enum RecurringHook { kFixedStep, kFrame, kLateFrame, kRecurringHookCount };

  /// Owns a component just made, with which of the recurring hooks its class overrides. Out of line, so that each
  /// class's `MakeComponent` leaves the owning pointer's code to this file.
  static std::unique_ptr<Component> Own(Component* made, bool fixedStep, bool frame, bool lateFrame);

  /// Runs whichever of the create, show and hide hooks the node's activity calls for.
  void CatchUpWithNode();
  /// Reports what the hook throws, with the place.
  void Call(void (Component::*hook)());
  void Launch(RoutineHandle& handle, Routine routine);

  Node* node = nullptr;
  std::vector<RoutineHandle> routines;
  bool overrides[kRecurringHookCount] = {};
  bool isListed[kRecurringHookCount] = {};
  /// Its place in each list that it is on.
  uint32_t placeInList[kRecurringHookCount] = {};
  bool isFrameHookWanted = true;
  bool isEnabled = true;
  bool isCreated = false;
  bool isCreating = false;
  bool isShown = false;
  bool hasHadFirstFrame = false;
};

/// Held as a `Component`, which spares each class an owning pointer of its own type.
template <class T>
std::unique_ptr<Component> MakeComponent() {
  using BaseHook = void (Component::*)();
  constexpr bool fixedStep = !requires { requires std::same_as<decltype(&T::OnFixedStep), BaseHook>; };
  constexpr bool frame = !requires { requires std::same_as<decltype(&T::OnFrame), BaseHook>; };
  constexpr bool lateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), BaseHook>; };
  return Component::Own(new T(), fixedStep, frame, lateFrame);
}

/// A component as a record of the registry.
std::unique_ptr<Polymorphic> OwnAsRecord(std::unique_ptr<Component> component);

template <class T>
std::unique_ptr<Polymorphic> CreateRegistered(Component*) {
  return OwnAsRecord(MakeComponent<T>());
}

/// Lets a function take a node or any component on it, by pointer, reference or `Ref`.
class NodeArgument {
 public:
  NodeArgument(std::nullptr_t) {}
  NodeArgument(Node* node) : node(node) {}
  NodeArgument(Node& node) : node(&node) {}
  NodeArgument(const Component* component) : node(component ? &component->GetNode() : nullptr) {}
  NodeArgument(const Component& component) : node(&component.GetNode()) {}
  template <class T>
  NodeArgument(const Ref<T>& object) : NodeArgument(object.Get()) {}

  Node* Get() const { return node; }
  Node& operator*() const { return *node; }
  Node* operator->() const { return node.operator->(); }

 private:
  Ref<Node> node;
};

}  // namespace qm
