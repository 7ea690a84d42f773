#pragma once

#include <functional>
#include <string>

#include "engine/core/OrderedMap.h"

namespace qm {

/// What a unit's skills do at the events of their animations and at the ends of them. Binding a name again
/// replaces its handler. The unit owns it and runs it after its own handling.
class SkillCues {
 public:
  void OnEvent(const std::string& event, std::function<void()> handler) { events[event] = std::move(handler); }
  /// A looping animation ends once a lap.
  void OnAnimEnd(const std::string& anim, std::function<void()> handler) { animEnds[anim] = std::move(handler); }
  void RunEvent(const std::string& event) const { Run(events, event); }
  void RunAnimEnd(const std::string& anim) const { Run(animEnds, anim); }

 private:
  using Handlers = OrderedMap<std::string, std::function<void()>>;

  static void Run(const Handlers& handlers, const std::string& name) {
    if (const auto handler = handlers.GetOr(name)) handler();
  }

  Handlers events;
  Handlers animEnds;
};

}  // namespace qm
