#pragma once

#include <algorithm>

#include "data/skills/EffectData.h"
#include "engine/scene/Component.h"

namespace qm {

/// Keeps one kind of effect for the unit on its node.
class EffectController : public Component {
 public:
  void Initialize(BaseUnit& owner);

 protected:
  /// Waits in steps of `interval` until one has passed that did not begin while the unit was paused.
  Routine NextStep(float interval);

  /// Appends `offered`. If its stack is full, the stack's oldest entry makes room.
  template <class Entry, class Predicate>
  static void AddToStack(std::vector<Entry>& entries, const Entry& offered, Predicate isInStack) {
    const auto oldest = std::find_if(entries.begin(), entries.end(), isInStack);
    if (oldest != entries.end() && std::count_if(oldest, entries.end(), isInStack) >= offered.maxStacks) {
      entries.erase(oldest);
    }
    entries.push_back(offered);
  }

  Ref<BaseUnit> unit;
  RoutineHandle countdown;
};

}  // namespace qm
