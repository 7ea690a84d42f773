#pragma once

#include "battle/core/projectiles/BaseBullet.h"
#include "battle/core/unit/BaseHero.h"
#include "engine/tween/Ease.h"

namespace qm {

class AudioSource;
class HeroMilenya;
class ParticleEffect;

/// The cyclone. Its value is that of the enemy it is aimed at; `damageOnPath` is that of the others it passes.
class SK_Milenya_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> damageOnPath;
  FIELDS(damageOnPath)
};

/// The boomerang, whose hits on the way back give energy between teams.
class SK_Milenya_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<int> energyGain;
  FIELDS(energyGain)
};

/// The bouncing shots. Its value is the multiplier of her basic attack.
class SK_Milenya_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<int> maxBounces;
  std::vector<float> damageReducePerBounce;
  float rangeBounce = 1.5f;
  FIELDS(maxBounces, damageReducePerBounce, rangeBounce)
};

/// The howl. Its value is the attack speed that her team gains.
class SK_Milenya_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetHowlBuffs(BaseUnit* caster, const BaseUnit& receiver, int skillLevel) const;

  std::vector<float> buffMoveSpeed, buffLeechNature, buffLeechOthers;
  FIELDS(buffMoveSpeed, buffLeechNature, buffLeechOthers)
};

/// Her shot, which bounces on from the enemy it hits, or back to her and again, weaker each time.
class BulletMilenya final : public BaseBullet {
 public:
  void OnShow() override;
  void SetBounces(HeroMilenya& shooter, int bounces, float range, float multiply, float reducePerBounce);

  Prefab impactBounce;
  FIELDS(impactBounce)

 protected:
  void Move() override;
  void ProcessTrigger(BaseUnit& victim) override;

 private:
  void Bounce();
  UnitList GetEnemyInRangeBounce() const;
  void ReturnToHero();
  void TweenBounce(Vec2 endPoint, std::function<void()> callback);
  void ApplyDamageBounce(BaseUnit& bounceEnemy);

  Ref<HeroMilenya> hero;
  Ref<BaseUnit> lastHitEnemy;
  bool impacted = false;
  int curBounces = 0;
  int maxBounces = 0;
  float rangeBounce = 0;
  float extraDamage = 0;
  float damageReducePerBounce = 0;
};

/// A wolf-eared huntress whose cyclone knocks down all it passes, whose boomerang comes back to her, whose shots bounce
/// from foe to foe, and whose howl quickens her whole team.
class HeroMilenya final : public BaseHeroRanged {
 public:
  void OnFixedStep() override;
  void HideAllFxAndItems() override;
  void Die() override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  AutoCasts SkillAutoCasts() const override { return {OwnRule, OwnRule, Never, WhenHasTarget}; }
  bool IsTimeAutoSkill_0() override { return !GetEnemyInRange(BodyCenter(), skRange_0).empty(); }
  bool IsTimeAutoSkill_1() override { return IsTargetInRange(skRange_1 * 0.8f); }
  /// A tap with aiming off sends the cyclone and the boomerang where the last ones went.
  bool HasClickAim(int index) const override { return index == 0 || index == 1; }
  void ReleaseNormalAttack() override;

 private:
  void Cyclone();
  void LandCyclone();
  void ApplyDamageCyclone(BaseUnit& opp);
  void Boomerang();
  void ReturnBoomerang();
  void ApplyDamageBoomerang(BaseUnit& opp);
  void Howl();
  Node& GetHowlAura();
  void EndHowlAuras();

  const SK_Milenya_0* skillDataCyclone = nullptr;
  const SK_Milenya_1* skillDataBoomerang = nullptr;
  const SK_Milenya_2* skillDataAttackBounces = nullptr;
  const SK_Milenya_3* skillDataHowl = nullptr;
  int cycloneTargetBattleId = 0;
  Vec2 boomerangEndPoint{0, 0};
  bool isBoomerangReturn = false;
  int maxBounces = 0;
  float rangeBounce = 0;
  float damageReducePerBounce = 0;
  std::vector<Ref<Node>> howlAuras;

  Ref<ParticleEffect> fxCyclone, fxCycloneCharge;
  Ref<HitBoxDamage> hitBoxCyclone;
  Ease easeCyclone = Ease::InExpo;
  std::string animCycloneBack = "cycloneBack";
  std::string eventCyclone = "cyclone";
  Sound sfxCyclone;
  Ref<HitBoxDamage> hitBoxBoomerang;
  std::string eventBoomerang = "boomerang";
  float speedReturn = 4;
  Ease easeBoomerang = Ease::OutCubic;
  Sound sfxBoomerangCast;
  Ref<AudioSource> audioBoomerangLoop;
  Ref<ParticleEffect> fxHowl;
  Prefab prefabHowlAura;
  std::string eventHowl = "howl";
  Sound sfxHowl;
  FIELDS(fxCyclone, fxCycloneCharge, hitBoxCyclone, easeCyclone, animCycloneBack, eventCyclone, sfxCyclone,
         hitBoxBoomerang, eventBoomerang, speedReturn, easeBoomerang, sfxBoomerangCast, audioBoomerangLoop, fxHowl,
         prefabHowlAura, eventHowl, sfxHowl)
};

}  // namespace qm
