#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The smash.
class SK_Kardel_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// Iron will.
class SK_Kardel_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float defPerStack = 0.05f;
  int maxStacks = 5;
  /// The share that he heals of the hit that spends the stacks.
  float lifeLeech = 0.3f;
  FIELDS(defPerStack, maxStacks, lifeLeech)
};

/// A veteran who hardens with each hit that he lands, and then spends it all on one that heals him.
class HeroKardel : public BaseHeroMelee {
 public:
  AttackData GetBasicAttackData(float damageMultiply = 1) override;
  void OnAttackDone(const ProcessedAttackData& processed, float damageDealt) override;

 protected:
  void InitSkills() override;
  bool CanUseSkill_0() override { return IsTargetInAttackRange(); }
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInAttackRange}; }
  void LoadPermanentModifiers() override;

 private:
  void Smash();
  bool isBigHit() const { return stackDef > 0 && stackDef >= skDataIronWill->maxStacks; }
  void ReloadShieldStackIcons();

  const SK_Kardel_1* skDataIronWill = nullptr;
  int stackDef = 0;

  std::string eventSmash = "smash";
  Ref<ParticleEffect> fxSmash;
  Sound sfxSmash;
  std::vector<Ref<Node>> stackIcons;
  FIELDS(eventSmash, fxSmash, sfxSmash, stackIcons)
};

}  // namespace qm
