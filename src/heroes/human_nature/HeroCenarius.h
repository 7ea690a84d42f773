#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

class ParticleEffect;

/// The healing circle.
class SK_Cenarius_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  float GetRadius(int skillLevel) const override { return AtLevel(healRadius, skillLevel); }

  std::vector<float> healRadius;
  FIELDS(healRadius)
};

/// The roots.
class SK_Cenarius_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;

  std::vector<int> targets;
  std::vector<float> durationRoot;
  FIELDS(targets, durationRoot)
};

/// The bark on the weakest ally.
class SK_Cenarius_2 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  StatAdjustments GetBuffs(int skillLevel, BaseUnit* unit) const override;

  float buffDef = 0.2f;
  float buffDodge = 0.25f;
  /// From level 2, an ally with no more than this share of its hp is also healed.
  float hpTrigger = 0.2f;
  float healMaxHp = 0.15f;
  FIELDS(buffDef, buffDodge, hpTrigger, healMaxHp)
};

/// A healer who channels a grove around himself, roots enemies and toughens the weakest ally.
class HeroCenarius final : public BaseHeroRanged {
 public:
  void UpdateBehavior() override;
  void HideAllFxAndItems() override;

 protected:
  void InitSkills() override;
  AutoCasts SkillAutoCasts() const override { return {OwnRule, OwnRule, WhenHasTarget}; }
  bool IsTimeAutoSkill_0() override;
  bool IsTimeAutoSkill_1() override { return HasEnemyInRange(skRadius_1); }
  void InterruptAction() override { ActiveHealing(false); }

 private:
  void ActiveHealing(bool isOn);
  Routine RoutineHealing();
  void HealAlliesInCircle();
  void Root();
  void Buff();

  const SK_Cenarius_0* skDataHealing = nullptr;
  const SK_Cenarius_1* skDataRoot = nullptr;
  const SK_Cenarius_2* skDataBuff = nullptr;
  RoutineHandle routineHealing;

  std::string eventHeal = "heal";
  std::string animHealLoop = "healLoop";
  Ref<ParticleEffect> fxHeal;
  /// Of radius 1.
  Ref<HitBoxDamage> hitBoxHeal;
  Sound sfxHealing, sfxHealingLoop;

  std::string eventRoot = "root";
  Ref<ParticleEffect> fxRoot;
  Sound sfxRoot;

  std::string eventBuff = "buff";
  Prefab fxBuff;
  Sound sfxBuff;

  FIELDS(eventHeal, animHealLoop, fxHeal, hitBoxHeal, sfxHealing, sfxHealingLoop, eventRoot, fxRoot, sfxRoot, eventBuff,
         fxBuff, sfxBuff)
};

}  // namespace qm
