#pragma once

#include "battle/play/hud/UIModePanel.h"

namespace qm {

class Image;

/// A panel that shows the health of the mode's boss, which then keeps no bar over its head.
class UIModeBossPanel : public UIModePanel {
 public:
  void UpdateHpBoss(float hp, float maxHp);

  Ref<Image> imgHp;
  Ref<Text> txHp;
  FIELDS(imgHp, txHp)

  /// The panel of the battle's HUD if it is one of these, else null.
  static UIModeBossPanel* Find();
};

}  // namespace qm
