/*
 * Runs a melee hero with a shock wave, a spin and a passive that saves him at low hp. The wave is
 * aimed in UseSkill_0, strikes on its animation event and is cleaned up when the clip ends,
 * whereas the spin is timed by a routine. Each incoming hit first passes through CheckLastStand,
 * which can start a heal and a shield. The flag isRuleSky allows that once and is set again when a
 * battle begins.
 */
#include "heroes/human_nature/HeroPepe.h"

#include "battle/core/SkillKit.h"

namespace qm {

REGISTER(HeroPepe)
REGISTER(SK_Pepe_0)
REGISTER(SK_Pepe_1)
REGISTER(SK_Pepe_2)

void HeroPepe::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataShockWave = SkillData<SK_Pepe_0>(0);
  skDataSpinWheel = SkillData<SK_Pepe_1>(1);
  skDataPassive = SkillData<SK_Pepe_2>(2);
  hitBoxShockWave->Initialize(this);
  hitBoxSpin->Initialize(this);
  OnEvent(eventShockWave, &HeroPepe::ApplyDamageShockWave);
  // Has its own handler because the hit box and the effect must be put away along with the skill.
  OnAnimEnd(animationController->animSkill_0, &HeroPepe::EndShockWave);
}

void HeroPepe::OnBeginBattle() {
  BaseHeroMelee::OnBeginBattle();
  isRuleSky = true;
}

// The shock wave.

void HeroPepe::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  PlaySfx(sfxShockWave_1);
  if (isDraggedCast()) {
    skillPoint = BodyCenter() + Normalized(skillDirection) * skRange_0;
  } else if (!isClickedCast()) {
    // The target may be lost or out of range by now, so the rule is asked again before target is
    // used.
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    skillPoint = Position() + Normalized(target->Position() - Position()) * skRange_0;
  }
  hitBoxShockWave->GetNode().SetPosition(BodyCenter());
  // Turned towards the point before it is clamped; near the edge of the map a clamped point could
  // lie at another angle and bend the wave away from the aim.
  Extensions::FaceRightAxisToPoint(hitBoxShockWave->GetNode(), skillPoint);
  skillPoint = ClampInMap(skillPoint);
  Face(skillPoint);
  hitBoxShockWave->Active();
}

float HeroPepe::ShockWaveMultiply() const {
  // Exactly at the trigger the normal value still holds. Below it, level 2 reads scaleDamage entry
  // 1, and level 0 returns 0 rather than reading entry -1.
  if (hpPercent() >= skDataShockWave->hpPercentTrigger) return skDataShockWave->GetValue(skLevel_0);
  return skLevel_0 < 1 ? 0 : skDataShockWave->scaleDamage.at(skLevel_0 - 1);
}

void HeroPepe::ApplyDamageShockWave() {
  // Taken at the event, so his hp at the moment of the strike decides, not his hp at the cast.
  const float multiply = ShockWaveMultiply();
  fxShockWave->PlayAt(BodyCenter());
  hitBoxShockWave->ApplyDamage(SkillHit(multiply), fxImpactSpin);
  PlaySfx(sfxShockkWave_2);
  if (skLevel_0 > 1) buffController->TakeBuffs(SkillBuffs(0));
}

void HeroPepe::EndShockWave() {
  ResetAction(true);
  hitBoxShockWave->Deactive();
  fxShockWave->Hide();
}

StatAdjustments SK_Pepe_0::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 1) return {};
  return {{unit, {StatModifierType::DefencePercent, defBuff.at(skillLevel - 1)}, duration}};
}

std::string SK_Pepe_0::GetDescription(int skillLevel) const {
  // All rows are built whichever level is asked for, so entries 0 and 2 of one list and entry 1 of
  // the other must exist.
  if (!HasIndex(scaleDamage, 2) || !HasIndex(defBuff, 1)) return {};
  const std::string trigger = Rate(hpPercentTrigger);
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), trigger, Rate(scaleDamage[0])},
                                     {Rate(defBuff[1]), duration},
                                     {Rate(GetValue(3)), trigger, Rate(scaleDamage[2])}});
}

// The spin.

void HeroPepe::UseSkill_1() {
  animationController->PlayAnimSkill(1, true);
  hitBoxSpin->Active();
  ActiveSpin(true);
}

void HeroPepe::ActiveSpin(bool isOn) {
  if (isOn) return StartUnlessRunning(routineSpin, RoutineSpin());
  routineSpin.Stop();
  ResetAction(true);
}

Routine HeroPepe::RoutineSpin() {
  const float interval = skDataSpinWheel->interval;
  // A spin opens its area in the step of its first turn, which therefore finds no one.
  for (float remaining = skDataSpinWheel->duration; remaining >= 0;) {
    if (!isPause) {
      PlaySfx(sfxSpin);
      hitBoxSpin->ApplyDamage(SkillAttack(1), fxImpactSpin);
      remaining -= interval;
    }
    co_await Seconds(interval);
  }
  hitBoxSpin->Deactive();
  ActiveSpin(false);
}

std::string SK_Pepe_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The last stand.

float HeroPepe::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  // Comes before the damage, so the hp left by earlier hits decides. With a threshold of 0.3, a
  // hit that takes him from 40% to 20% starts nothing; the next one does, and finds the shield
  // already up.
  CheckLastStand();
  return BaseHeroMelee::TakeDamage(data, showTextDamage, flashColor);
}

void HeroPepe::CheckLastStand() {
  if (skLevel_2 <= 0 || hpPercent() >= skDataPassive->hpPercenActive || !isRuleSky) return;
  Start(RoutineHeal());
  if (skLevel_2 > 1) ShieldUp();
  isRuleSky = false;
}

Routine HeroPepe::RoutineHeal() {
  fxHeal->GetNode().SetLocalPosition({0, 0});
  fxHeal->Play();
  const float duration = skDataPassive->duration;
  const float interval = skDataPassive->interval;
  for (float timer = 0; timer < duration;) {
    co_await Seconds(interval);
    if (isPause) continue;
    // Each interval pays the full share of maximum hp: 0.05 over 4 seconds at an interval of 1
    // heals 20%. If he dies, the time runs on without healing him.
    if (!isDead()) GetHeal(this, skDataPassive->hpHealPerSecond.at(skLevel_2 - 1) * GetMaxHp(), false, false);
    timer += interval;
  }
  fxHeal->Stop();
}

void HeroPepe::ShieldUp() {
  shieldController->TakeShield({.caster = this,
                                .id = ShieldId::Pepe,
                                .type = ShieldType::Absorb,
                                .level = skLevel_2,
                                .value = skDataPassive->GetValue(skLevel_2) * GetMaxHp(),
                                .duration = skDataPassive->durationShield});
}

void HeroPepe::ActiveShield(ShieldId id, bool isOn) {
  BaseHeroMelee::ActiveShield(id, isOn);
  // Other shields are left to the base class; only his own shows this effect.
  if (id != ShieldId::Pepe) return;
  if (isOn) return fxShield->Play();
  fxShield->Stop();
  fxShield->Hide();
}

std::string SK_Pepe_2::GetDescription(int skillLevel) const {
  if (!HasIndex(hpHealPerSecond, 0)) return {};
  return DescribeLevels(
      skillLevel, {{Rate(hpPercenActive), Rate(hpHealPerSecond[0]), duration}, {Rate(GetValue(2)), durationShield}});
}

}  // namespace qm
