#pragma once

#include <array>

#include "battle/core/effects/EffectController.h"
#include "engine/core/OrderedMap.h"

namespace qm {

/// Applies a unit's burns, poisons and bleeds once a second.
class DamageOverTimeController final : public EffectController {
 public:
  static constexpr float INTERVAL_APPLY_DAMAGE = 1;

  void TakeDots(const Dots& dots);
  bool Has(DamageOverTimeType type) const { return remainingDots.contains(type); }
  void Reset();

  /// A type is present while it has entries.
  OrderedMap<DamageOverTimeType, Dots> remainingDots;

 private:
  /// By type.
  using Totals = std::array<float, 3>;

  Routine RoutineApplyDamage();
  Totals ApplyDamage();
  void CountDown();
  Routine RoutineShowDamage(Totals totals);
};

}  // namespace qm
