#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace qm {

/// A function to call later, and its owner: `Fetch({this, [this](bool ok) { ... }})` or `Fetch({this,
/// &Login::OnFetched})`. Calling an empty callback, or one whose owner is gone, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Owner owner, std::function<void(Args...)> function) : owner(owner), function(std::move(function)) {}
  template <class Class, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Class* object, Method method)
      : Callback(object, [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }) {}

  explicit operator bool() const { return function && owner.IsAlive(); }
  Owner GetOwner() const { return owner; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function;  // The call may replace or destroy this callback.
    Guarded([&] { running(std::forward<Args>(args)...); });
  }

 private:
  template <class...>
  friend class Signal;

  /// For a callback that nothing replaces or destroys during its call.
  void CallInPlace(Args... args) const {
    if (*this) Guarded([&] { function(std::forward<Args>(args)...); });
  }

  Owner owner = nullptr;
  std::function<void(Args...)> function;
};

/// Calls its listeners in the order in which they connected. One that connects during a call waits for the next, and
/// one that is disconnected during a call is not called any more.
template <class... Args>
class Signal {
 public:
  using Id = int;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  Signal(Signal&&) = default;
  Signal& operator=(Signal&&) = default;

  Id Connect(Callback<Args...> callback) {
    Remove([](const Listener& listener) { return !listener.callback; });
    listeners.push_back(std::make_shared<Listener>(std::move(callback), ++lastId));
    return lastId;
  }
  template <class OwnerPointer, class Function>
  Id Connect(const OwnerPointer& owner, Function function) {
    return Connect(Callback<Args...>(owner, std::move(function)));
  }

  void Disconnect(Id id) {
    Remove([id](const Listener& listener) { return listener.id == id; });
  }
  void Disconnect(Owner owner) {
    Remove([owner](const Listener& listener) { return listener.callback.GetOwner() == owner; });
  }
  void Clear() {
    Remove([](const Listener&) { return true; });
  }
  bool IsEmpty() const { return listeners.empty(); }

  void operator()(Args... args) const {
    // Each listener is held for its call, so that one which disconnects itself, or ends the signal's owner, runs to
    // its end. Most signals have one listener at most, and need no list for that.
    if (listeners.empty()) return;
    if (listeners.size() == 1) {
      const std::shared_ptr<Listener> only = listeners.front();
      return only->Call(args...);
    }
    for (const auto snapshot = listeners; const auto& listener : snapshot) listener->Call(args...);
  }

 private:
  struct Listener {
    /// Its callback is never replaced, and lives as long as the listener, so it is called where it lies.
    void Call(Args... args) const {
      if (!isRemoved) callback.CallInPlace(args...);
    }

    Callback<Args...> callback;
    Id id;
    bool isRemoved = false;
  };

  template <class Predicate>
  void Remove(Predicate matches) {
    std::erase_if(listeners, [&](const std::shared_ptr<Listener>& listener) {
      if (!matches(*listener)) return false;
      listener->isRemoved = true;
      return true;
    });
  }

  std::vector<std::shared_ptr<Listener>> listeners;
  Id lastId = 0;
};

}  // namespace qm
