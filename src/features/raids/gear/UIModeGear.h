#pragma once

#include "battle/play/hud/UIModePanel.h"

namespace qm {

class Image;

/// The clock and the boss's hp, which the boss shows here in place of the bar over its head.
class UIModeGear final : public UIModePanel {
 public:
  static constexpr std::string_view FORMAT_HP = "{0}/{1}";

  void UpdateBossHp(float hp, float maxHp);

  Ref<Text> txBossHp;
  Ref<Image> imgBossHp;
  FIELDS(txBossHp, imgBossHp)
};

}  // namespace qm
