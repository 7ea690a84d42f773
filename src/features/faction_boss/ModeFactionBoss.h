#pragma once

#include <vector>

#include "battle/play/BaseModeDual.h"

namespace qm {

class BaseBossDual;
class ModeFactionBossData;

/// The player's team against one faction boss, at the difficulty chosen on the challenge's screen. Only the boss's
/// death wins, and only a win pays and uses one of the day's entries.
class ModeFactionBoss final : public BaseModeDual {
 public:
  void Initialize() override;
  std::vector<RewardData> GetWinRewards() override;
  void Home() override;

  /// One template for each boss of the table.
  std::vector<Prefab> listPreFactionBoss;
  FIELDS(listPreFactionBoss)

  /// Null until team B is made, and if no template has the chosen boss.
  Ref<BaseBossDual> boss;

 protected:
  Prefab GetMapPrefab() override;
  void CreateTeamB() override;
  void CalculateResult(bool isWin, float delay) override;
  int GetTrackingStageId() const override;

 private:
  void OpenWinPopup(const std::vector<RewardData>& rewards);

  const ModeFactionBossData* modeData = nullptr;
  int indexBoss = 0;
};

}  // namespace qm
