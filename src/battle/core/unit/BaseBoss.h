#pragma once

#include <initializer_list>

#include "battle/core/skills/UseSkillData.h"
#include "battle/core/unit/BaseEnemy.h"

namespace qm {

/// An enemy with an entrance and with skills. Every few seconds it picks one of those that are ready, at random.
class BaseBoss : public BaseEnemyMelee {
 public:
  static constexpr float DURATION_INTRO = 3;
  static constexpr float INTERVAL_CHECK_USE_SKILL = 3;
  static constexpr float TIME_WARM_UP_SKILL = 3;

  void OnCreate() override;

  void Intro(Vec2 spawnPosition, Callback<> callback = {}) override;
  void ChangeState(BattleState newState, bool isForceChange = false) override;
  void OnAnimationEventExecute(const std::string& event) override;
  void OnAnimationComplete(const std::string& anim) override;
  void FlashColorTakeDamage() override {}
  void UpdateHealthBar() override;
  void Die() override;
  virtual bool isNotAvailableSkill() const;

  int SkillCount() const { return static_cast<int>(skills.size()); }
  /// Starts a skill now, ready or not. Skills are numbered in the order in which they were added.
  void CastSkill(int skill);

  /// Whether it walks in from the right, rather than appears in place.
  bool isMoveIntro = true;
  /// Empty for no entrance.
  std::string animIntro;
  /// The animation event that calls `ReleaseSkill`.
  std::string eventSkill;
  Sound sfxDie;
  FIELDS(isMoveIntro, animIntro, eventSkill, sfxDie)

 protected:
  /// In `OnCreate`. `start` runs in the state `Skill`, with the cooldown begun; `condition` may hold the skill back.
  void AddSkill(float cooldown, std::function<void()> start, std::function<bool()> condition = {});
  bool IsReady(int skill) const;
  /// Picks one of these skills that are ready, at random.
  bool ChooseRandomReady(const std::vector<int>& candidates);
  /// Makes a skill ready after so many seconds from now.
  void SetReadyIn(int skill, float seconds);
  /// Ends a skill that has found nothing to act on, and takes its cooldown back.
  void CancelSkill();
  /// True at most once in three seconds, if the boss is then free to cast.
  bool PassSkillGate();
  /// How long after its renewal the boss holds its skills back.
  virtual float GetWarmUpTime() const { return TIME_WARM_UP_SKILL; }
  virtual void ReleaseSkill() {}
  virtual void IntroDone();

  void Renew() override;
  void UpdateBattleState() override;
  bool IsReadySkill() override;
  void UseSkill() override;

  /// The skill that was last chosen.
  int actionSkill = 0;
  Vec2 skillPoint{0, 0};
  Callback<> introCallback;
  double timeCheckIntervalUseSkill = 0;

 private:
  struct Skill {
    float cooldown;
    std::function<void()> start;
    std::function<bool()> condition;
    double timeReady = 0;
  };

  std::vector<int> AllSkills() const;

  std::vector<Skill> skills;
};

/// A boss that stands in for a whole team.
class BaseBossDual : public BaseBoss {
 public:
  static constexpr float SCALE_ATTACK = 6;
  static constexpr float SCALE_HP = 1.25f;

  /// They take the place of what other units get between teams.
  static std::vector<StatModifier> GetBossModifiers();

  void OnCreate() override;

  float timeWarmUpSkills = 3;
  FIELDS(timeWarmUpSkills)

 protected:
  virtual void OnHeroUseSkill(const UnitUseSkillData& /*data*/) {}
  /// Readies every skill `timeWarmUpSkills` from now.
  void WarmUpSkills();
  /// Picks the first of these skills that is ready.
  bool ChooseFirstReady(std::initializer_list<int> order);
  /// The end of the animation ends the cast, and the target stays.
  void EndCastAfter(const std::string& anim);
  float GetWarmUpTime() const override { return timeWarmUpSkills; }
  void AddDualModeModifiers() override { AddModifier(GetBossModifiers()); }
};

}  // namespace qm
