/*
 * Works out the parts of the damage formula from the stats handed in, keeping no state between
 * calls. AdjustDamageByDef and DamageOfTick yield amounts, while the Multiply functions yield
 * factors for the caller to apply. Only IsMiss and IsCrit involve chance.
 */
#include "battle/core/damage/DamageRules.h"

#include <algorithm>

#include "battle/core/unit/BaseUnit.h"
#include "data/stats/StatUtils.h"
#include "data/units/FactionData.h"
#include "engine/core/Random.h"

namespace qm::DamageRules {

namespace {

// Defence worth a fifth of the power halves the damage.
constexpr float kDefenceWeight = 5;

/// A multiplier above 1 also helps against the defence; one below 1 only scales the result.
float AfterDefence(float attack, float multiply, float extraDamage, float defence) {
  // With attack 100 and defence 20, a multiplier of 2 gives power 200 and 200 * 200 / 300 = 133; a
  // multiplier of 0.5 keeps power at 100 and gives half of 100 * 100 / 200, which is 25.
  const float power = extraDamage + attack * std::max(multiply, 1.f);
  const float denominator = kDefenceWeight * defence + power;
  // Without power and defence this would be 0 / 0, and the NaN would spread through every later
  // factor.
  return denominator == 0 ? 0 : std::min(multiply, 1.f) * power * power / denominator;
}

}  // namespace

// The dodge is rolled only if the first roll fails, so rates of 0.1 and 0.2 combine to 0.28, not
// 0.3.
bool IsMiss(const Stats& attacker, const Stats& victim) {
  return Random::Chance(attacker.basicAttackMissRate) || Random::Chance(victim.basicAttackDodgeRate);
}

bool IsCrit(const Stats& attacker, CritType critType) {
  return critType == CritType::Critable ? Random::Chance(attacker.critRate) : critType == CritType::AlwaysCrit;
}

bool Beats(FactionType attacker, FactionType victim) {
  // A faction that beats none yields None, which must not match a victim without a faction.
  const FactionType beaten = FactionBeatenBy(attacker);
  return beaten != FactionType::None && beaten == victim;
}

float AdjustDamageByDef(const AttackData& attack, const Stats& attacker, const Stats& victim) {
  const float defence = attack.isPureDamage ? 0 : victim.def;
  const float damage = attack.damageMultiply > 0
                           ? AfterDefence(attacker.attack, attack.damageMultiply, attack.extraDamage, defence)
                           : attack.extraDamage;
  // A split rate of 0 or less leaves the damage whole instead of dividing by it.
  return attack.splitRate > 0 ? damage / attack.splitRate : damage;
}

float DamageOfTick(const DamageOverTimeData& dot, const Stats& attacker, const Stats& victim) {
  // A share of the victim's maximum hp skips both defence and resistance.
  if (dot.calculateType == DamageOverTimeCalculateType::ByVictimMaxHp) return victim.maxHp * dot.multiply;
  return AfterDefence(attacker.attack, dot.multiply, 0, victim.def) *
         MultiplyDamageByResistance(attacker, victim, DamageType::Magical, 0);
}

float MultiplyDamageByResistance(const Stats& attacker, const Stats& victim, DamageType type, float resistancePierce) {
  const float resistance = type == DamageType::Physical ? victim.physicalResistance - attacker.physicalPierce
                                                        : victim.magicalResistance - attacker.magicalPierce;
  // A resistance of 0.3 against a total pierce of 0.5 gives 1.2.
  return std::max(0.f, 1 - (resistance - resistancePierce));
}

float MultiplyDamageByCrit(const Stats& attacker, const Stats& victim) {
  return std::clamp(attacker.critDamage + StatUtils::CRIT_MULTIPLY_BASE - victim.critDamageResistance,
                    StatUtils::CRIT_MULTIPLY_MIN, StatUtils::CRIT_MULTIPLY_MAX);
}

float MultiplyDamageByFaction(const BaseUnit& attacker, const BaseUnit& victim) {
  if (!Beats(attacker.faction, victim.faction)) return 1;
  // The attacker's own faction bonus counts only with the advantage.
  return 1 + StatUtils::FACTION_ADVANTAGE_DAMAGE_BONUS + attacker.stats.factionalDamageBonus;
}

float MultiplyDamageByUnitType(const Stats& attacker, DamageType victimType) {
  return 1 +
         (victimType == DamageType::Magical ? attacker.extraDamageToMagicHeroes : attacker.extraDamageToPhysicalHeroes);
}

float MultiplyDamageByExtraDamage(const Stats& attacker, DamageType victimType, bool isShielded) {
  // A negative bonus against shields is ignored.
  const float againstShield = isShielded ? std::max(0.f, attacker.extraDamageToShield) : 0;
  return MultiplyDamageByUnitType(attacker, victimType) * (1 + againstShield);
}

float MultiplyDamageByAmplifyAndReduction(const Stats& attacker, const Stats& victim) {
  return (1 + victim.damageTakenAmplify) * (1 + attacker.damageDealtAmplify) * (1 - victim.damageTakenReduction);
}

}  // namespace qm::DamageRules
