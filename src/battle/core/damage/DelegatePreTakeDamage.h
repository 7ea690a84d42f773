#pragma once

#include "battle/core/damage/AttackData.h"
#include "engine/core/Signal.h"

namespace qm {

/// Handlers that may rewrite a damage before shields. Each sees the damage as it came in, and the last answer counts.
class DelegatePreTakeDamage {
 public:
  using Filter = std::function<float(BaseUnit* attacker, AttackType attackType, float damage)>;

  void Connect(Owner owner, Filter filter);
  void Disconnect(Owner owner);
  float operator()(BaseUnit* attacker, AttackType attackType, float damage) const;

 private:
  Signal<BaseUnit*, AttackType, float, float*> filters;
};

}  // namespace qm
