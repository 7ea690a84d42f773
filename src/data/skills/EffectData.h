#pragma once

#include <vector>

#include "data/stats/StatModifier.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

// What a skill or a hit offers to a unit. The unit's controllers keep copies, so one record can go to many units.
// Durations are seconds and chances are fractions.
namespace qm {

class BaseUnit;

NAMED_ENUM(CrowdControlType, Stun, Freeze, Paralyze, Rooted, Taunted, KnockBack, KnockDown, KnockUp, Silent,
           SilentUltimate, Disarm, Charm, Hex, Fear);

struct CrowdControlData {
  Ref<BaseUnit> attacker;
  CrowdControlType type = CrowdControlType::Stun;
  float duration = 0;
  /// The chance to land, before resistance.
  float rate = 1;
  /// The distance of a knock-back, the height of a knock-up, or the damage that breaks a freeze (none does at 0).
  float value = 0;
  bool isUnableToResist = false;

  bool isKnockCC() const {
    return type == CrowdControlType::KnockBack || type == CrowdControlType::KnockDown ||
           type == CrowdControlType::KnockUp;
  }
};

NAMED_ENUM(DamageOverTimeType, Burn, Poison, Bleed);
NAMED_ENUM(DamageOverTimeCalculateType, ByAttack, ByVictimMaxHp);

struct DamageOverTimeData {
  Ref<BaseUnit> attacker;
  DamageOverTimeType type = DamageOverTimeType::Burn;
  DamageOverTimeCalculateType calculateType = DamageOverTimeCalculateType::ByAttack;
  /// It ticks once more than this has whole seconds.
  float duration = 0;
  /// The strength of one tick: a multiple of the attack, or a share of the victim's maximum hp.
  float multiply = 0;
  float rate = 1;
  int maxStacks = 1;
  bool isPureDamage = false;
};

/// A buff or a debuff.
struct StatAdjustmentData {
  Ref<BaseUnit> attacker;
  StatModifier modifier;
  float duration = 0;
  float chance = 1;
  int maxStacks = 1;

  /// Whether the offered buff counts towards the same stack as this active one.
  bool IsStackable(const StatAdjustmentData& offered) const;
};

enum class ShieldType { Absorb, Block };
/// A unit holds at most one shield from each of these sources.
NAMED_ENUM(ShieldId, None, Nemesis, Tiny, RelicAngelProtection, Dante, Dicor, Rudy, Drogo, Inarius, Pepe, Selena);

struct ShieldData {
  Ref<BaseUnit> caster;
  ShieldId id = ShieldId::None;
  ShieldType type = ShieldType::Absorb;
  int level = 0;
  /// Points of damage, or hits for a `Block` shield.
  float value = 0;
  float duration = 0;
  /// What the bearer gains while the shield holds, from the next reload of its stats on.
  std::vector<StatModifier> modifiers = {};
};

enum class AuraId { SilverHookFlag, NemesisDarkField, SelenaGazingMoon, Ysera, Inarius };

struct Aura {
  /// Who carries it.
  Ref<BaseUnit> unit;
  AuraId type = AuraId::SilverHookFlag;
  int level = 0;
  std::vector<StatModifier> modifiers = {};
};

using CrowdControls = std::vector<CrowdControlData>;
using Dots = std::vector<DamageOverTimeData>;
using StatAdjustments = std::vector<StatAdjustmentData>;

}  // namespace qm
