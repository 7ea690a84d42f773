#pragma once

#include "battle/play/hud/UIModePanel.h"

namespace qm {

class Image;

/// The boss's damage against the next milestone, and its rage.
class UIModeWorldBoss final : public UIModePanel {
 public:
  void UpdateHp(std::string_view content, float fillAmount);
  void UpdateBossRage(int rages);

  Ref<Text> txBossHp, txBossRage;
  Ref<Image> imgBossHp;
  FIELDS(txBossHp, txBossRage, imgBossHp)
};

}  // namespace qm
