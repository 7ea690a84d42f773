/*
 * Keeps the listeners of each event in a list and calls them with whatever is posted. Removal has
 * two steps: a listener is first retired by clearing its owner, then pruned from the list. A post
 * walks a copy of the list whose entries are shared with the original, so a retirement during the
 * post takes effect at once. The free functions forward to the world's one dispatcher, and
 * unloading a scene empties it.
 */
#include "foundation/EventDispatcher.h"

#include "foundation/DebugCustom.h"

namespace qm {
namespace {

using Listener = EventDispatcher::Listener;

/// A post under way may still hold the listener, and passes it over from now on.
void Retire(Listener& listener) { listener.owner = nullptr; }

// Same owner, same file and same line mean the same registration. Plain registrations have no
// `shownOwner` and so never match; two `ListenWhileShown` calls for one event and owner on a
// single line would replace each other.
bool IsRepeatOf(const Listener& earlier, const Listener& later) {
  return later.shownOwner && earlier.owner == later.owner && earlier.origin.line() == later.origin.line() &&
         std::string_view(earlier.origin.file_name()) == later.origin.file_name();
}

/// False when the listener failed and was retired.
bool Deliver(EventID eventID, Listener& listener, const std::any& argument) {
  // A skipped listener counts as delivered: a hidden one must keep its place for when it is shown
  // again.
  if (!listener.owner.IsAlive() || (listener.shownOwner && !listener.shownOwner->IsShown())) return true;
  try {
    // A mismatched argument also ends in the handler below: a listener that takes `int` throws
    // `std::bad_any_cast` when a `float` is posted.
    listener.call(argument);
  } catch (const std::exception& error) {
    DebugCustom::LogWarning("Error when PostEvent : {0}, message : {1}", eventID, error.what());
    ReportError(Format("Remove listener at {0} that cause the exception, message: {1}", eventID, error.what()));
    Retire(listener);
    return false;
  }
  return true;
}

/// Drops the retired and those whose owner is gone, so that an event whose last listener has left has none.
void Prune(std::vector<std::shared_ptr<Listener>>& listeners) {
  std::erase_if(listeners, [](const std::shared_ptr<Listener>& listener) { return !listener->owner.IsAlive(); });
}

}  // namespace

EventDispatcher& EventDispatcher::Instance() { return World::Get<EventDispatcher>(); }

void EventDispatcher::Add(EventID eventID, Listener listener) {
  DebugCustom::Assert(eventID != EventID::None, "RegisterListener, event = None !!");
  Listeners& listeners = ListenersOf(eventID);
  for (const auto& earlier : listeners) {
    if (IsRepeatOf(*earlier, listener)) Retire(*earlier);
  }
  Prune(listeners);
  // A repeated registration joins at the end, so showing an owner again moves it behind the
  // others.
  listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

bool EventDispatcher::Remove(EventID eventID, Owner owner) {
  Listeners& listeners = ListenersOf(eventID);
  if (listeners.empty()) return false;
  for (const auto& listener : listeners) {
    if (listener->owner == owner) Retire(*listener);
  }
  Prune(listeners);
  return true;
}

void EventDispatcher::Post(EventID eventID, const std::any& argument) {
  DebugCustom::Assert(eventID != EventID::None, "PostEvent, event = None !!");
  // The copy lets listeners add or remove registrations without upsetting the loop; one added
  // meanwhile first hears the next post.
  const Listeners snapshot = ListenersOf(eventID);
  if (snapshot.empty()) DebugCustom::LogWarning("PostEvent, event : {0}, no listener for this event", eventID);
  bool isAnyRetired = false;
  for (const auto& listener : snapshot) {
    if (!Deliver(eventID, *listener, argument)) isAnyRetired = true;
  }
  // Looks the list up again, since the listeners may have changed it during the loop.
  if (isAnyRetired) Prune(ListenersOf(eventID));
}

void EventDispatcher::Run(Phase phase) {
  if (phase == Phase::SceneUnloaded) listenersByEvent.clear();
}

EventDispatcher::Listeners& EventDispatcher::ListenersOf(EventID eventID) {
  // Unloading a scene leaves no lists at all, so they are made again here before `at` would throw.
  listenersByEvent.resize(EnumTableOf(eventID).Entries().size());
  return listenersByEvent.at(ToInt(eventID));
}

void RemoveListener(EventID eventID, Owner owner) {
  if (!EventDispatcher::Instance().Remove(eventID, owner))
    DebugCustom::LogWarning("RemoveListener, event : {0}, no listener found", eventID);
}

void RemoveListeners(Owner owner) {
  // The result is ignored because most owners listen to few events, and a warning for each of the
  // others would be noise.
  for (const EventID eventID : EnumValues<EventID>()) EventDispatcher::Instance().Remove(eventID, owner);
}

void PostEvent(EventID eventID, const std::any& argument) { EventDispatcher::Instance().Post(eventID, argument); }

}  // namespace qm
