#pragma once

#include "battle/core/effects/EffectController.h"
#include "engine/core/OrderedMap.h"

namespace qm {

/// What buffs and debuffs share: landing, stacking and the countdown.
class StatAdjustmentController : public EffectController {
 public:
  static constexpr float INTERVAL_TIMER = 0.5f;
  using Table = OrderedMap<StatModifierType, StatAdjustments>;

  /// Leaves the reload of the stats to the caller.
  void Reset();

 protected:
  void Take(const StatAdjustments& offers);
  virtual bool IsInStack(const StatAdjustmentData& active, const StatAdjustmentData& offered) const = 0;

  Table remaining;

 private:
  Routine RoutineTimer();
  /// True if a type has run empty.
  bool CountDown();
};

/// Buffs of one stat add up.
class BuffController final : public StatAdjustmentController {
 public:
  void TakeBuffs(const StatAdjustments& buffs);
  void TakeBuffs(const StatAdjustmentData& buff);
  bool IsReceivingBuffFrom(int bufferBattleId, StatModifierType type) const;
  /// Adds what is active to the unit's modifiers.
  void RemainModifiers();
  const Table& remainingBuffs() const { return remaining; }

 private:
  bool IsInStack(const StatAdjustmentData& active, const StatAdjustmentData& offered) const override;
};

/// Debuffs of one stat multiply, so that together they never take more than all of it. Their sign is ignored.
class DebuffController final : public StatAdjustmentController {
 public:
  void TakeDebuffs(const StatAdjustments& debuffs);
  void TakeDebuffs(const StatAdjustmentData& debuff);
  /// Adds one modifier for each debuffed stat to the unit's modifiers.
  void RemainModifiers();
  const Table& remainingDebuffs() const { return remaining; }

 private:
  bool IsInStack(const StatAdjustmentData& active, const StatAdjustmentData& offered) const override;
};

}  // namespace qm
