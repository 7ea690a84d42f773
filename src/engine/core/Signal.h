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

  Owner owner = nullptr;
  std::function<void(Args...)> function;
};

/// What a signal does whatever its arguments, compiled once: it keeps its listeners in the order in which they
/// connected, removes them, and calls each in turn through the signal's own arguments.
class SignalListeners {
 public:
  using Id = int;

  void Disconnect(Id id);
  void Disconnect(Owner owner);
  void Clear();
  bool IsEmpty() const { return listeners.empty(); }

 protected:
  struct Listener {
    Listener(Owner owner, bool hasFunction) : owner(owner), hasFunction(hasFunction) {}
    virtual ~Listener() = default;

    /// As its callback would tell: it has a function, and its owner is there.
    bool CanBeCalled() const { return hasFunction && owner.IsAlive(); }

    Owner owner;
    bool hasFunction;
    Id id = 0;
    bool isRemoved = false;
  };
  /// Calls the listener with the arguments that `call` holds.
  using CallWith = void (*)(const Listener& listener, const void* call);

  SignalListeners();
  SignalListeners(SignalListeners&& other) noexcept;
  SignalListeners& operator=(SignalListeners&& other) noexcept;
  ~SignalListeners();

  /// Drops the listeners that can no longer be called first.
  Id Add(std::unique_ptr<Listener> listener);
  /// Each listener that is connected when the call begins, and not disconnected before its turn.
  void CallEach(CallWith callWith, const void* call) const;

 private:
  template <class Predicate>
  void Remove(Predicate matches);
  /// Needs nothing of the signal, which the listener before may have ended.
  static void CallOne(const Listener& listener, CallWith callWith, const void* call);

  std::vector<std::shared_ptr<Listener>> listeners;
  Id lastId = 0;
};

/// Calls its listeners in the order in which they connected. One that connects during a call waits for the next, and
/// one that is disconnected during a call is not called any more.
template <class... Args>
class Signal : private SignalListeners {
 public:
  using SignalListeners::Id;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  Signal(Signal&&) = default;
  Signal& operator=(Signal&&) = default;

  Id Connect(Callback<Args...> callback) {
    return Add(std::unique_ptr<Listener>(new TypedListener(callback.owner, std::move(callback.function))));
  }
  template <class OwnerPointer, class Function>
  Id Connect(const OwnerPointer& owner, Function function) {
    return Connect(Callback<Args...>(owner, std::move(function)));
  }

  using SignalListeners::Clear;
  using SignalListeners::Disconnect;
  using SignalListeners::IsEmpty;

  void operator()(Args... args) const {
    if (IsEmpty()) return;
    // Each listener is given its own copy of the arguments.
    const auto call = [&](const Listener& listener) { static_cast<const TypedListener&>(listener).function(args...); };
    CallEach(&Invoke<decltype(call)>, &call);
  }

 private:
  struct TypedListener final : Listener {
    TypedListener(Owner owner, std::function<void(Args...)> function)
        : Listener(owner, static_cast<bool>(function)), function(std::move(function)) {}

    /// Never replaced, and lives as long as the listener, so it is called where it lies.
    std::function<void(Args...)> function;
  };

  template <class Call>
  static void Invoke(const Listener& listener, const void* call) {
    (*static_cast<const Call*>(call))(listener);
  }
};

}  // namespace qm
