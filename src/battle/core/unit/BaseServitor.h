#pragma once

#include <array>

#include "battle/core/unit/BaseUnit.h"

namespace qm {

enum class ServitorFollowCase { OutOfRange, NoTarget, Moving };

/// A summoned unit. It keeps near its summoner, who gets the credit for its damage and kills.
class BaseServitor : public BaseUnit {
 public:
  static constexpr float RANGE_FORCE_FOLLOW_SUMMONER = 6;
  static constexpr float RANGE_FOLLOW_SUMMONER_IDLE = 3;
  static constexpr float RANGE_STOP_FOLLOW_SUMMONER = 2;
  static constexpr float INTERVAL_CHECK_AUTO_SKILL = 0.3f;

  void OnCreate() override;

  /// Before `Active`. A `lifeTime` of 0 is endless. The scales give its stats as shares of the summoner's.
  virtual void Initialize(BaseUnit& owner, float lifeTime, float scaleHp, float scaleAttack, float scaleDef);
  using BaseUnit::Active;
  void Active(Vec2 position) override;
  void Intro(Vec2 spawnPosition, Callback<> callback = {}) override;
  /// Switching it off kills the summon.
  virtual void ActiveLifeTime(bool isOn);
  /// For the walk to a boss or to the next round. Subclasses set `isDisappearing`.
  virtual void Disappear(float /*delay*/) {}
  virtual void Appear(Vec2 /*position*/) {}

  void UpdateBehavior() override;
  void OnAnimationEventExecute(const std::string& event) override;
  void OnAnimationComplete(const std::string& anim) override;
  void TrackDamageDealt(float damageDealt) override;
  void TrackHeroKills(int victimBattleId) override;

  bool isRanged = false;
  Prefab prefabBullet;
  /// Empty for no entrance.
  std::string animIntro;
  /// The animation event that calls `ApplyDamageIntro`.
  std::string eventIntro;
  float attackPerSecond = 1;
  float attackRange = 1;
  float moveSpeed = 2.5f;
  FIELDS(isRanged, prefabBullet, animIntro, eventIntro, attackPerSecond, attackRange, moveSpeed)

  Ref<BaseUnit> summoner;
  float duration = 0;
  bool isDisappearing = false;

 protected:
  using BaseUnit::Initialize;
  virtual void BeginIntro();
  virtual void DoneIntro();
  virtual void ApplyDamageIntro() {}
  /// Each case is looked at no more than twice a second.
  virtual bool CheckingFollowSummoner(ServitorFollowCase followCase);
  virtual void ReturnToSummoner();
  virtual bool CanUseSkill();
  virtual bool IsReadySkill() { return false; }
  virtual void UseSkill() { SetState(BattleState::Skill); }
  virtual BaseBullet* ReleaseBullet();
  virtual void OnDisappear(float delay);
  virtual void OnAppear();

  void CalculateCurrentStats() override;
  void AddDualModeModifiers() override {}
  void UpdateIdle() override;
  void UpdateMove() override;
  void Moving() override;
  void FaceToTarget() override;
  void ReleaseNormalAttack() override;

  Stats baseStats;
  bool isReturningToSummoner = false;

 private:
  Routine RoutineLifeTime();
  /// The summoner while returning, else the target.
  BaseUnit* Goal() const { return isReturningToSummoner ? summoner : target; }

  RoutineHandle routineLifeTime;
  double lastTimeCheckSkill = 0;
  std::array<double, 3> timeCheckFollow = {};
};

}  // namespace qm
