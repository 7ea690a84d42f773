#pragma once

#include "battle/play/hud/UIModePanel.h"

namespace qm {

class Image;

/// The clock, the gold that the coins have brought in, and the hyenas left to hunt.
class UIModeGold final : public UIModePanel {
 public:
  void UpdateEnemyProgress(int killed, int total);
  void UpdateGold(float quantity);

  Ref<Image> icGold, imgEnemyProgress;
  Ref<Text> txGoldCollected, txEnemyProgress;
  FIELDS(icGold, imgEnemyProgress, txGoldCollected, txEnemyProgress)
};

}  // namespace qm
