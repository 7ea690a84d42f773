#include "engine/core/Signal.h"

#include <utility>

namespace qm {

SignalListeners::SignalListeners() = default;
SignalListeners::SignalListeners(SignalListeners&& other) noexcept = default;
SignalListeners& SignalListeners::operator=(SignalListeners&& other) noexcept = default;
SignalListeners::~SignalListeners() = default;

SignalListeners::Id SignalListeners::Add(std::unique_ptr<Listener> listener) {
  Remove([](const Listener& connected) { return !connected.CanBeCalled(); });
  listener->id = ++lastId;
  listeners.push_back(std::move(listener));
  return lastId;
}

void SignalListeners::Disconnect(Id id) {
  Remove([id](const Listener& listener) { return listener.id == id; });
}

void SignalListeners::Disconnect(Owner owner) {
  Remove([owner](const Listener& listener) { return listener.owner == owner; });
}

void SignalListeners::Clear() {
  Remove([](const Listener&) { return true; });
}

template <class Predicate>
void SignalListeners::Remove(Predicate matches) {
  std::erase_if(listeners, [&](const std::shared_ptr<Listener>& listener) {
    if (!matches(*listener)) return false;
    listener->isRemoved = true;
    return true;
  });
}

void SignalListeners::CallEach(CallWith callWith, const void* call) const {
  // Each listener is held for its call, so that one which disconnects itself, or ends the signal's owner, runs to
  // its end. Most signals have one listener at most, and need no list for that.
  if (listeners.size() == 1) {
    const std::shared_ptr<Listener> only = listeners.front();
    return CallOne(*only, callWith, call);
  }
  for (const auto snapshot = listeners; const auto& listener : snapshot) CallOne(*listener, callWith, call);
}

void SignalListeners::CallOne(const Listener& listener, CallWith callWith, const void* call) {
  if (!listener.isRemoved && listener.CanBeCalled()) Guarded([&] { callWith(listener, call); });
}

}  // namespace qm
