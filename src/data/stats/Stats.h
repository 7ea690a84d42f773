#pragma once

#include "engine/core/Fields.h"

namespace qm {

/// The stats that a unit's row fixes; hp, attack and defence follow from its level.
struct BaseStats {
  float attackPerSecond = 0;
  float attackRange = 0;
  float critRate = 0.1f;
  float controlImmune = 0;
  float moveSpeed = 0;
  FIELDS(attackPerSecond, attackRange, critRate, controlImmune, moveSpeed)
};

/// A unit's combat values; rates are fractions. Never edited in place: `StatUtils::ApplyModifiers` builds them anew.
struct Stats {
  float attack = 0;
  float attackPerSecond = 0;
  float attackRange = 0;
  float critRate = 0.1f;
  float critDamage = 0;  ///< Added to `StatUtils::CRIT_MULTIPLY_BASE`.
  float physicalPierce = 0;
  float magicalPierce = 0;
  float controlPierce = 0;
  float basicAttackMissRate = 0;
  float factionalDamageBonus = 0;
  float instantKillEnemy = 0;  ///< A victim at or below this share of its hp dies at once.
  float extraDamageToMagicHeroes = 0;
  float extraDamageToPhysicalHeroes = 0;
  float extraDamageToShield = 0;
  float damageDealtAmplify = 0;

  float maxHp = 0;
  float def = 0;
  float physicalResistance = 0;
  float magicalResistance = 0;
  float controlResistance = 0;
  float controlImmune = 0;  ///< Immune above 0.
  float critDamageResistance = 0;
  float damageTakenReduction = 0;
  float damageTakenAmplify = 0;
  float basicAttackDodgeRate = 0;
  float regenHpRate = 0;       ///< Raises `regenMaxHp`.
  float regenMaxHp = 0;        ///< Share of `maxHp` per second.
  float isUnableTakeBuff = 0;  ///< Holds above 0.

  float regenEnergyRate = 0;  ///< Raises `regenMaxEnergy`.
  float regenMaxEnergy = 0;   ///< Share of full energy per second.
  float gainEnergyByTakingDamage = 0;
  float gainEnergyByAttack = 0;
  float moveSpeed = 0;
  float leechAttack = 0;
  float leechAll = 0;
  float healEffect = 0;
  float healReceive = 0;
  float haste = 0;  ///< In percent points.
  float skillCooldownReduction = 0;

  void LoadBaseStats(const BaseStats& base);
  /// The one formula behind every power figure in the game.
  float GetCombatPower() const;
};

}  // namespace qm
