/*
 * Gives a ranged hero a thrown axe and a stacking attack speed bonus. The cast only stores the
 * aim, and the axe leaves on an animation event. Each basic attack updates the stacks first, and a
 * change in them reloads the stats, where LoadPermanentModifiers turns the stacks into a modifier.
 */
#include "heroes/beast_dark_light/HeroZog.h"

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/core/projectiles/BaseBullet.h"

namespace qm {

namespace {

constexpr float kKnockBackSeconds = 0.3f;
constexpr float kKnockBackRange = 0.5f;

}  // namespace

REGISTER(HeroZog)
REGISTER(SK_Zog_0)
REGISTER(SK_Zog_1)

void HeroZog::InitSkills() {
  BaseHeroRanged::InitSkills();
  skDataFrenzy = SkillData<SK_Zog_1>(1);
  OnEvent(eventAxe, &HeroZog::ReleaseAxe);
  EndSkillAfter({0});
}

// The axe.

void HeroZog::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  if (isDraggedCast()) {
    dirAxe = DragPoint(0);
  } else if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    dirAxe = target->BodyCenter();
  }
  Face(dirAxe);
}

void HeroZog::ReleaseAxe() {
  BaseBullet* axe = PoolingController::Instance().GetBullet(prefabAxe);
  if (!axe) return;
  axe->fxImpact = impactAttack;
  axe->SetAttackData(SkillAttack(0));
  // Despite its name dirAxe is a point, so the direction is taken from her centre only now, at the
  // release.
  axe->Active(BodyCenter(), dirAxe - BodyCenter(), this, true);
  PlaySfx(sfxAxeShot);
}

CrowdControls SK_Zog_0::GetCCs(int /*skillLevel*/, BaseUnit* unit) const {
  return {{.attacker = unit,
           .type = CrowdControlType::KnockBack,
           .duration = kKnockBackSeconds,
           .rate = 1,
           .value = kKnockBackRange}};
}

std::string SK_Zog_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The frenzy.

void HeroZog::ReleaseNormalAttack() {
  CountFrenzy();
  BaseHeroRanged::ReleaseNormalAttack();
}

void HeroZog::CountFrenzy() {
  if (skLevel_1 < 1 || !target) return;
  // The first attack on a target gives 0 stacks and the second gives 1. With the defaults, the
  // eighth reaches 7 stacks, or 0.7 attack speed; further attacks skip the reload because the
  // bonus no longer changes.
  if (target->battleId == lastTargetId) {
    ++frenzyStacks;
    if (frenzyStacks > skDataFrenzy->maxStacks) {
      frenzyStacks = skDataFrenzy->maxStacks;
    } else {
      ReloadStats();
    }
  } else {
    frenzyStacks = 0;
    ReloadStats();
  }
  lastTargetId = target->battleId;
}

void HeroZog::LoadPermanentModifiers() {
  BaseHeroRanged::LoadPermanentModifiers();
  if (frenzyStacks > 0) AddModifier(skDataFrenzy->GetFrenzyModifiers(frenzyStacks));
}

std::vector<StatModifier> SK_Zog_1::GetFrenzyModifiers(int stacks) const {
  return {{StatModifierType::AttackSpeed, attackSpeedPerStack * static_cast<float>(std::min(stacks, maxStacks))}};
}

std::string SK_Zog_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(attackSpeedPerStack), maxStacks});
}

}  // namespace qm
