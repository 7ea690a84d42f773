#pragma once

#include "battle/enemies/BossMinion.h"

namespace qm {

/// What the Nature faction boss summons: an enemy whose stats are shares of the boss's own, with one skill that it
/// asks for at most every three seconds.
class NatureMinion : public BossMinion {
 public:
  static constexpr float INTERVAL_CHECK_USE_SKILL = 3;

  virtual bool isNotAvailableSkill() const;

  float timeWarmUpSkills = 3;
  FIELDS(timeWarmUpSkills)

 protected:
  void LoadEnemyInfoByType() override;
  bool IsReadySkill() override;
  /// The last use of a skill such that it is first ready `timeWarmUpSkills` from now.
  double WarmedUp(float cooldown) const;
  static bool HasPassed(double lastTime, float cooldown);

  double timeCheckIntervalUseSkill = 0;
};

}  // namespace qm
