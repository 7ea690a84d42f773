#pragma once

#include <any>
#include <functional>
#include <source_location>
#include <type_traits>

#include "engine/scene/World.h"
#include "foundation/EventID.h"

namespace qm {

/// Carries notifications between parts of the game that do not call each other. Use the functions below it:
///
///     RegisterListener(EventID::UnitDie, this, &BaseMode::OnUnitDie);  // void OnUnitDie(int battleId)
///     ListenWhileShown(EventID::AdjustItems, this, [this] { Reload(); });
///     PostEvent(EventID::UnitDie, battleId);
///
/// Listeners are called in the order of their registration, which ends with its owner or with the scene, whichever
/// goes first. A listener takes exactly the type that is posted, or nothing. One that throws is reported and removed.
class EventDispatcher final : public System {
 public:
  struct Listener {
    Owner owner;
    std::function<void(const std::any&)> call;
    /// Set for a listener that hears events only while this is shown.
    Ref<const Component> shownOwner = nullptr;
    std::source_location origin = {};
  };

  static EventDispatcher& Instance();

  void Add(EventID eventID, Listener listener);
  /// False when the event has no listeners at all.
  bool Remove(EventID eventID, Owner owner);
  void Post(EventID eventID, const std::any& argument);
  void Run(Phase phase) override;
  bool RunsIn(Phase phase) const override { return phase == Phase::SceneUnloaded; }

  /// Turns a member function or a lambda of no or one parameter into a function of the posted argument.
  template <class OwnerPointer, class Function>
  static std::function<void(const std::any&)> Unpack(OwnerPointer owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return Bind(&*owner, function);
    } else {
      return [function](const std::any& posted) mutable { Call(&function, &Function::operator(), posted); };
    }
  }

 private:
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  template <class Class, class Method>
  static auto Bind(Class* object, Method method) {
    return [object, method](const std::any& posted) { Call(object, method, posted); };
  }
  template <class Object, class Result, class Class, class... Parameter>
  static void Call(Object* object, Result (Class::*method)(Parameter...), [[maybe_unused]] const std::any& posted) {
    (object->*method)(std::any_cast<const std::decay_t<Parameter>&>(posted)...);
  }
  template <class Object, class Result, class Class, class... Parameter>
  static void Call(Object* object, Result (Class::*method)(Parameter...) const,
                   [[maybe_unused]] const std::any& posted) {
    (object->*method)(std::any_cast<const std::decay_t<Parameter>&>(posted)...);
  }

  Listeners& ListenersOf(EventID eventID);

  std::vector<Listeners> listenersByEvent;
};

/// Registering twice is being called twice.
template <class OwnerPointer, class Function>
void RegisterListener(EventID eventID, OwnerPointer owner, Function function) {
  EventDispatcher::Instance().Add(eventID, {owner, EventDispatcher::Unpack(owner, std::move(function))});
}

/// For `OnShow`, and needs nothing in `OnHide`: a hidden owner hears nothing, and the same line run again replaces its
/// earlier registration.
template <class OwnerClass, class Function>
void ListenWhileShown(EventID eventID, OwnerClass* owner, Function function,
                      std::source_location origin = std::source_location::current()) {
  EventDispatcher::Instance().Add(eventID, {owner, EventDispatcher::Unpack(owner, std::move(function)), owner, origin});
}

/// Ends every registration of that owner for the event, also in the middle of a post.
void RemoveListener(EventID eventID, Owner owner);
/// The same for all events. Inside a class with a member of this name, write `qm::RemoveListeners(this)`.
void RemoveListeners(Owner owner);

void PostEvent(EventID eventID, const std::any& argument = {});

}  // namespace qm
