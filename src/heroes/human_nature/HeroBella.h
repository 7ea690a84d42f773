#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HeroBella;
class ParticleEffect;
class TrailBullet;

/// The ice storm.
class SK_Bella_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  /// The chance of each shard.
  std::vector<float> rateFreeze;
  float durationFreeze = 2;
  FIELDS(rateFreeze, durationFreeze)
};

/// The blizzard.
class SK_Bella_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> rateStun;
  float durationStun = 2;
  FIELDS(rateStun, durationStun)
};

/// The frozen orb.
class SK_Bella_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> damageBullet;
  FIELDS(damageBullet)
};

/// For as long as it is shown, it hurts what it touches and sprays splinters.
class BellaFrozenOrb final : public Component {
 public:
  void OnShow() override;

  Ref<HeroBella> bella;

 private:
  Routine RoutinePulse();

  /// Each points outwards.
  std::vector<Ref<Node>> firePoints;
  Sound sfxGlide;
  FIELDS(firePoints, sfxGlide)
};

/// A mage who brings ice down on whole areas.
class HeroBella : public BaseHeroRanged {
 public:
  void HideAllFxAndItems() override;

  void ApplyDamageFrozenOrb();
  void CreateFrozenOrbBullet(const Node& from);

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInSkillRange, WhenTargetInSkillRange, OwnRule}; }
  bool IsTimeAutoSkill_2() override { return IsTargetInRange(skRange_2 / 2); }
  /// A tap with aiming off casts each skill where, or the way, the last one went.
  bool HasClickAim(int /*index*/) const override { return true; }

 private:
  void ActiveStorm(bool isOn);
  Routine RoutineStorm();
  void LaunchStormShard(int shards);
  void Blizzard();
  void LandBlizzard();
  void FrozenOrb();

  const SK_Bella_0* skillDataStorm = nullptr;
  const SK_Bella_2* skillDataFrozenOrb = nullptr;
  Ref<HitBoxDamage> hitBoxStorm, hitBoxBlizzard;
  RoutineHandle routineStorm;
  Vec2 stormPoint{0, 0};
  Vec2 blizzardPoint{0, 0};

  std::string eventStorm = "storm";
  Ref<ParticleEffect> fxStorm;
  Prefab prefabBulletStorm, impactStorm;
  Sound audioStorm, sfxBulletStormImpact;

  std::string eventBlizzard = "blizzard";
  Ref<TrailBullet> objBlizzard;
  Ref<ParticleEffect> fxBlizzardGround;
  Sound sfxBlizzardRelease, sfxBlizzardImpact;

  std::string eventFrozenOrb = "frozenOrb";
  Ref<BellaFrozenOrb> frozenOrb;
  Prefab frozenOrbBullet;

  FIELDS(eventStorm, fxStorm, prefabBulletStorm, impactStorm, audioStorm, sfxBulletStormImpact, eventBlizzard,
         objBlizzard, fxBlizzardGround, sfxBlizzardRelease, sfxBlizzardImpact, eventFrozenOrb, frozenOrb,
         frozenOrbBullet)
};

}  // namespace qm
