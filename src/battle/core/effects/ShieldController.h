#pragma once

#include "battle/core/effects/EffectController.h"
#include "engine/core/OrderedMap.h"

namespace qm {

class BaseFx;

class ShieldController final : public EffectController {
 public:
  static constexpr float INTERVAL_TIMER = 0.5f;

  /// Replaces the held shield of the same id unless that has a higher level. Between teams, shields are much weaker.
  void TakeShield(const ShieldData& shield);
  void TakeShield(const std::vector<ShieldData>& shields);
  float GetRemainingValue(ShieldType type) const;
  /// Null if it is not held; valid until the shields next change.
  ShieldData* GetRemainingValue(ShieldId id) { return remainingShields.Find(id); }
  /// Every block shield loses a charge.
  void BlockDamage();
  /// The absorb shields soak it one after another.
  void ReduceAbsorbValue(float totalValue);
  void RemoveShield(ShieldId id);
  void RemoveAllShield();
  void RemainModifiers();
  void Reset();

  OrderedMap<ShieldId, ShieldData> remainingShields;

 private:
  void ShowShield(ShieldId id);
  void RemoveShields(bool (*isOver)(const ShieldData&));
  Routine RoutineTimer();

  OrderedMap<ShieldId, Ref<BaseFx>> remainingFx;
};

}  // namespace qm
