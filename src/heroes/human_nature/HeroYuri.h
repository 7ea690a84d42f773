#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HomingBullet;
class ParticleEffect;

/// The fox seal, which strikes random enemies on it `totalHits` of the level times.
class SK_Yuri_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  std::vector<int> totalHits;
  FIELDS(totalHits)
};

/// A volley of homing fox fires.
class SK_Yuri_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int totalHits = 5;
  FIELDS(totalHits)
};

/// The dash.
class SK_Yuri_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The blink. Its values are its cooldown at each level.
class SK_Yuri_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  float GetCooldown(const BaseUnit* unit, int skillLevel) const override;

  float durationImmortal = 1;
  FIELDS(durationImmortal)
};

/// A fox spirit who lays a seal that strikes again and again, looses homing fox fires, dashes through her enemies and
/// blinks away untouchable.
class HeroYuri final : public BaseHeroRanged {
 public:
  void HideAllFxAndItems() override;

 protected:
  void InitSkills() override;
  std::vector<int> GetPrioritySkills() const override { return {1, 0}; }
  void UseSkill_2() override;
  void UseSkill_3() override;
  AutoCasts SkillAutoCasts() const override { return {OwnRule, WhenTargetInSkillRadius, OwnRule, OwnRule}; }
  bool IsTimeAutoSkill_0() override { return HasEnemyInRange(skillDataSeal->radius * 0.6f); }
  bool IsTimeAutoSkill_2() override;
  bool IsTimeAutoSkill_3() override;
  /// A tap with aiming off dashes and blinks to the origin of the field.
  bool HasClickAim(int index) const override { return index == 2 || index == 3; }
  bool IsBlockingDamage(const TakeDamageData& data) override;

 private:
  void FoxSeal();
  Routine RoutineFoxSealDamage();
  void StrikeSeal(const AttackData& attack);
  void SplashSeal(const BaseUnit& victim, float damage);
  Routine RoutineFoxFire(float damageMultiply);
  /// False if there is no one near to send it at.
  bool LaunchFoxFire(HomingBullet& fire);
  void ApplyDamageFoxFire(BaseUnit& opp);
  UnitList GetEnemyInDashRange() const;
  void ApplyDamageDash(BaseUnit& unit);
  void BlinkBegin();
  void BlinkEnd();
  void EndBlinkClip();
  AttackData MagicHit(float multiply) { return SkillHit(multiply, DamageType::Magical); }

  const SK_Yuri_0* skillDataSeal = nullptr;
  const SK_Yuri_1* skillDataFoxFire = nullptr;
  const SK_Yuri_2* skillDataDash = nullptr;
  const SK_Yuri_3* skillDataBlink = nullptr;
  std::vector<Ref<HomingBullet>> homingFoxFires;
  float foxFireDamageMultiply = 1;
  Vec2 autoBlinkPoint{0, 0};
  bool isBlockingDamageAfterBlink = false;

  Sound sfxFireImpact;
  Prefab impactFire, prefabHomingFoxFire;
  Sound sfxSeal;
  Ref<ParticleEffect> fxSeal, fxSealAura;
  Ref<HitBoxDamage> hitBoxSeal;
  Prefab impactSeal;
  std::string eventSeal = "seal";
  Sound sfxFoxFireRelease;
  std::string eventFoxFire = "foxFire";
  Sound sfxDash;
  Ref<HitBoxDamage> hitboxDash;
  Ref<Node> fxDashShadow;
  Sound sfxBlink;
  Ref<ParticleEffect> fxBlinkStart, fxBlinkEnd;
  std::string animBlinkEnd = "blinkEnd";
  std::string eventBlinkBegin = "blinkBegin";
  std::string eventBlinkEnd = "blinkEnd";
  FIELDS(sfxFireImpact, impactFire, prefabHomingFoxFire, sfxSeal, fxSeal, fxSealAura, hitBoxSeal, impactSeal, eventSeal,
         sfxFoxFireRelease, eventFoxFire, sfxDash, hitboxDash, fxDashShadow, sfxBlink, fxBlinkStart, fxBlinkEnd,
         animBlinkEnd, eventBlinkBegin, eventBlinkEnd)
};

}  // namespace qm
