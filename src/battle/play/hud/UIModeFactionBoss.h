#pragma once

#include "battle/play/hud/UIModeBossPanel.h"

namespace qm {

class Image;
struct FactionBossData;

/// The faction boss's name, icon and health, which it shows here in place of a bar over its head.
class UIModeFactionBoss final : public UIModeBossPanel {
 public:
  void LoadBossInfo(const FactionBossData& bossData);

  Ref<Image> icBoss;
  Ref<Text> txBossName;
  FIELDS(icBoss, txBossName)
};

}  // namespace qm
