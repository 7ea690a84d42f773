#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class Animator;
class ParticleEffect;

/// The beam. Its value is the multiplier of each tick; it lasts `duration` and reaches `range`.
class SK_Sox_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  /// At the top level Sox takes less damage while the beam runs.
  std::vector<StatModifier> GetModifierWhenActivating(int skillLevel) const;

  float damageReduction = 0.3f;
  FIELDS(damageReduction)
};

/// The shell that bursts on the first enemy that it meets. Its value is the direct hit's multiplier.
class SK_Sox_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> damageExplode;
  std::vector<float> rateStun;
  float durationStun = 1;
  FIELDS(damageExplode, rateStun, durationStun)
};

/// The charge that each basic attack builds up, at most once an `interval`. Its value is the basic attack's multiplier
/// that each stack adds.
class SK_Sox_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetModifierWhenMaxStacks(int skillLevel) const;

  int maxStacks = 20;
  std::vector<float> defPierce;
  FIELDS(maxStacks, defPierce)
};

/// The overload. Its value is the attack speed that it adds.
class SK_Sox_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetOverloadModifiers(int skillLevel) const;

  std::vector<float> durations;
  FIELDS(durations)
};

/// A raccoon tinkerer with a cannon bigger than himself: a beam that he holds on a line, a shell that bursts on the
/// first foe, a charge that grows with every shot, and an overload that doubles the beam.
class HeroSox final : public BaseHeroRanged {
 public:
  bool isImmuneCC() const override { return routineLaser.IsRunning() || BaseHeroRanged::isImmuneCC(); }
  void UpdateBehavior() override;
  void HideAllFxAndItems() override;

 protected:
  void InitSkills() override;
  void LoadPermanentModifiers() override;
  void InterruptAction() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  bool CanUseSkill_3() override { return !routineOverload.IsRunning(); }
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInAttackRange, Never, WhenTargetInAttackRange};
  }
  /// A tap with aiming off fires where the last beam and shell went.
  bool HasClickAim(int index) const override { return index == 0 || index == 1; }
  std::vector<int> GetPrioritySkills() const override { return {3, 0}; }
  AttackData GetBasicAttackData(float damageMultiply = 1) override;
  void ReleaseNormalAttack() override;

 private:
  void BeginLaser();
  void ActiveLaser(bool isOn);
  Routine RoutineLaser();
  void ShootExplodeBullet();
  void ApplyDamageBulletFirstHit(BaseUnit& opp);
  void Explode(Vec2 point);
  void ActiveOverload(bool isOn);
  Routine RoutineOverload();

  const SK_Sox_0* skillDataLaser = nullptr;
  const SK_Sox_1* skillDataExplodeBullet = nullptr;
  const SK_Sox_2* skillDataStackDamage = nullptr;
  const SK_Sox_3* skillDataOverload = nullptr;
  RoutineHandle routineLaser;
  Vec2 explodeBulletPoint{0, 0};
  int stackBasicDamage = 0;
  double lastTimeStack = 0;
  RoutineHandle routineOverload;

  /// Its node is the beam that shows.
  Ref<Animator> animLaser;
  Ref<HitBoxDamage> hitBoxLaser;
  Ref<ParticleEffect> fxMuzzle;
  Prefab impactLaser;
  std::string animLaserLoop = "beam";
  Sound sfxLaser;
  Ref<HitBoxDamage> hitBoxExplode;
  Ref<HitBoxDamage> hitBoxBulletMoving;
  /// Carries the blast's area.
  Ref<ParticleEffect> fxExplode;
  std::string eventExplode = "shell";
  Sound sfxBulletRelease, sfxBulletExplode;
  Ref<ParticleEffect> fxOverload;
  std::string eventOverload = "overload";
  std::string skinNormal = "normal", skinOverload = "overload";
  Sound sfxOverload;
  FIELDS(animLaser, hitBoxLaser, fxMuzzle, impactLaser, animLaserLoop, sfxLaser, hitBoxExplode, hitBoxBulletMoving,
         fxExplode, eventExplode, sfxBulletRelease, sfxBulletExplode, fxOverload, eventOverload, skinNormal,
         skinOverload, sfxOverload)
};

}  // namespace qm
