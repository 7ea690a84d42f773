#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "engine/audio/Sound.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;

/// The faction boss has fallen: what the win paid, granted already by the mode.
class LWinFactionBoss final : public BaseUI {
 public:
  void OnCreate() override;
  void Open(const std::vector<RewardData>& rewards);

  Sound sfxWin;
  Ref<Button> btHome;
  Ref<Node> btStatistics, noteNoRewards;
  std::vector<Ref<CellReward>> cellRewards;
  FIELDS(sfxWin, btHome, btStatistics, noteNoRewards, cellRewards)

 private:
  void ClickBtHome();
};

}  // namespace qm
