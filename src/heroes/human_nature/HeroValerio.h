#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;
class TrailBullet;

/// The rain of arrows. Its value is the whole rain's, shared out among the arrows.
class SK_Valerio_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  Dots GetDots(int skillLevel, BaseUnit* unit) const override;

  int totalArrows = 20;
  /// The poison of the top level.
  float damageOverTime = 0.4f;
  float durationDot = 5;
  FIELDS(totalArrows, damageOverTime, durationDot)
};

/// The multishot, which knocks back at its top level.
class SK_Valerio_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
};

/// The focused shot, which takes the place of a basic attack every few and always crits.
class SK_Valerio_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<int> intervalHit;
  FIELDS(intervalHit)
};

/// A forest archer who darkens the sky with arrows, looses one shot through a whole line and, now and then, a perfect
/// one.
class HeroValerio final : public BaseHeroRanged {
 public:
  void HideAllFxAndItems() override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInAttackRange, WhenTargetInSkillRange}; }
  /// A tap with aiming off sends the rain to the middle of the field, and the shot where the last one went.
  bool HasClickAim(int index) const override { return index == 0 || index == 1; }
  void ReleaseNormalAttack() override;

 private:
  void ActiveRainArrow(bool isOn);
  Routine RoutineRainArrow();
  void LaunchRainArrow();
  void Multishot();
  bool IsFocusedShot();
  void FireFocusedShot();

  const SK_Valerio_0* skillDataRainArrow = nullptr;
  const SK_Valerio_1* skillDataMultishot = nullptr;
  const SK_Valerio_2* skillDataFocus = nullptr;
  HitBoxDamage* hitBoxRainArrow = nullptr;
  Vec2 rainPoint{0, 0};
  RoutineHandle routineRainArrow;
  Vec2 dirMultishot{0, 0};
  int countHitFocus = 0;

  Ref<ParticleEffect> fxCharge, fxMuzzle;
  Sound sfxRainCast, sfxRainImpact;
  Prefab prefabRain, impactRain;
  std::string eventRain = "rain";
  Sound sfxMultishot;
  Prefab prefabMultishot, impactMultishot;
  std::string eventMultishot = "multishot";
  Prefab prefabBulletFocus;
  FIELDS(fxCharge, fxMuzzle, sfxRainCast, sfxRainImpact, prefabRain, impactRain, eventRain, sfxMultishot,
         prefabMultishot, impactMultishot, eventMultishot, prefabBulletFocus)
};

}  // namespace qm
