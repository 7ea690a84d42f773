#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The walking lightning.
class SK_Ariel_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The bomb.
class SK_Ariel_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
};

/// The magic circle.
class SK_Ariel_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
};

/// The thunderbolt. Its values are the chance that it falls.
class SK_Ariel_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float damageThunder = 1.6f;
  std::vector<float> buffAttackSpeed;
  FIELDS(damageThunder, buffAttackSpeed)
};

/// A storm mage. Her basic attack has no bullet, and may call a thunderbolt.
class HeroAriel : public BaseHeroRanged {
 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInSkillRange, WhenTargetInSkillRange, WhenTargetInSkillRange};
  }
  /// A tap with aiming off casts each skill where, or the way, the last one went.
  bool HasClickAim(int index) const override { return index < 3; }
  void ReleaseNormalAttack() override;
  void DeactiveHitBoxes() override;

 private:
  Routine RoutineLightning();
  void ApplyDamageLightning();
  void Kaboom();
  void ExplodeKaboom(Vec2 point);
  void ActiveArray();
  void RollThunder();

  const SK_Ariel_0* skillDataLightning = nullptr;
  const SK_Ariel_3* skillDataThunder = nullptr;
  Ref<HitBoxDamage> hitBoxLightning, hitBoxKaboom, hitBoxArray;
  double timeThunder = 0;
  Vec2 kaboomPoint{0, 0}, arrayPoint{0, 0};

  std::string eventLightning = "lightning";
  Ref<ParticleEffect> fxLightningCharge;
  Prefab prefabLightning;
  Sound sfxLightning;

  std::string eventKaboom = "kaboom";
  Ref<Node> kaboomFirePoint, kaboomBullet;
  Ref<ParticleEffect> fxKaboomGround;
  Sound sfxKaboom;

  std::string eventArray = "array";
  Ref<ParticleEffect> fxArray;
  Sound sfxArrayCast, sfxArrayImpact;

  Ref<ParticleEffect> fxThunder;

  FIELDS(eventLightning, fxLightningCharge, prefabLightning, sfxLightning, eventKaboom, kaboomFirePoint, kaboomBullet,
         fxKaboomGround, sfxKaboom, eventArray, fxArray, sfxArrayCast, sfxArrayImpact, fxThunder)
};

}  // namespace qm
