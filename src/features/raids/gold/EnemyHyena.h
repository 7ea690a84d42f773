#pragma once

#include <string>

#include "battle/core/unit/BaseEnemy.h"

namespace qm {

/// The quarry of the gold raid. It never fights back: it trots from point to point, and a golden one that has been
/// hunted too long runs off the field with its bounty.
class EnemyHyena final : public BaseEnemy {
 public:
  void SetInfo(bool elite, int gold);
  void GetNewMovePoint();
  void Run();
  bool isImmuneCC() const override { return isRunning || BaseEnemy::isImmuneCC(); }
  void UpdateBehavior() override;

  std::string skinNormal = "normal";
  std::string skinElite = "elite";
  Sound sfxFlee;
  FIELDS(skinNormal, skinElite, sfxFlee)

  int bounty = 0;
  bool isElite = false;

 protected:
  void LoadPermanentModifiers() override;
  void UpdateIdle() override;
  void UpdateMove() override;
  void Moving() override;
  void FaceToTarget() override;

 private:
  Vec2 movePoint;
  double lastTimeRest = 0;
  double lastTimeSpawn = 0;
  bool isRunning = false;
};

}  // namespace qm
