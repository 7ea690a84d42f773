#pragma once

#include "battle/core/unit/BaseHero.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace qm {

class ParticleEffect;

/// The rush. Its value is the multiplier of a whole scratch, which lasts `duration` with a hit each `interval`; a
/// victim below `hpPercentDie` is executed, and the rush leaps on, `maxTimeRush` leaps at most.
class SK_Wolfsbane_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float hpPercentDie = 0.1f;
  int maxTimeRush = 3;
  FIELDS(hpPercentDie, maxTimeRush)
};

/// The fury. Each blow deals `damageScale`, and may leave a bleed whose value is a share of the victim's maximum hp.
class SK_Wolfsbane_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  Dots GetDots(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> rateBleed;
  float damageScale = 1;
  int maxStacks = 5;
  FIELDS(rateBleed, damageScale, maxStacks)
};

/// The howl, which quickens and strengthens by `atkBuff` for `durationBuff`, and may frighten for `duration`.
class SK_Wolfsbane_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float rateFear = 0.4f;
  std::vector<float> atkBuff;
  std::vector<float> durationBuff;
  FIELDS(rateFear, atkBuff, durationBuff)
};

/// The hunt. Its value is the attack speed gained on a target at half hp or less; a kill leeches `lifeSteal` for
/// `duration`.
class SK_Wolfsbane_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;
  std::vector<StatModifier> GetHuntingBuffs(int skillLevel) const;

  std::vector<float> lifeSteal;
  FIELDS(lifeSteal)
};

/// A hooded wolf stalker: a leap that pins the first foe under his claws and, when it falls, leaps on at the weakest, a
/// fury of blows that bleed, a howl that rallies and frightens, and a hunter's haste against the wounded.
class HeroWolfsbane final : public BaseHeroMelee {
 public:
  bool isImmuneCC() const override { return isJump || BaseHeroMelee::isImmuneCC(); }
  float TakeDamage(const TakeDamageData& data, bool showTextDamage = true, bool flashColor = true) override;

 protected:
  void InitSkills() override;
  void LoadPermanentModifiers() override;
  void InterruptAction() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenEnemyInSkillRange, WhenTargetInAttackRange, WhenTargetInAttackRange};
  }
  /// A tap with aiming off leaps where the last leap went.
  bool HasClickAim(int index) const override { return index == 0; }
  void ReleaseNormalAttack() override;
  void OnAttackDone(const ProcessedAttackData& processed, float damageDealt) override;
  void OnKillEnemy(int enemyBattleId) override;
  void OnChangeTarget(BaseUnit* newTarget) override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;

 private:
  void ActiveBuff();
  void ActiveFear();
  void ApplyDamageFury();
  void ActiveScratch(bool isOn);
  /// Ends the scratch at once for a further leap, which goes on with the action.
  void EndScratchForLeap();
  void JumpToTarget();
  void LandJump();
  void TouchFirstEnemy(BaseUnit& opp);
  Routine ApplyScratchDamage(BaseUnit& opp);
  void SplashScratch(BaseUnit& opp, float damage);
  void FindLowestTarget();
  void SetHunting(bool isOn);

  const SK_Wolfsbane_0* skDataRush = nullptr;
  int timesRush = 0;
  float hpPercentDie = 0;
  bool isJump = false;
  bool isScratch = false;
  Vec2 targetPos{0, 0};
  RoutineHandle routineRush;
  Tween tweenRush;
  const SK_Wolfsbane_1* skDataFury = nullptr;
  Dots bleedingData;
  int furyHits = 0;
  const SK_Wolfsbane_2* skDataHowl = nullptr;
  const SK_Wolfsbane_3* skDataHunt = nullptr;
  bool isHunting = false;

  Sound sfxLeap, sfxCatch;
  /// Goes along with him.
  Ref<HitBoxDamage> hitBoxRush;
  std::string animScratch = "scratch";
  float durationRush = 0.667f;
  Ease rushCurve = Ease::OutExpo;
  Ref<ParticleEffect> fxClaw, fxTrail;
  Sound sfxScratch;
  Ref<HitBoxDamage> hitBoxFury;
  std::string eventFury = "fury";
  Prefab fxImpact;
  Ref<ParticleEffect> fxCombo;
  Sound sfxHowl;
  std::string eventHowl = "howl";
  Prefab prefabFxBuff;
  Ref<ParticleEffect> fxGrowl, fxClaw03;
  FIELDS(sfxLeap, sfxCatch, hitBoxRush, animScratch, durationRush, rushCurve, fxClaw, fxTrail, sfxScratch, hitBoxFury,
         eventFury, fxImpact, fxCombo, sfxHowl, eventHowl, prefabFxBuff, fxGrowl, fxClaw03)
};

}  // namespace qm
