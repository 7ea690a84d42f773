#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The sling shot.
class SK_Hobin_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The double shot. Its `interval` is the number of basic attacks before the doubled one.
class SK_Hobin_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// A hedge slinger who lobs one great stone into a crowd and, every few shots, lets a second stone follow the first.
class HeroHobin final : public BaseHeroRanged {
 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInSkillRange}; }
  /// A tap with aiming off throws where the last stone fell.
  bool HasClickAim(int index) const override { return index == 0; }
  void ReleaseNormalAttack() override;

 private:
  void SlingShot();
  void LandSlingShot();
  void CountDoubleShot();

  const SK_Hobin_0* skDataSlingShot = nullptr;
  const SK_Hobin_1* skDataDoubleShot = nullptr;
  HitBoxDamage* hitBoxSlingShot = nullptr;
  Vec2 slingShotPoint{0, 0};
  int countHit = 0;

  std::string eventSlingShot = "slingShot";
  Ref<Node> slingShotBullet;
  Ref<ParticleEffect> fxWindSlash;
  Sound sfxSlingShotCast, sfxSlingShotImpact;
  FIELDS(eventSlingShot, slingShotBullet, fxWindSlash, sfxSlingShotCast, sfxSlingShotImpact)
};

}  // namespace qm
