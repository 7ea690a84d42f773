/*
 * Drives a melee hero whose smash and taunt prepare a hit box in UseSkill_0 and UseSkill_2 and
 * take effect at an animation event. The big hit works differently: UseSkill_1 merely sets
 * isBigHit, and the next BeginAttack that finds a target turns into the big swing, whose event
 * then calls BigHit. The smash also grants a shield, whose effect is switched in ActiveShield.
 */
#include "heroes/human_nature/HeroTiny.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

// The push is fixed here for every level, whereas other figures come from the skill data.
constexpr float kKnockBackSeconds = 0.3f;
constexpr float kKnockBackRange = 2;

}  // namespace

REGISTER(HeroTiny)
REGISTER(SK_Tiny_0)
REGISTER(SK_Tiny_1)
REGISTER(SK_Tiny_2)

void HeroTiny::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataSmash = SkillData<SK_Tiny_0>(0);
  skillDataBigHit = SkillData<SK_Tiny_1>(1);
  skillDataTaunt = SkillData<SK_Tiny_2>(2);
  hitBoxSmash = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  hitBoxTaunt = PreviewHitBox(2, SkillSimulatorType::NearbyAOE);
  Detach(fxSmash);
  Detach(fxBigHit);
  OnEvent(eventSmash, &HeroTiny::Smash);
  OnEvent(eventBigHit, &HeroTiny::BigHit);
  OnEvent(eventTaunt, &HeroTiny::Taunt);
  EndSkillAfter({0, 2});
  // The big hit ends with its own named clip, since it is swung in place of a basic attack and not
  // as a cast.
  EndSkillAfter(animBigHit);
}

void HeroTiny::ActiveShield(ShieldId id, bool isOn) {
  BaseHeroMelee::ActiveShield(id, isOn);
  // Other shields still pass through the base class above, but do not touch this hero's effect.
  if (id != ShieldId::Tiny) return;
  if (isOn) {
    fxShield->Play();
  } else {
    fxShield->Stop();
  }
}

// The smash.

void HeroTiny::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  // A tap keeps this origin; a drag or an automatic cast replaces it.
  smashPoint = {0, 0};
  if (isDraggedCast()) {
    smashPoint = DragPoint(0);
  } else if (!isClickedCast()) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    // The target's place is taken once, at the jump. If the target moves before the event, the
    // smash still lands here.
    smashPoint = target->Position();
  }
  Face(smashPoint);
  PlaySfx(sfxJump);
  hitBoxSmash->Active(smashPoint);
}

void HeroTiny::Smash() {
  hitBoxSmash->ApplyDamage(SkillAttack(0));
  hitBoxSmash->Deactive();
  fxSmash->PlayAt(smashPoint);
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxSmash);
  // Granted whether or not anyone was hit. With 1000 maximum hp and the default share of 0.08 it
  // absorbs 80.
  shieldController->TakeShield({.caster = this,
                                .id = ShieldId::Tiny,
                                .type = ShieldType::Absorb,
                                .level = skLevel_0,
                                .value = GetMaxHp() * skillDataSmash->shieldValueByMaxHp,
                                .duration = skillDataSmash->duration});
}

std::string SK_Tiny_0::GetDescription(int skillLevel) const {
  if (skillLevel == 1) return Describe(1, {Rate(GetValue(1)), Rate(shieldValueByMaxHp), duration});
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The big hit.

void HeroTiny::UseSkill_1() {
  // The cast ends at once and leaves just this flag; casting again before the swing does not store
  // a second one.
  isBigHit = true;
  ResetAction(true);
}

void HeroTiny::BeginAttack() {
  if (!isBigHit) return BaseHeroMelee::BeginAttack();
  // On this return and the next the flag stays set, so the big hit waits for a later attack
  // instead of being lost.
  if (!isEnableAttack()) return;
  if (!IsTargetAvailable()) return animationController->Reset();
  BeginBigHit();
}

void HeroTiny::BeginBigHit() {
  StopMove();
  // Remembered for the effect in BigHit, while the damage there is centred on where the target
  // stands by then.
  skillPoint = target->Position();
  animationController->PlayAnim(animBigHit);
  isAttacking = true;
  // Spent when the swing starts, so it is gone even if the target is lost before the event.
  isBigHit = false;
}

void HeroTiny::BigHit() {
  if (!IsTargetAvailable()) return;
  // Below the top level the blow cannot be critical.
  const CritType crit = skillDataBigHit->IsTopLevel(skLevel_1) ? CritType::Critable : CritType::NonCrit;
  Strike(combat.EnemiesInCircle(target->BodyCenter(), skRadius_1), SkillAttack(1).WithCrit(crit), impactAttack);
  ShakeCamera(CameraShakeType::Light);
  fxBigHit->PlayAt(skillPoint);
  PlaySfx(sfxBigHit);
}

CrowdControls SK_Tiny_1::GetCCs(int /*skillLevel*/, BaseUnit* unit) const {
  return {
      {.attacker = unit, .type = CrowdControlType::KnockBack, .duration = kKnockBackSeconds, .value = kKnockBackRange}};
}

std::string SK_Tiny_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  // The fourth row is empty because that level's text takes no numbers.
  return DescribeLevels(skillLevel, {{damage}, {damage}, {damage}, {}});
}

// The taunt.

void HeroTiny::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  hitBoxTaunt->Active(BodyCenter());
}

void HeroTiny::Taunt() {
  // Applies the taunt alone, with no damage.
  hitBoxTaunt->ApplyCCs(skillDataTaunt->GetCCs(skLevel_2, this));
  hitBoxTaunt->Deactive();
  fxTaunt->Play();
  // He gains the defence even if no enemy was caught.
  buffController->TakeBuffs(SkillBuffs(2));
  ShakeCamera(CameraShakeType::Light);
  PlaySfx(sfxTaunt);
}

CrowdControls SK_Tiny_2::GetCCs(int /*skillLevel*/, BaseUnit* unit) const {
  return {{.attacker = unit, .type = CrowdControlType::Taunted, .duration = duration}};
}

StatAdjustments SK_Tiny_2::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  // Uses durationBuff, so the defence can outlast the taunt, which runs for duration.
  return {{unit, {StatModifierType::DefencePercent, GetValue(skillLevel)}, durationBuff}};
}

std::string SK_Tiny_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{duration, Rate(GetValue(1)), durationBuff}, {Rate(GetValue(2))}});
}

}  // namespace qm
