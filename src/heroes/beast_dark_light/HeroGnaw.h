#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The sacrifice. Its values are the attack speed that it gives.
class SK_Gnaw_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetSacrificeBuffs(int skillLevel) const;

  /// Of his maximum hp.
  float hpLost = 0.8f;
  float lifeLeech = 0.15f;
  std::vector<float> durations;
  FIELDS(hpLost, lifeLeech, durations)
};

/// The spear, and the bleeding it leaves.
class SK_Gnaw_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  Dots GetDots(int skillLevel, BaseUnit* unit) const override;

  float rateBleed = 1;
  float damageBleed = 0.25f;
  float durationBleed = 4;
  FIELDS(rateBleed, damageBleed, durationBleed)
};

/// The rage. Its values are the attack gained for each hp paid.
class SK_Gnaw_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetRageBuffs(BaseUnit* unit, int skillLevel, float hpExchange) const;

  /// Of his current hp.
  float hpLost = 0.08f;
  float damageReduction = 0.15f;
  /// The most attack gained, as a multiple of his attack.
  float maxAttackBuff = 1;
  FIELDS(hpLost, damageReduction, maxAttackBuff)
};

/// A rat of the warrens who pays for every blow in his own blood.
class HeroGnaw : public BaseHeroRanged {
 public:
  void HideAllFxAndItems() override;

 protected:
  void InitSkills() override;
  void UseSkill_1() override;
  bool CanUseSkill_0() override;
  bool CanUseSkill_2() override { return !flagRageAttack; }
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInSkillRange, WhenTargetInAttackRange};
  }
  /// A tap with aiming off throws the way of the last throw.
  bool HasClickAim(int index) const override { return index == 1; }
  void LoadPermanentModifiers() override;

 private:
  void ActiveSacrifice(bool isOn);
  Routine RoutineSacrifice();
  void ThrowSpear();
  void RageAttack();
  Routine RoutineRageAttack();

  const SK_Gnaw_0* skillDataSacrifice = nullptr;
  const SK_Gnaw_1* skillDataThrowSpear = nullptr;
  const SK_Gnaw_2* skillDataRageAttack = nullptr;
  RoutineHandle routineSacrifice, routineRageAttack;
  bool flagSacrifice = false;
  /// Where the current spear is thrown.
  Vec2 dirSpear{0, 0};
  bool flagRageAttack = false;

  Sound sfxSacrifice;
  Ref<ParticleEffect> fxSacrifice;
  std::string eventSacrifice = "sacrifice";
  Sound sfxSpearShot;
  Ref<ParticleEffect> fxCharge;
  std::string eventThrowSpear = "throwSpear";
  Ref<ParticleEffect> fxRageAttack;
  Prefab spearPrefab;
  std::string eventRageAttack = "rage";
  FIELDS(sfxSacrifice, fxSacrifice, eventSacrifice, sfxSpearShot, fxCharge, eventThrowSpear, fxRageAttack, spearPrefab,
         eventRageAttack)
};

}  // namespace qm
