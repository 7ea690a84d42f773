/*
 * Defines the pair of stat type and amount in which gears and heroes express their bonuses. Lists
 * of these pairs are folded into `Stats` by `StatUtils::ApplyModifiers`.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace qm {

// The numbers matter to `StatUtils`: it sizes its sums by `SkillCooldownReduction`, so that must
// stay the highest kind below `ScaleAttack`, or higher ones are dropped. The four `Scale` kinds
// must stay consecutive, since their distance from `ScaleAttack` is used as an index.
NAMED_ENUM(StatModifierType, None = 0, Attack = 1, AttackPercent = 2, AttackSpeed = 3, AttackRange = 4, CritRate = 5,
           CritDamage = 6, PhysicalPierce = 7, MagicalPierce = 8, ControlPierce = 9, BasicAttackMissRate = 10,
           FactionalDamageBonus = 11, ExtraDamageToMagicHeroes = 12, ExtraDamageToPhysicalHeroes = 13,
           InstantKillEnemy = 14, ExtraDamageToShield = 15, AmplifyDamageDeal = 16, MaxHp = 100, MaxHpPercent = 101,
           Defence = 105, DefencePercent = 106, PhysicalResistance = 110, MagicalResistance = 111, ControlImmune = 112,
           ControlResistance = 113, CritDamageResistance = 124, ReduceDamageTaken = 125, AmplifyDamageTaken = 126,
           BasicAttackDodgeRate = 127, UnableTakeBuff = 128, KnockBackImmune = 129, KnockDownImmune = 130,
           KnockUpImmune = 131, RegenHpRate = 160, RegenMaxHp = 161, MoveSpeed = 200, LeechAttack = 201, LeechAll = 202,
           HealEffect = 205, HealReceive = 206, RegenEnergyRate = 210, RegenMaxEnergy = 211,
           EnergyGainByTakingDamage = 212, EnergyGainByAttack = 213, Haste = 220, SkillCooldownReduction = 221,
           ScaleAttack = 1000, ScaleMaxHp = 1001, ScaleDef = 1002, ScaleAttackSpeed = 1003);

/// Rates are fractions (0.15 is 15 %), `Haste` is in percent points and the `Scale` kinds are multipliers.
struct StatModifier {
  // The default pair, `None` with 0, has no effect on stats.
  StatModifierType type = StatModifierType::None;
  float value = 0;
  FIELDS(type, value)

  bool operator==(const StatModifier&) const = default;
};

}  // namespace qm
