/*
 * Runs a melee hero with a stunning smash and a stance that stores up the damage he takes and
 * hands it back. The stance is held by isTaunting, a running total in maxTauntDamage and a debt
 * per attacker in attackerWhileTaunt. It ends through ReflectDamage, when time or the total runs
 * out, or through InterruptAction, which pays nothing back. ActiveTaunt is the one place that
 * switches it, so flag, routine and stats change together.
 */
#include "heroes/beast_dark_light/HeroBog.h"

#include "battle/core/SkillKit.h"
#include "battle/play/GameController.h"

namespace qm {

namespace {

constexpr float kTauntStep = 0.2f;

}  // namespace

REGISTER(HeroBog)
REGISTER(SK_Bog_0)
REGISTER(SK_Bog_1)

void HeroBog::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataTaunt = SkillData<SK_Bog_1>(1);
  Detach(fxSmash);
  OnEvent(eventSmash, &HeroBog::ApplyDamageSmash);
  EndSkillAfter({0});
}

AttackData HeroBog::GetBasicAttackData(float damageMultiply) {
  AttackData attack = BaseHeroMelee::GetBasicAttackData(damageMultiply);
  // Strips the crowd controls from the base attack data, so a basic attack carries no stun.
  attack.RemoveCCs();
  return attack;
}

// The smash.

void HeroBog::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  PlaySfx(sfxSmashCast);
}

void HeroBog::ApplyDamageSmash() {
  // The target is read when the event fires and may be gone since the cast began.
  if (!target) return;
  fxSmash->PlayAt(target->Position());
  PlaySfx(sfxSmashImpact);
  target->TakeAttack(SkillAttack(0));
}

CrowdControls SK_Bog_0::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{.attacker = unit, .type = CrowdControlType::Stun, .duration = duration, .rate = rateStun}};
}

std::string SK_Bog_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel)), Rate(rateStun), duration});
}

// The stance.

void HeroBog::UseSkill_1() {
  // EndSkillAfter lists only the smash, so this looping clip lasts until ReflectDamage or
  // InterruptAction resets the action.
  animationController->PlayAnimSkill(1, true);
  ActiveTaunt(true);
}

void HeroBog::ActiveTaunt(bool isOn) {
  if (isOn) {
    // What he can absorb before the stance breaks: a skill value of 3 with 200 attack gives 600.
    maxTauntDamage = SkillValue(1) * stats.attack;
    Restart(routineTaunt, RoutineTaunt());
    PlaySfx(sfxTauntUp);
  } else {
    routineTaunt.Stop();
    attackerWhileTaunt.clear();
  }
  // Set before ReloadStats, because LoadPermanentModifiers looks at it.
  isTaunting = isOn;
  ReloadStats();
  fxTaunt->SetActive(isOn);
}

Routine HeroBog::RoutineTaunt() {
  // Rounds up to whole steps: 0.5 seconds becomes 3 steps, or 0.6 seconds.
  for (int steps = CeilToInt(skDataTaunt->duration / kTauntStep); steps > 0; --steps) {
    co_await UnpausedSeconds(kTauntStep);
  }
  ReflectDamage();
}

void HeroBog::InterruptAction() {
  if (!isTaunting) return;
  ActiveTaunt(false);
  // A silence lets a cast go on, and nothing else would end the looping clip.
  if (state == BattleState::Skill) ResetAction(true);
}

void HeroBog::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isTaunting) AddModifier(StatModifier{StatModifierType::ReduceDamageTaken, skDataTaunt->damageReduction});
}

float HeroBog::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  // Damage without an attacker is neither stored nor counted, as nobody could be repaid.
  if (isTaunting && data.attacker) {
    attackerWhileTaunt[data.attacker->battleId] += data.damage;
    // Counts the damage as it arrives, before the base class handles it. From 600, three hits of
    // 250 leave -150 and break the stance; the whole 750 is owed, not just 600.
    maxTauntDamage -= data.damage;
    if (maxTauntDamage <= 0) ReflectDamage();
  }
  return BaseHeroMelee::TakeDamage(data, showTextDamage, flashColor);
}

void HeroBog::ReflectDamage() {
  // The stance ends first, or two of them would reflect each other's damage for ever.
  const OrderedMap<int, float> debts = attackerWhileTaunt;
  // Clears attackerWhileTaunt, which is why the debts were copied first.
  ActiveTaunt(false);
  ResetAction(true);
  for (const auto& [attackerId, damage] : debts) {
    BaseUnit* attacker = GameController::Instance().GetUnitByBattleId(attackerId);
    // An attacker that can no longer be found is skipped, and its debt lapses.
    if (!attacker) continue;
    attacker->ShowImpactHit(impactReflect);
    attacker->TakeDamage({.attacker = this, .damage = damage});
  }
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxTauntReflect);
}

void HeroBog::ShowTextDamage(float damage, bool isCrit, bool isPureDamage) {
  if (!isTaunting) return BaseHeroMelee::ShowTextDamage(damage, isCrit, isPureDamage);
  FxController::Instance().ShowDamage(shieldDefPoint->Position(), damage, isCrit, isPureDamage, isTeamA());
}

BaseFx* HeroBog::ShowImpactHit(const Prefab& impact, UnitBodyPoint impactPoint) {
  // Only hits on the centre of the body move to the shield; impacts meant for other points stay
  // there.
  const bool hitsShield = isTaunting && impact && impactPoint == UnitBodyPoint::CenterBody;
  if (!hitsShield) return BaseHeroMelee::ShowImpactHit(impact, impactPoint);
  return FxController::Instance().SpawnFx(impact, shieldDefPoint->Position());
}

std::string SK_Bog_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(damageReduction), Rate(GetValue(skillLevel))});
}

}  // namespace qm
