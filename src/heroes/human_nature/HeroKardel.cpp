/*
 * Gathers a stack of defence with each attack done, until a full count turns the next basic attack
 * into a sure crit that heals him and clears the stacks. The crit is chosen when the attack is
 * built and the heal when it is done, and both ask isBigHit.
 */
#include "heroes/human_nature/HeroKardel.h"

#include "battle/core/SkillKit.h"

namespace qm {

REGISTER(HeroKardel)
REGISTER(SK_Kardel_0)
REGISTER(SK_Kardel_1)

void HeroKardel::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataIronWill = SkillData<SK_Kardel_1>(1);
  Detach(fxSmash);
  ReloadShieldStackIcons();
  OnEvent(eventSmash, &HeroKardel::Smash);
  EndSkillAfter({0});
}

// The smash.

void HeroKardel::Smash() {
  if (!IsTargetInAttackRange()) return;
  fxSmash->PlayAt(target->BodyCenter());
  PlaySfx(sfxSmash);
  target->TakeAttack(SkillAttack(0));
}

std::string SK_Kardel_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// Iron will.

AttackData HeroKardel::GetBasicAttackData(float damageMultiply) {
  const AttackData attack = BaseHeroMelee::GetBasicAttackData(damageMultiply);
  return isBigHit() ? attack.WithCrit(CritType::AlwaysCrit) : attack;
}

void HeroKardel::OnAttackDone(const ProcessedAttackData& processed, float damageDealt) {
  BaseHeroMelee::OnAttackDone(processed, damageDealt);
  if (skLevel_1 < 1) return;
  // Asked before the count changes: with maxStacks at 5, the fifth hit fills the count, and the
  // sixth spends it. At a lifeLeech of 0.3, 100 damage heals 30.
  if (isBigHit()) {
    stackDef = 0;
    GetHeal(this, skDataIronWill->lifeLeech * damageDealt);
  } else {
    ++stackDef;
  }
  ReloadStats();
  ReloadShieldStackIcons();
}

void HeroKardel::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (stackDef == 0) return;
  // Three stacks at 0.05 give 0.15.
  AddModifier({StatModifierType::DefencePercent, skDataIronWill->defPerStack * static_cast<float>(stackDef)});
}

void HeroKardel::ReloadShieldStackIcons() {
  for (int index = 0; index < Count(stackIcons); ++index) stackIcons[index]->SetActive(index < stackDef);
}

std::string SK_Kardel_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(defPerStack), maxStacks, Rate(lifeLeech)});
}

}  // namespace qm
