#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class Animator;
class HeroYotoHime;
class ParticleEffect;

/// The devil arm's blow on a point. Its value is the multiplier of each of the six pulses.
class SK_Yotohime_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  /// Energy that each pulse takes from each victim.
  std::vector<int> energyBurn;
  /// A share of the victim's max hp for each whole of her own hp that she has lost.
  float extraDamageByLostHp = 0.02f;
  FIELDS(energyBurn, extraDamageByLostHp)
};

/// The slashes. Its value is the multiplier of each slash.
class SK_Yotohime_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  /// Only at the top level.
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float damageBlast = 1.3f;
  float buffAttackSpeed = 0.35f;
  FIELDS(damageBlast, buffAttackSpeed)
};

/// The shadow. Its value is the multiplier of each of its two hits.
class SK_Yotohime_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  float damageBlast = 1.2f;
  FIELDS(damageBlast)
};

/// The devil attack, a passive. Its value is the multiplier of the arm's strike.
class SK_Yotohime_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<float> rate;
  std::vector<float> ignoreDef;
  FIELDS(rate, ignoreDef)
};

/// The demon arm that floats beside her, with clips of its own.
class HeroYotoHimeDevilArm final : public Component {
 public:
  enum class State { Idle, Attack, Ultimate };

  void OnCreate() override;
  /// Only when it is idle.
  void Attack();
  /// Whatever it was doing.
  void Ultimate();

  Ref<HeroYotoHime> hero;
  Ref<Animator> skeletonAnimation;
  std::string animAttack = "attack";
  std::string animUltimate = "ultimate";
  std::string eventAttack = "strike";
  std::string eventUltimate = "smash";
  FIELDS(skeletonAnimation, animAttack, animUltimate, eventAttack, eventUltimate)

  State state = State::Idle;

 private:
  void AnimationState_Event(const std::string& event);
  void AnimationState_Complete(const std::string& anim);
};

/// Her shadow, whose clip strikes twice and then bursts.
class HeroYotoHimeShadow final : public Component {
 public:
  void OnCreate() override;

  void ShadowBegin();
  void ShadowEnd();
  void Deactive();

  Ref<HeroYotoHime> hero;
  Ref<Animator> animator;
  Sound sfxShadowBegin, sfxShadowEnd;
  FIELDS(animator, sfxShadowBegin, sfxShadowEnd)
};

/// A princess of the dark with a demon's arm at her side: it crushes a point, her blade sends a wave, and her shadow
/// bursts out in four blasts.
class HeroYotoHime : public BaseHeroMelee {
 public:
  bool isImmuneCC() const override { return isCastingShadow || BaseHeroMelee::isImmuneCC(); }

  void ApplyDamageShadow();
  void OnShadowEnd();
  void ApplyDamageDevilAttack();
  void ApplyDamageDevilUltimate();

  bool isCastingShadow = false;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInSkillRange, WhenTargetInAttackRange, WhenTargetInAttackRange};
  }
  /// A tap with aiming off strikes where the last blow went, and slashes the way of the last slashes.
  bool HasClickAim(int index) const override { return index == 0 || index == 1; }
  void ReleaseNormalAttack() override;
  void OnSkillEnd() override;

 private:
  void Slash();
  void SendBlastWave();
  void BeginShadow();
  void ApplyDamageBlast(BaseUnit& opp);
  void ApplyDamageShadowBlast(BaseUnit& opp);
  Routine RoutineDamageDevilUltimate(Vec2 point);
  void PulseDevilUltimate(Vec2 point, float multiply);
  void TryDevilAttack();

  const SK_Yotohime_0* skillDataDevilArm = nullptr;
  const SK_Yotohime_1* skillDataSlash = nullptr;
  const SK_Yotohime_2* skillDataShadow = nullptr;
  const SK_Yotohime_3* skillDataPassive = nullptr;
  Ref<HitBoxDamage> hitBoxDevilArm;
  int slashes = 0;
  std::vector<int> enemyHitByShadowBlast;
  /// The shadow has been called in this cast, so that its end will come.
  bool isShadowOut = false;
  double lastTimeDevilAttack = 0;

  Ref<HeroYotoHimeDevilArm> devilArm;
  Ref<ParticleEffect> fxCharge, fxDarkStar;
  Sound sfxCharge, sfxUltimate;

  Ref<HitBoxDamage> hitBoxBlast, hitBoxSlash;
  Prefab impactSlash;
  std::string eventSlash = "slash";
  Sound sfxSlash, sfxBlast;

  Ref<HitBoxDamage> hitBoxShadow;
  /// Plays on the shadow itself.
  Ref<Animator> animShadow;
  Ref<ParticleEffect> fxShadowBlast;
  std::string eventShadow = "shadow";
  std::vector<Ref<HitBoxDamage>> shadowBlasts;

  FIELDS(devilArm, fxCharge, fxDarkStar, sfxCharge, sfxUltimate, hitBoxBlast, hitBoxSlash, impactSlash, eventSlash,
         sfxSlash, sfxBlast, hitBoxShadow, animShadow, fxShadowBlast, eventShadow, shadowBlasts)
};

}  // namespace qm
