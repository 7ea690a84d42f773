#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The misty veil. Its value is the share of his defence that the veil deals.
class SK_Knull_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> damageReduce;
  float timeBuff = 0;
  float rangeTaunt = 0;
  FIELDS(damageReduce, timeBuff, rangeTaunt)
};

/// The strike. Its value is the critical rate that each wave may take away.
class SK_Knull_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  /// The most stacks of the debuff, and one less than the waves.
  int maxDebuff = 3;
  /// Shares of his defence that each wave deals.
  std::vector<float> extraDamage;
  FIELDS(maxDebuff, extraDamage)
};

/// The defence stance. Its value is the share of the damage that came at him that heals him at the end.
class SK_Knull_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The demon link, a passive. Its value is the factor on the damage that the link hands on to him.
class SK_Knull_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> heathShare;
  float damageShare = 0;
  FIELDS(heathShare, damageShare)
};

/// A guardian bound to a demon: his skills hit as hard as he is tough, and he shares blows and heals with the frailest
/// hero of his team.
class HeroKnull : public BaseHeroMelee {
 public:
  void OnBeginBattle() override;
  float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) override;
  void GetHeal(BaseUnit* healer, float value, bool sharedHeal = false, bool showFx = true, bool showText = true,
               float fxScale = 1) override;

  Ref<BaseUnit> linkedAlly;
  bool isDefensing = false;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInSkillRange, WhenTargetInAttackRange, WhenHasTarget}; }
  /// A tap with aiming off sends the veil where the last one went.
  bool HasClickAim(int index) const override { return index == 0; }
  bool IsBlockingDamage(const TakeDamageData& data) override;

 private:
  void LinkWeakestAlly();
  void MistyVeil();
  void ApplyDamageMistyVeil(BaseUnit& opp);
  Routine Strike();
  void StrikeWave();
  void ActiveDefense(bool isOn);
  Routine RoutineDefense();
  void HealFromDamageTaken();
  /// The factor on shared hits that reach him; without the passive, the link passes them on whole.
  float SharedDamageFactor() const;
  float PreTakeDamage(BaseUnit* attacker, AttackType attackType, float damage);
  float LinkedAllyPreTakeDamage(BaseUnit* attacker, AttackType attackType, float damage);
  void LinkedAllyTakeDamage(int allyBattleId, BaseUnit* attacker, AttackType attackType, float damage);
  void LinkedAllyGetHeal(BaseUnit* healer, float value, bool sharedHeal);

  const SK_Knull_0* skDataMisty = nullptr;
  const SK_Knull_1* skDataStrike = nullptr;
  const SK_Knull_2* skDataDefense = nullptr;
  const SK_Knull_3* skDataDemon = nullptr;
  int foisStrike = 0;
  RoutineHandle routineDefense;
  float hpHeal = 0;
  float rateTakeDamage = 1;

  std::string eventMisty = "misty";
  Ref<HitBoxDamage> hitBoxMisty;
  Ref<Node> misty;
  Ref<ParticleEffect> fxShield, fxImpactMisty;
  Sound sfxShield;

  std::string eventStrike = "strike";
  Ref<HitBoxDamage> hitBoxStrike;
  Ref<ParticleEffect> fxStrike;
  Sound sfxStrike, sfxWave;

  std::string animDefense = "defense";
  Ref<ParticleEffect> fxDefense;
  Sound sfxDefense;

  Ref<ParticleEffect> fxDemon;

  FIELDS(eventMisty, hitBoxMisty, misty, fxShield, fxImpactMisty, sfxShield, eventStrike, hitBoxStrike, fxStrike,
         sfxStrike, sfxWave, animDefense, fxDefense, sfxDefense, fxDemon)
};

}  // namespace qm
