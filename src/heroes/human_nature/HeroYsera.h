#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HitBoxAura;
class ParticleEffect;

/// The sword dance. Its value is the dance's multiplier for each second, dealt every `interval`; `duration` is how long
/// she still blocks after a dance from level 2 on.
class SK_Ysera_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  /// What she gains while she dances.
  std::vector<StatModifier> GetDancingBuff(int skillLevel) const;

  /// The multiplier of the sword that she throws at the end.
  float damageSword = 2;
  std::vector<float> lifeSteal;
  FIELDS(damageSword, lifeSteal)
};

/// The circle of thorns. Its value is the damage that enemies inside take the more.
class SK_Ysera_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  Aura GetAura(BaseUnit* unit, int skillLevel) const;

  std::vector<float> debuffHealResistance;
  FIELDS(debuffHealResistance)
};

/// Attack, and later attack speed, as large as the share of her hp that she has lost, up to these caps.
class SK_Ysera_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetAttackBuff(const BaseUnit& unit, int skillLevel) const;

  std::vector<float> atkSpeedRate;
  std::vector<float> maxAtkBuff;
  FIELDS(atkSpeedRate, maxAtkBuff)
};

/// Her one escape from death in a battle. Its values are the seconds for which she then blocks every blow.
class SK_Ysera_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetUndyingbuffs(int skillLevel) const;

  std::vector<float> lifeSteal;
  FIELDS(lifeSteal)
};

/// A blade dancer of the wild roses who whirls out through her enemies and back, throws her sword after them, lays a
/// circle of thorns that opens their wounds, fights the harder the more she bleeds, and once a battle will not fall.
class HeroYsera final : public BaseHeroMelee {
 public:
  bool isImmuneCC() const override { return isDancing || BaseHeroMelee::isImmuneCC(); }
  float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) override;
  bool IsBlockingDamage(const TakeDamageData& data) override;
  void HideAllFxAndItems() override;

 protected:
  void InitSkills() override;
  void LoadPermanentModifiers() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  bool CanUseSkill_0() override { return !isDancing; }
  bool CanUseSkill_1() override { return !isDancing; }
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInAttackRange, WhenTargetInAttackRange}; }
  /// A tap with aiming off dances the way of the last dance.
  bool HasClickAim(int index) const override { return index == 0; }
  bool DieWhenTakeFatalDamage(const TakeDamageData& data) override;
  void DeactiveHitBoxes() override;

 private:
  void Dance();
  void EndDance();
  void EndBlockAfterDance();
  Routine ApplyDanceDamage();
  void ActiveDanceSword();
  void ApplySwordDanceDamage(BaseUnit& opp);
  void ActiveAura(bool isOn);
  Routine RoutineAura();
  void OnEnemyInAura(BaseUnit& enemy);
  void OnEnemyOutAura(BaseUnit& enemy);
  void ActiveUndying();

  const SK_Ysera_0* skDataDance = nullptr;
  const SK_Ysera_1* skDataAura = nullptr;
  const SK_Ysera_2* skDataBuff = nullptr;
  const SK_Ysera_3* skDataUndying = nullptr;
  /// Out and back.
  float totalTimeMove = 0;
  Vec2 startPos{0, 0};
  Vec2 targetPos{0, 0};
  /// From a dance's start until it has come back, or from level 2 on until its after-block is over.
  bool isDancing = false;
  bool isBlockAfterDance = false;
  RoutineHandle routineDanceDamage;
  Aura auraData;
  bool isActivedUndying = false;
  bool isUndying = false;

  Sound sfxDance;
  Ref<HitBoxDamage> hitBoxDance;
  float timeMoveDancePerUnit = 0.5f;
  Ref<ParticleEffect> fxDanceGround;
  /// Runs out to the dance's end and back a moment behind her.
  Ref<ParticleEffect> fxDanceTrace;
  std::string eventDanceSword = "danceSword";
  Ref<HitBoxDamage> hitBoxSword;
  /// Carries the sword's area.
  Ref<Node> sword;
  std::string animDanceSword = "danceSword";
  Sound sfxSword;

  Ref<HitBoxAura> hitBoxAura;
  /// Its size is that of the aura.
  Ref<ParticleEffect> fxAura;
  Sound sfxAura;

  Ref<ParticleEffect> fxUndying;
  Sound sfxUndying;

  FIELDS(sfxDance, hitBoxDance, timeMoveDancePerUnit, fxDanceGround, fxDanceTrace, eventDanceSword, hitBoxSword, sword,
         animDanceSword, sfxSword, hitBoxAura, fxAura, sfxAura, fxUndying, sfxUndying)
};

}  // namespace qm
