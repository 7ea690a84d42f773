/*
 * Gates, releases and ends the basic attack, and builds the attack data for basic and skill hits.
 * BeginAttack hands over to the combat object's Swing once the unit may attack and has an
 * available target; without a target it resets the animation instead. Strike adds up what the
 * victims report for one shared set of attack data.
 */
#include "battle/core/unit/BaseUnit.h"

#include "battle/core/unit/AnimationController.h"

namespace qm {

// The basic attack.

void BaseUnit::BeginAttack() {
  if (!isEnableAttack()) return;
  if (!IsTargetAvailable()) return animationController->Reset();
  combat.Swing();
}

void BaseUnit::PlayAnimAttack() { animationController->PlayAnimAttack(); }

void BaseUnit::ReleaseNormalAttack() {
  RaiseEventNormalAttack();
  PlaySfxAttack();
}

void BaseUnit::RaiseEventNormalAttack() {
  onNormalAttack(battleId);
  AdjustEnergyByAttack(AttackType::BasicAttack);
}

// Outside the Attack state this does nothing, so a late call cannot reset the animation of
// whatever state came next.
void BaseUnit::EndAttack() {
  if (state != BattleState::Attack) return;
  animationController->Reset();
  OnAttackEnd();
}

AttackData BaseUnit::GetBasicAttackData(float damageMultiply) {
  return {.attacker = this, .damageType = damageType, .damageMultiply = damageMultiply};
}

AttackData BaseUnit::SkillHit(float damageMultiply, DamageType type) {
  return {.attacker = this, .attackType = AttackType::Skill, .damageType = type, .damageMultiply = damageMultiply};
}

float BaseUnit::Strike(UnitList victims, const AttackData& attackData, const Prefab& impact) {
  float total = 0;
  // An empty list gives 0; entries are dereferenced unchecked, so none may be null.
  for (BaseUnit* victim : victims) total += victim->TakeAttack(attackData, impact);
  return total;
}

bool BaseUnit::IsBlockingDamage(const TakeDamageData&) { return heroSkillEffect.isActivatingVanniUdndying; }

}  // namespace qm
