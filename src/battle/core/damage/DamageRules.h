#pragma once

#include "battle/core/damage/AttackData.h"
#include "data/stats/Stats.h"

/// The factors of the damage formula. `BaseUnit::ProcessAttackData` puts them together.
namespace qm::DamageRules {

/// Rolls the attacker's miss rate, then the victim's dodge rate.
bool IsMiss(const Stats& attacker, const Stats& victim);
bool IsCrit(const Stats& attacker, CritType critType);
/// Whether `attacker` has the faction advantage.
bool Beats(FactionType attacker, FactionType victim);

/// The damage of a hit after defence, and after its split.
float AdjustDamageByDef(const AttackData& attack, const Stats& attacker, const Stats& victim);
/// One tick, before the multipliers.
float DamageOfTick(const DamageOverTimeData& dot, const Stats& attacker, const Stats& victim);

/// Never negative; pierce beyond the resistance raises it above 1.
float MultiplyDamageByResistance(const Stats& attacker, const Stats& victim, DamageType type, float resistancePierce);
float MultiplyDamageByCrit(const Stats& attacker, const Stats& victim);
float MultiplyDamageByFaction(const BaseUnit& attacker, const BaseUnit& victim);
float MultiplyDamageByUnitType(const Stats& attacker, DamageType victimType);
/// Includes the unit type's factor, which by design thus counts twice.
float MultiplyDamageByExtraDamage(const Stats& attacker, DamageType victimType, bool isShielded);
float MultiplyDamageByAmplifyAndReduction(const Stats& attacker, const Stats& victim);

}  // namespace qm::DamageRules
