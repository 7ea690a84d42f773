#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HeroEmber;
class ParticleEffect;

/// The energy ball. Its value is the blast's multiplier; a charge that is broken off blasts for `damageInterrupt` of
/// it.
class SK_Ember_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float damageInterrupt = 0.5f;
  FIELDS(damageInterrupt)
};

/// The fireball, which arrives `maxHits` times, bouncing on to an enemy within `rangeBounce` of her. Its value is the
/// multiplier of each hit, and its radius is how far she throws it.
class SK_Ember_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float rangeBounce = 2;
  std::vector<int> maxHits;
  FIELDS(rangeBounce, maxHits)
};

/// The hex. Its value is how long it lasts.
class SK_Ember_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The burn that her blows and spells leave. Its value is the burn's multiplier; it lasts `duration`, and meanwhile the
/// victim heals `reduceHealing` less.
class SK_Ember_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  Dots GetDots(int skillLevel, BaseUnit* unit) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  float reduceHealing = 0.4f;
  FIELDS(reduceHealing)
};

/// Her one fireball. It flies after its target, and from each arrival on to another enemy near her, to any enemy when
/// none is near, or back to her when there is no other; after `maxHits` arrivals it goes out.
class EmberFireBall final : public Component {
 public:
  void Initialize(HeroEmber& owner, int hitsBeforeOut, float bounceRange);
  void Active(BaseUnit& firstTarget);
  void OnFixedStep() override;

  /// Units a second.
  float speed = 3;
  FIELDS(speed)

 private:
  void Explode();
  BaseUnit& NextTarget() const;

  Ref<HeroEmber> hero;
  int maxHits = 0;
  float rangeBounce = 0;
  Ref<BaseUnit> target;
  Vec2 destination{0, 0};
  int lastTargetBattleId = 0;
  int hits = 0;
  bool flagMove = false;
};

/// A red panda witch: a ball of energy charged over a spot that blasts all there, a fireball that bounces from foe
/// to foe and scorches those beside each, a hex, and a burn on all that she hits that keeps it from healing.
class HeroEmber final : public BaseHeroRanged {
 public:
  /// The fireball's arrival at an enemy, which splashes a share of the damage onto those beside it.
  void ApplyDamageFireBall(BaseUnit& opp);

 protected:
  void InitSkills() override;
  void InterruptAction() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInAttackRange, WhenTargetInSkillRadius, WhenTargetInAttackRange};
  }
  bool CanUseSkill_1() override;
  bool CanUseSkill_2() override { return IsTargetInAttackRange(); }
  /// A tap with aiming off charges the ball where the last one blasted.
  bool HasClickAim(int index) const override { return index == 0; }
  AttackData GetBasicAttackData(float damageMultiply = 1) override;
  void UseSkill_0() override;
  void UseSkill_1() override;

 private:
  void ExplodeEnergyBall(float damageRate);
  void FireBall();
  void CastHex();
  void GetFireBallTarget();
  /// A magical skill hit that burns.
  AttackData BurningHit(float multiply);

  const SK_Ember_0* skillDataEnergyBall = nullptr;
  HitBoxDamage* hitBoxEnergyBall = nullptr;
  bool isChargingEngergy = false;
  const SK_Ember_1* skillDataFireBall = nullptr;
  Ref<BaseUnit> fireBallTarget;
  const SK_Ember_2* skillDataHex = nullptr;
  const SK_Ember_3* skillDataBurning = nullptr;
  Dots burningData;
  StatAdjustments burningDebuffs;

  std::string eventEnergyBall = "blast";
  /// Moved to each blast.
  Ref<ParticleEffect> fxEnergyExplode;
  Ref<ParticleEffect> fxEnergyCharge;
  Sound sfxCharge, sfxExplode;
  Ref<EmberFireBall> fireBall;
  Ref<ParticleEffect> impactFireBall;
  Sound sfxFireBall, sfxFireBallImpact;
  std::string eventFireBall = "fireball";
  Sound sfxHex;
  std::string eventHex = "hex";
  FIELDS(eventEnergyBall, fxEnergyExplode, fxEnergyCharge, sfxCharge, sfxExplode, fireBall, impactFireBall, sfxFireBall,
         sfxFireBallImpact, eventFireBall, sfxHex, eventHex)
};

}  // namespace qm
