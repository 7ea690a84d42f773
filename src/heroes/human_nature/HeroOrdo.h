#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The aimed shot at the weakest enemy.
class SK_Ordo_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  /// Energy that a killing shot gives between teams, for each level.
  std::vector<int> energyBuff;
  /// Below this share of hp, the shot of the top level is sure to be a critical hit.
  float hpPercentTakenCrit = 0.25f;
  /// Seconds that a killing shot takes off its own cooldown, for each level.
  std::vector<float> cooldownReduceHit;
  FIELDS(energyBuff, hpPercentTakenCrit, cooldownReduceHit)
};

/// The shrapnel that falls from the sky. Its `interval` parts the pieces, and its `duration` is the slow's.
class SK_Ordo_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  int numShrapne = 3;
  std::vector<float> reduceMoveSpeed;
  FIELDS(numShrapne, reduceMoveSpeed)
};

/// The heavier rounds, which may stun. Its values are what they add to the basic attack, and `duration` the stun's.
class SK_Ordo_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> rateCC;
  FIELDS(rateCC)
};

/// A marksman who picks off the weakest enemy on the field, calls shrapnel down on a crowd, and loads rounds heavy
/// enough to stun.
class HeroOrdo : public BaseHeroRanged {
 public:
  AttackData GetBasicAttackData(float damageMultiply = 1) override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  bool CanUseSkill_0() override { return IsTimeAutoSkill_0(); }
  AutoCasts SkillAutoCasts() const override { return {WhenHasTarget, WhenTargetInSkillRange}; }
  /// A tap with aiming off sends the shrapnel where the last fell.
  bool HasClickAim(int index) const override { return index == 1; }
  void ReleaseNormalAttack() override;

 private:
  void ApplyDamageHit();
  void RewardKill();
  Routine ApplyDamageShrapnel();
  void LaunchShrapnel();

  const SK_Ordo_0* skDataHit = nullptr;
  const SK_Ordo_1* skDataShrapnel = nullptr;
  const SK_Ordo_2* skDataPassive = nullptr;
  float reduceHitCooldown = 0;
  Ref<BaseUnit> enemy;
  /// Kept from one barrage to the next.
  Vec2 targetPosShrapnel{0, 0};
  int falledBullet = 0;

  Ref<ParticleEffect> fxBasicAtkMuzzle;
  std::string eventHit = "hit";
  Prefab impactHit;
  Ref<ParticleEffect> fxMuzzle_0;
  Ref<ParticleEffect> fxTarget;
  Sound sfxHit, sfxTarget;

  std::string eventShrapnel = "shrapnel";
  Sound sfxShrapnel;
  Ref<HitBoxDamage> hitBoxShrapnel;
  Prefab shrapnelBullet;
  Ref<ParticleEffect> fxMuzzle_1;
  Prefab fxShrapnel;

  FIELDS(fxBasicAtkMuzzle, eventHit, impactHit, fxMuzzle_0, fxTarget, sfxHit, sfxTarget, eventShrapnel, sfxShrapnel,
         hitBoxShrapnel, shrapnelBullet, fxMuzzle_1, fxShrapnel)
};

}  // namespace qm
