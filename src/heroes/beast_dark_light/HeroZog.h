#pragma once

#include "battle/core/unit/BaseHero.h"

namespace qm {

/// The axe.
class SK_Zog_0 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  CrowdControls GetCCs(int skillLevel, BaseUnit* unit) const override;
};

/// The frenzy of his basic attacks.
class SK_Zog_1 final : public BaseSkillData {
 public:
  std::string GetDescription(int skillLevel) const override;
  std::vector<StatModifier> GetFrenzyModifiers(int stacks) const;

  float attackSpeedPerStack = 0.1f;
  int maxStacks = 7;
  FIELDS(attackSpeedPerStack, maxStacks)
};

/// A hatchet-thrower who grows quicker with every blow on the same foe, and hurls an axe through a whole line.
class HeroZog : public BaseHeroRanged {
 public:
  int frenzyStacks = 0;

 protected:
  void InitSkills() override;
  void UseSkill_0() override;
  AutoCasts SkillAutoCasts() const override { return {WhenTargetInSkillRange}; }
  /// A tap with aiming off throws the way of the last throw.
  bool HasClickAim(int index) const override { return index == 0; }
  void LoadPermanentModifiers() override;
  void ReleaseNormalAttack() override;

 private:
  void ReleaseAxe();
  void CountFrenzy();

  const SK_Zog_1* skDataFrenzy = nullptr;
  /// Where the current throw is aimed.
  Vec2 dirAxe{0, 0};
  /// The target of the previous basic attack. No unit has 0.
  int lastTargetId = 0;

  Sound sfxAxeShot;
  Prefab prefabAxe;
  std::string eventAxe = "axe";
  FIELDS(sfxAxeShot, prefabAxe, eventAxe)
};

}  // namespace qm
