/*
 * Runs a ranged hero who marks a spot, strikes it with magic when the animation event fires, and
 * blesses allies. UseSkill_0 fixes holyPoint and activates the hit box there, and ActiveDamageHoly
 * later deals the damage and switches the box off. The blessing is driven by OnHeroUseSkill
 * instead, with no cast of its own.
 */
#include "heroes/beast_dark_light/HeroMarek.h"

#include "battle/core/SkillKit.h"
#include "battle/core/input/SkillSimulator.h"
#include "battle/play/GameController.h"

namespace qm {

REGISTER(HeroMarek)
REGISTER(SK_Marek_0)
REGISTER(SK_Marek_1)

void HeroMarek::InitSkills() {
  BaseHeroRanged::InitSkills();
  skDataHoly = SkillData<SK_Marek_0>(0);
  skDataBlessing = SkillData<SK_Marek_1>(1);
  hitBoxHoly = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  Detach(fxHolyGround);
  // The ground effect grows with the skill's radius: a radius of 3 gives a scale of 1.5.
  fxHolyGround->GetNode().SetLocalScale(Vec2(skRadius_0 * 0.5f));

  OnEvent(eventHoly, &HeroMarek::ActiveDamageHoly);
  EndSkillAfter({0});
}

// The holy strike.

void HeroMarek::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  // A cast that is neither dragged nor automatic keeps the holyPoint of the previous one.
  if (isDraggedCast()) {
    holyPoint = BodyCenter() + SkillSimulator::AimOffset(skillDirection, skRange_0);
  } else if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    holyPoint = target->Position();
  }
  Face(holyPoint);
  hitBoxHoly->Active(holyPoint);
  fxHolyGround->PlayAt(holyPoint);
  PlaySfx(sfxHolyCast);
}

void HeroMarek::ActiveDamageHoly() {
  hitBoxHoly->ApplyDamage(SkillHit(skDataHoly->GetValue(skLevel_0), DamageType::Magical));
  hitBoxHoly->Deactive();
  PlaySfx(sfxHolyImpact);
  ShakeCamera(CameraShakeType::Light);
}

std::string SK_Marek_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The blessing.

void HeroMarek::OnHeroUseSkill(const UnitUseSkillData& data) {
  BaseHeroRanged::OnHeroUseSkill(data);
  // Only skill 0 of a caster counts, and only once the blessing is learned.
  if (skLevel_1 <= 0 || data.skillIndex != 0) return;
  BaseUnit* caster = GameController::Instance().GetUnitByBattleId(data.battleId);
  if (!caster || !IsAlly(caster)) return;
  // With 400 of 1000 hp left, a share of 0.15 heals 90. At full hp the heal is 0, yet the buff is
  // still given.
  caster->GetHeal(this, (caster->stats.maxHp - caster->hp) * skDataBlessing->lostHpHeal);
  caster->buffController->TakeBuffs(skDataBlessing->GetBuffs(skLevel_1, this));
}

StatAdjustments SK_Marek_1::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{unit, {StatModifierType::ReduceDamageTaken, buffDamageReduction}, duration, 1, 1}};
}

std::string SK_Marek_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(lostHpHeal), Rate(buffDamageReduction), duration});
}

}  // namespace qm
