#pragma once

#include "battle/play/hud/UIModePanel.h"

namespace qm {

class Image;

/// The tower's hp, the wave and the gems that the raid pays.
class UIModeGems final : public UIModePanel {
 public:
  void UpdateTowerHp(float curHp, float maxHp);
  void UpdateWave(int index, int total);
  void UpdateReward(int gems);

  Ref<Text> txTowerHp, txGemReceive, txWave;
  Ref<Image> imgTowerHp;
  FIELDS(txTowerHp, txGemReceive, txWave, imgTowerHp)
};

}  // namespace qm
