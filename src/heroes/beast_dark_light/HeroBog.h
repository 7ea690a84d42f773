#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The smash.
class SK_Bog_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  float rateStun = 0.3f;
  FIELDS(rateStun)
};

/// The stance. Its value is the damage that breaks it, as a multiple of the hero's attack.
class SK_Bog_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float damageReduction = 0.4f;
  FIELDS(damageReduction)
};

/// A brute who ducks behind his shield, and then pays each attacker back what it dealt.
class HeroBog : public BaseHeroMelee {
 public:
  AttackData GetBasicAttackData(float damageMultiply = 1) override;
  float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) override;
  using BaseUnit::ShowTextDamage;
  void ShowTextDamage(float damage, bool isCrit = false, bool isPureDamage = false) override;
  BaseFx* ShowImpactHit(const Prefab& impact, UnitBodyPoint impactPoint = UnitBodyPoint::CenterBody) override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  bool CanUseSkill_0() override { return IsTargetInAttackRange(); }
  bool CanUseSkill_1() override { return !isTaunting; }
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInAttackRange, WhenTargetInAttackRange}; }
  void LoadPermanentModifiers() override;
  void InterruptAction() override;

 private:
  void ApplyDamageSmash();
  void ActiveTaunt(bool isOn);
  Routine RoutineTaunt();
  void ReflectDamage();

  const SK_Bog_1* skDataTaunt = nullptr;
  bool isTaunting = false;
  RoutineHandle routineTaunt;
  /// What the stance can still take before it breaks.
  float maxTauntDamage = 0;
  /// The damage dealt in this stance, by battle id.
  OrderedMap<int, float> attackerWhileTaunt;

  std::string eventSmash = "smash";
  Ref<ParticleEffect> fxSmash;
  Sound sfxSmashCast, sfxSmashImpact;

  Ref<ParticleEffect> fxTaunt;
  Ref<Node> shieldDefPoint;
  Prefab impactReflect;
  Sound sfxTauntUp, sfxTauntReflect;

  FIELDS(eventSmash, fxSmash, sfxSmashCast, sfxSmashImpact, fxTaunt, shieldDefPoint, impactReflect, sfxTauntUp,
         sfxTauntReflect)
};

}  // namespace qm
