#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class HeroKenji;
class ParticleEffect;

/// The cyclone.
class SK_Kenji_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float buffPhysicalPierce = 0.2f;
  float durationBuff = 6;
  FIELDS(buffPhysicalPierce, durationBuff)
};

/// The dash, and the whirl in which it ends.
class SK_Kenji_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetDebuffs(int skillLevel, BaseUnit* unit) const override;

  std::vector<float> debuffDef;
  float durationDebuff = 4;
  float totalDamageCyclone = 2.5f;
  int hits = 3;
  FIELDS(debuffDef, durationDebuff, totalDamageCyclone, hits)
};

/// The smoke bomb.
class SK_Kenji_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetSmokeBuffs() const;

  /// The multiplier of the explosion.
  float extraDamage = 1.8f;
  int smokeTotalHits = 4;
  float smokeTotalDamage = 1.6f;
  float rateDodge = 0.3f;
  float buffAttackSpeed = 0.15f;
  FIELDS(extraDamage, smokeTotalHits, smokeTotalDamage, rateDodge, buffAttackSpeed)
};

/// The cloud that the smoke bomb leaves. A second bomb only moves a cloud that is still there.
class KenjiSmoke final : public Component {
 public:
  void OnShow() override;

  void Init(HeroKenji& owner, float radius, int hits);
  void Active(Vec2 position);
  void Deactive();

 private:
  Routine RoutineDamage();

  Ref<HeroKenji> hero;
  int totalHits = 0;

  Ref<ParticleEffect> fx;
  Ref<Collider> hitBox;
  FIELDS(fx, hitBox)
};

/// A swordsman who sends a cyclone down a line, dashes through his enemies and fights best in his own smoke.
class HeroKenji : public BaseHeroMelee {
 public:
  using BaseUnit::Face;
  void Face(bool isRight) override;
  void HideAllFxAndItems() override;

  void ApplyDamageSmoke(bool isInitialDamage);
  void GetInSmoke(bool isInside);

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  void UseSkill_1() override;
  void UseSkill_2() override;
  AutoCasts SkillAutoCasts() const override { return {OwnRule, OwnRule, WhenTargetInSkillRadius}; }
  bool IsTimeAutoSkill_0() override { return IsTargetOrEnemyInRange(skRange_0); }
  bool IsTimeAutoSkill_1() override { return IsTimeToDash(skRange_1); }
  /// A tap with aiming off sends the cyclone the way of the last one, and the dash to the origin.
  bool HasClickAim(int index) const override { return index == 0 || index == 1; }
  void LoadPermanentModifiers() override;
  void OnSkillEnd() override;
  void DeactiveHitBoxes() override;

 private:
  void Cyclone();
  void ApplyDamageCyclone(BaseUnit& enemy);
  std::optional<Vec2> PickDashPoint();
  void TrailDashShadow(float seconds);
  void ApplyDamageDash(BaseUnit& enemy);
  void ActiveDashCyclone(bool isOn);
  Routine RoutineDashCyclone();

  const SK_Kenji_1* skillDataDash = nullptr;
  const SK_Kenji_2* skillDataSmoke = nullptr;
  RoutineHandle routineDashCyclone;
  bool isInSmoke = false;

  std::string eventCyclone = "cyclone";
  float cycloneTimeMovePerUnit = 0.125f;
  Ref<ParticleEffect> fxCyclone;
  Ref<HitBoxDamage> hitBoxCyclone;
  Sound sfxCyclone, sfxCycloneMove;

  std::string animDashEnd = "dashEnd";
  std::string eventDashEnd = "dashEnd";
  Ref<HitBoxDamage> hitboxDash;
  Ref<Collider> hitboxDashCyclone;
  Ref<Node> fxDashShadow;
  Ref<ParticleEffect> fxDashCyclone;
  Sound sfxDash, sfxDashRoutineDamage;

  Ref<KenjiSmoke> smoke;
  Ref<ParticleEffect> fxSmokeExplode;
  Sound sfxSmoke;

  FIELDS(eventCyclone, cycloneTimeMovePerUnit, fxCyclone, hitBoxCyclone, sfxCyclone, sfxCycloneMove, animDashEnd,
         eventDashEnd, hitboxDash, hitboxDashCyclone, fxDashShadow, fxDashCyclone, sfxDash, sfxDashRoutineDamage, smoke,
         fxSmokeExplode, sfxSmoke)
};

}  // namespace qm
