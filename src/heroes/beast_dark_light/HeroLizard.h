#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;
class Sprite;

/// The giant form. Its values are the max hp that it adds.
class SK_Lizard_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetGiantModifiers(int skillLevel) const;

  std::vector<float> durations;
  float buffAttackSpeed = 1;
  FIELDS(durations, buffAttackSpeed)
};

/// The four-blow strike, which comes round faster in the giant form.
class SK_Lizard_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  float GetCooldown(const BaseUnit* unit, int skillLevel) const override;

  float reduceCooldownWhenGiant = 0.5f;
  std::vector<float> extraDamageByCurrentHp;
  FIELDS(reduceCooldownWhenGiant, extraDamageByCurrentHp)
};

/// The glaive, which bursts where it lands. Its values are the burst's multiplier.
class SK_Lizard_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  /// Of each enemy that the flying glaive passes.
  float throwDamage = 1;
  std::vector<float> stunRate;
  FIELDS(throwDamage, stunRate)
};

/// The chance of pure damage, and the extra damage to shields.
class SK_Lizard_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetPermanentModifiers(int skillLevel) const;

  std::vector<float> extraDamageToShield;
  FIELDS(extraDamageToShield)
};

/// The glaive as it flies and as it lies on the ground.
class HeroLizardGlaiveGround final : public Component {
 public:
  void Reset();
  void OnGround();

  Ref<Node> spFlying;
  Ref<Node> spOnGround;
  FIELDS(spFlying, spOnGround)
};

/// A lizard warrior who swells into a giant, strikes in a flurry of four and throws a glaive that bursts.
class HeroLizard : public BaseHeroMelee {
 public:
  void HideAllFxAndItems() override;
  AttackData GetBasicAttackData(float damageMultiply = 1) override;
  void Die() override;

  bool isActivatingGiant = false;

 protected:
  void InitSkills() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  bool CanUseSkill_0() override { return !isActivatingGiant; }
  AutoCasts SkillAutoCasts() const override { return {WhenHasTarget, WhenTargetInAttackRange, WhenTargetInSkillRange}; }
  std::vector<int> GetPrioritySkills() const override { return {1, 0}; }
  /// A tap with aiming off throws the glaive where the last one went.
  bool HasClickAim(int index) const override { return index == 2; }
  void LoadPermanentModifiers() override;

 private:
  void ActiveGiant(bool isOn);
  Routine RoutineGiant();
  void ApplyDamageStrike();
  bool RollPure() const;
  void ThrowGlaive();
  void LandGlaive();
  void ExplodeGlaive();
  void ApplyDamageGlaiveThrow(BaseUnit& unit);

  const SK_Lizard_0* skillDataGiant = nullptr;
  RoutineHandle routineGiant;
  int strikeHit = 0;
  const SK_Lizard_1* skillDataStrike = nullptr;
  Ref<HitBoxDamage> hitBoxExplode;
  const SK_Lizard_2* skillDataThrow = nullptr;
  const SK_Lizard_3* skillDataPureDamage = nullptr;
  float ratePurDamage = 0;

  Sound sfxGiant;
  Ref<ParticleEffect> fxGiant;
  std::string eventGiant = "giant";
  std::string eventStrike = "strike";
  Sound sfxStrike;
  Ref<HitBoxDamage> hitBoxStrike;
  Ref<HeroLizardGlaiveGround> glaive;
  Ref<HitBoxDamage> hitBoxThrow;
  Sound sfxThrow, sfxExplode;
  Ref<ParticleEffect> fxThrowImpactGround, fxThrowExplode;
  std::string eventThrow = "throw";
  FIELDS(sfxGiant, fxGiant, eventGiant, eventStrike, sfxStrike, hitBoxStrike, glaive, hitBoxThrow, sfxThrow, sfxExplode,
         fxThrowImpactGround, fxThrowExplode, eventThrow)
};

}  // namespace qm
