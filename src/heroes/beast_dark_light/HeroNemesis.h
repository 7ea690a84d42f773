#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HitBoxAura;
class ParticleEffect;

/// The dark field. Its value is shared out among the ticks.
class SK_Nemesis_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::optional<Aura> GetAura(BaseUnit* unit, int skillLevel) const;

  std::vector<float> debuffPhysicalDef, debuffMagicalDef;
  FIELDS(debuffPhysicalDef, debuffMagicalDef)
};

/// The beam.
class SK_Nemesis_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
};

/// The black hole. Its value is that of the explosion, and its duration that of the slow.
class SK_Nemesis_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  float debuffSpeed = 0.6f;
  float blackHoleDamage = 1.2f;
  float blackHoleDuration = 4;
  std::vector<float> silenceRate;
  float silenceDuration = 2;
  FIELDS(debuffSpeed, blackHoleDamage, blackHoleDuration, silenceRate, silenceDuration)
};

/// The dark balls. Its value is that of one ball.
class SK_Nemesis_3 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;

  int totalHits = 7;
  std::vector<float> leechByDamageDealt;
  float leechMaxByHp = 0.15f;
  FIELDS(totalHits, leechByDamageDealt, leechMaxByHp)
};

/// A mage who drags his enemies into a black hole and wears them down in a field of darkness.
class HeroNemesis : public BaseHeroRanged {
 public:
  void HideAllFxAndItems() override;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  void UseSkill_3() override;
  bool CanUseSkill_3() override { return HasEnemyInRange(skRadius_3); }
  AutoCasts SkillAutoCasts() const override {
    return {WhenTargetInSkillRange, WhenTargetInSkillRange, WhenEnemyInSkillRange, WhenTargetInSkillRadius};
  }
  void OnSkillEnd() override;
  void DeactiveHitBoxes() override;

 private:
  void ActiveDarkField(bool isOn);
  Routine RoutineDarkField();
  void OnEnemyInDarkField(BaseUnit& enemy);
  void OnEnemyOutDarkField(BaseUnit& enemy);
  void Kame();
  void ApplyDamageKame(BaseUnit& enemy);
  void ReleaseExplodeBall();
  float BallSecondsLeft() const;
  void BulletPullEnemyOnPath(BaseUnit& enemy);
  void ExplodeBall();
  void ActiveBlackHole(bool isOn);
  Routine RoutineBlackHole();
  void DarkBalls();
  Routine RoutineApplyDamageBalls(UnitList inRangeEnemies);

  const SK_Nemesis_0* skillDataDarkField = nullptr;
  const SK_Nemesis_2* skillDataBlackHole = nullptr;
  const SK_Nemesis_3* skillDataDarkBalls = nullptr;
  Ref<HitBoxDamage> hitBoxDarkField, hitBoxBlackHole;
  std::optional<Aura> auraData;
  RoutineHandle routineDarkField, routineBlackHole;
  Vec2 blackHolePoint{0, 0};

  Prefab impactSkill;

  std::string eventDarkField = "darkField";
  Ref<ParticleEffect> fxDarkField, fxChargeDarkField;
  Ref<HitBoxAura> hitBoxAuraDarkField;
  Ref<AudioSource> audioDarkField;

  std::string eventKame = "kame";
  /// Reaches along its x axis, and carries its hit box.
  Ref<Node> fxKame;
  Ref<ParticleEffect> fxChargeKame;
  Ref<HitBoxDamage> hitBoxKame;
  Sound sfxKameCharge, sfxKameCast;

  std::string eventBlackHole = "blackHole";
  Ref<HitBoxDamage> blackHoleBullet;
  /// Seconds of flight for each unit of distance.
  float speedBall = 0.4f;
  Ref<ParticleEffect> fxBlackHoleLoop, fxBlackHoleExpode;
  Sound sfxBlackHoleExplode, sfxBlackHoleLoop;

  std::string eventDarkBalls = "darkBalls";
  Ref<ParticleEffect> fxDarkBalls;
  Sound sfxBallCharge, sfxBallCast;

  FIELDS(impactSkill, eventDarkField, fxDarkField, fxChargeDarkField, hitBoxAuraDarkField, audioDarkField, eventKame,
         fxKame, fxChargeKame, hitBoxKame, sfxKameCharge, sfxKameCast, eventBlackHole, blackHoleBullet, speedBall,
         fxBlackHoleLoop, fxBlackHoleExpode, sfxBlackHoleExplode, sfxBlackHoleLoop, eventDarkBalls, fxDarkBalls,
         sfxBallCharge, sfxBallCast)
};

}  // namespace qm
