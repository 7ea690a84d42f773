#pragma once

#include "battle/play/hud/UIModePanel.h"

namespace qm {

/// The stage, the clock and the wave counter.
class UIModeCampaign final : public UIModePanel {
 public:
  void UpdateStage(int stageId);
  void UpdateWave(int index, int total);

  Ref<Node> icNormal, icRanking;
  Ref<Text> txStage, txWave;
  FIELDS(icNormal, icRanking, txStage, txWave)

 protected:
  void OnShow() override;
};

}  // namespace qm
