/*
 * Gives Kris a blow that slows the target's attacks and a poison carried by his basic attacks. The
 * blow lands on an animation event, while the poison needs no cast: the basic attack data picks it
 * up from the skill data.
 */
#include "heroes/human_nature/HeroKris.h"

#include "battle/core/SkillKit.h"

namespace qm {

REGISTER(HeroKris)
REGISTER(SK_Kris_0)
REGISTER(SK_Kris_1)

void HeroKris::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataPoison = SkillData<SK_Kris_1>(1);
  OnEvent(eventBlow, &HeroKris::ApplyDamageBlow);
  EndSkillAfter({0});
}

// The blow.

void HeroKris::ApplyDamageBlow() {
  // The target may be gone when the event fires; the effect and sound play even so.
  if (target) target->TakeAttack(SkillAttack(0), impactAttack);
  fxBlow->Play();
  PlaySfx(sfxBlow);
}

StatAdjustments SK_Kris_0::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{unit, {StatModifierType::AttackSpeed, -debuffAttackSpeed}, duration}};
}

std::string SK_Kris_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel)), Rate(debuffAttackSpeed), duration});
}

// The poison.

AttackData HeroKris::GetBasicAttackData(float damageMultiply) {
  AttackData attack = BaseHeroMelee::GetBasicAttackData(damageMultiply);
  // At level 0 GetDots returns an empty list, so an unlearned poison adds nothing. InitSkills must
  // have set the pointer before this runs.
  attack.AddDots(skDataPoison->GetDots(skLevel_1, this));
  attack.RemoveCCs();
  return attack;
}

Dots SK_Kris_1::GetDots(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{.attacker = unit,
           .type = DamageOverTimeType::Poison,
           .duration = duration,
           .multiply = GetValue(skillLevel),
           .rate = ratePoison,
           .maxStacks = maxStacks}};
}

std::string SK_Kris_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(ratePoison), Rate(GetValue(skillLevel)), duration, maxStacks});
}

}  // namespace qm
