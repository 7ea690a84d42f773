/*
 * Heals and buffs the ally with the lowest share of health, either through a cast skill or after a
 * run of basic attacks. Both ways go through HealWeakestAlly, where the skill index picks the
 * multiplier and the buffs.
 */
#include "heroes/beast_dark_light/HeroNemu.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr float kHpWorthHealing = 0.95f;

}  // namespace

REGISTER(HeroNemu)
REGISTER(SK_Nemu_0)
REGISTER(SK_Nemu_1)

void HeroNemu::InitSkills() {
  BaseHeroRanged::InitSkills();
  skDataBlessing = SkillData<SK_Nemu_1>(1);
  Detach(fxHeal);
  OnEvent(animationController->animSkill_0, &HeroNemu::Heal);
  EndSkillAfter({0});
}

BaseUnit* HeroNemu::HealWeakestAlly(int skillIndex) {
  BaseUnit* ally = LowestHpPercent(GetAliveAllies());
  if (!ally) return nullptr;
  ally->GetHeal(this, stats.attack * SkillValue(skillIndex));
  ally->buffController->TakeBuffs(SkillBuffs(skillIndex));
  return ally;
}

// The heal.

bool HeroNemu::IsTimeAutoSkill_0() {
  return AnyOf(GetAliveAllies(), [](const BaseUnit* ally) { return ally->hpPercent() < kHpWorthHealing; });
}

void HeroNemu::Heal() {
  const BaseUnit* ally = HealWeakestAlly(0);
  if (!ally) return;
  fxLantern->Play();
  fxHeal->PlayAt(ally->Position());
  PlaySfx(sfxHeal);
}

StatAdjustments SK_Nemu_0::GetBuffs(int, BaseUnit* unit) const {
  return {{unit, {StatModifierType::DefencePercent, buffDef}, duration}};
}

std::string SK_Nemu_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel)), Rate(buffDef), duration});
}

// The blessing.

void HeroNemu::ReleaseNormalAttack() {
  BaseHeroRanged::ReleaseNormalAttack();
  // The level test comes first, so attacks made before the blessing is learned are not counted.
  // With an interval of 3, the third attack brings countHit to 3, sets it back to 0 and heals.
  if (skLevel_1 < 1 || static_cast<float>(++countHit) < skDataBlessing->interval) return;
  countHit = 0;
  BasicAttackHeal();
}

std::string SK_Nemu_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {interval, Rate(GetValue(skillLevel))});
}

}  // namespace qm
