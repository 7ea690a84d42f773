#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "engine/audio/Sound.h"
#include "features/conquest/ConquestMissionBox.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;

/// A mission line of the victory popup. A mission completed in this battle earns its star by animation.
class ConquestBoxMissionEndGame final : public ConquestMissionBox {
 public:
  void Load(const ConquestMissionState& data, bool isNewCompleted);
  void AnimateComplete();
};

/// A won conquest battle: the stars' rewards, granted already by the mode, the time left and the stage's missions.
class LWinConquest final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void Open(const std::vector<RewardData>& rewards, const std::vector<int>& newCompletedMissions);

  Sound sfxWin;
  Ref<Button> btHome;
  Ref<Node> btStatistics, noteNoRewards;
  std::vector<Ref<CellReward>> cellRewards;
  Ref<Text> txTime;
  std::vector<Ref<ConquestBoxMissionEndGame>> cellMissions;
  FIELDS(sfxWin, btHome, btStatistics, noteNoRewards, cellRewards, txTime, cellMissions)

 private:
  void LoadMissions(const std::vector<int>& newCompletedMissions);
  void ClickBtHome();
};

}  // namespace qm
