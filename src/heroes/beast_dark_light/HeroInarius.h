#pragma once

#include <optional>

#include "battle/core/presentation/StackRing.h"
#include "battle/core/unit/BaseHero.h"

namespace qm {

class HeroInarius;
class HitBoxAura;
class ParticleEffect;

/// The fury. Its value is the multiplier of each punch, which also deals a share of his max hp.
class SK_Inarius_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;
  /// Those of the last hit: a knock-back, then a stun.
  CrowdControls GetCCs2(int skillLevel, BaseUnit* unit) const;

  std::vector<float> damageComboMaxHP;
  std::vector<float> controlPierce;
  float durationBuffs = 0;
  std::vector<float> damageLastHit;
  std::vector<float> damageLastHitMaxHP;
  std::vector<float> durationCCLastHit;
  FIELDS(damageComboMaxHP, controlPierce, durationBuffs, damageLastHit, damageLastHitMaxHP, durationCCLastHit)
};

/// The aura. Its value is the multiplier of each of its hits.
class SK_Inarius_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;
  Aura GetAura(BaseUnit* unit, int skillLevel) const;

  /// The share of damage that he takes less while the aura burns.
  std::vector<float> reduceDamage;
  std::vector<float> extraDamage;
  std::vector<float> unableTakeBuff;
  FIELDS(reduceDamage, extraDamage, unableTakeBuff)
};

/// The clap and the shield. Its value is the clap's multiplier.
class SK_Inarius_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
  CrowdControls GetShieldCC(int skillLevel, BaseUnit* unit) const;

  std::vector<float> damageClapMaxHp;
  std::vector<float> damageShieldMaxHp;
  std::vector<float> damageMultiShield;
  float valueShield = 0.08f;
  float rateKnockDown = 0.3f;
  FIELDS(damageClapMaxHp, damageShieldMaxHp, damageMultiShield, valueShield, rateKnockDown)
};

/// The defense stacks, a passive. Its value is the damage that each stack takes off.
class SK_Inarius_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetBuffDefense(int skillLevel, int stacks) const;

  int maxStacks = 5;
  FIELDS(maxStacks)
};

/// The ring of shields that shows his stacks for a moment each time he gains one.
class StackInarius final : public StackRing {
 public:
  void Init(HeroInarius& owner) { hero = &owner; }
  void SetStack(int count) override;
  /// Takes it off him and hides it, which frees it for the next gain.
  void Deactive();

  float displaySeconds = 1.2f;
  FIELDS(displaySeconds)

 private:
  Ref<HeroInarius> hero;
};

/// A sun-forged monk who fights with his fists: a flurry that nothing can stop, an aura that burns his foes and keeps
/// them from any blessing, a clap that throws them up behind a shield that bursts, and a guard that only grows.
class HeroInarius : public BaseHeroMelee {
 public:
  bool isImmuneCC() const override { return isUnstoppable || BaseHeroMelee::isImmuneCC(); }
  bool IsImmuneKnock() const override { return isCcRes || BaseHeroMelee::IsImmuneKnock(); }
  void OnBeginBattle() override;
  void ActiveShield(ShieldId id, bool isOn) override;
  void HideAllFxAndItems() override;

  bool isUnstoppable = false;
  bool isCcRes = false;
  int countStack = 0;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInAttackRange, WhenTargetInAttackRange};
  }
  void LoadPermanentModifiers() override;
  void OnSkillEnd() override;

 private:
  /// A hit of his own that adds so much of his max hp.
  AttackData MaxHpHit(float multiply, float shareOfMaxHp);

  void ApplyDamageFury();
  void ApplyDamageLastHit();
  void EndFury();

  void ActiveAura(bool isOn);
  Routine ApplyDamageAura();
  void OnEnemyInAura(BaseUnit& enemy);
  void OnEnemyOutAura(BaseUnit& enemy);

  void ApplyDamageClap();
  void ApplyDamageShiled();

  Routine RoutineDefense();
  void ShowFxStack();
  StackInarius& GetMarkFromPool();

  const SK_Inarius_0* skDataFury = nullptr;
  const SK_Inarius_1* skDataAura = nullptr;
  const SK_Inarius_2* skDataClap = nullptr;
  const SK_Inarius_3* skDataDefense = nullptr;
  std::optional<Aura> auraData;
  RoutineHandle routineAura;
  RoutineHandle routineDefense;
  std::vector<Ref<StackInarius>> poolStacks;

  std::string eventLastHit = "lastHit";
  std::string eventFury = "fury";
  Ref<HitBoxDamage> hitBoxFury;
  Ref<ParticleEffect> fxPunch;
  Prefab prefabImpact;
  Sound sfxCombo, sfxFinal;

  Ref<HitBoxAura> hitBoxAura;
  Ref<ParticleEffect> fxAura;
  Prefab prefabImpact1;
  Sound sfxAura;
  std::string eventAura = "aura";

  std::string eventClap = "clap";
  Ref<HitBoxDamage> hitBoxClap;
  Ref<ParticleEffect> fxShield;
  Ref<ParticleEffect> fxShieldBurst;
  Prefab prefabImpact2;
  Sound sfxClap, sfxShieldDame;

  Prefab stackPrefab;

  FIELDS(eventLastHit, eventFury, hitBoxFury, fxPunch, prefabImpact, sfxCombo, sfxFinal, hitBoxAura, fxAura,
         prefabImpact1, sfxAura, eventAura, eventClap, hitBoxClap, fxShield, fxShieldBurst, prefabImpact2, sfxClap,
         sfxShieldDame, stackPrefab)
};

}  // namespace qm
