#pragma once

#include "battle/play/hud/UIModePanel.h"

namespace qm {

class Image;

/// The cart's hp, the wave and the turn, and the hero experience that the escort pays.
class UIModeHeroExp final : public UIModePanel {
 public:
  void UpdateOrcCartHp(float curHp, float maxHp);
  void UpdateWave(int index, int total);
  void UpdateTurn(int index, int total);
  void UpdateReward(int exp);

  Ref<Text> txOrcCartHp, txWave, txTurn, txExp;
  Ref<Image> imgOrcCartHp;
  FIELDS(txOrcCartHp, txWave, txTurn, txExp, imgOrcCartHp)
};

}  // namespace qm
