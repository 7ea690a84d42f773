#pragma once

#include "battle/core/unit/BaseEnemy.h"

namespace qm {

/// What the Nature faction boss summons: an enemy whose stats are shares of the boss's own, with one skill that it
/// asks for at most every three seconds.
class NatureMinion : public BaseEnemy {
 public:
  static constexpr float INTERVAL_CHECK_USE_SKILL = 3;

  /// Before the minion is activated: its stats become these shares of the boss's current ones.
  virtual void Initialize(BaseEnemy& summoner, float scaleHp, float scaleAttack, float scaleDef);
  virtual bool isNotAvailableSkill() const;

  float attackPerSecond = 1;
  float attackRange = 1;
  float moveSpeed = 2.5f;
  float timeWarmUpSkills = 3;
  FIELDS(attackPerSecond, attackRange, moveSpeed, timeWarmUpSkills)

 protected:
  using BaseUnit::Initialize;

  const EnemyData* FindEnemyData() const override;
  void LoadEnemyInfoByType() override;
  void CalculateCurrentStats() override;
  void AddDualModeModifiers() override {}
  bool IsReadySkill() override;
  /// The last use of a skill such that it is first ready `timeWarmUpSkills` from now.
  double WarmedUp(float cooldown) const;
  static bool HasPassed(double lastTime, float cooldown);

  Ref<BaseEnemy> boss;
  Stats baseStats;
  double timeCheckIntervalUseSkill = 0;
};

}  // namespace qm
