#pragma once

#include "battle/play/hud/UIModePanel.h"

namespace qm {

class Image;
struct FactionBossData;

/// The faction boss's name, icon and health, which it shows here in place of a bar over its head.
class UIModeFactionBoss final : public UIModePanel {
 public:
  void LoadBossInfo(const FactionBossData& bossData);
  void UpdateHpBoss(float hp, float maxHp);

  Ref<Image> imgHp, icBoss;
  Ref<Text> txHp, txBossName;
  FIELDS(imgHp, icBoss, txHp, txBossName)
};

}  // namespace qm
