#pragma once

#include "engine/scene/Component.h"

namespace qm {

class Text;

/// What the HUD shows for one mode only. A mode that needs no more than a clock uses this class as it is.
class UIModePanel : public Component {
 public:
  virtual void UpdateBattleTime(int remainingTime);

  OptionalRef<Text> txBattleTime;
  FIELDS(txBattleTime)

 protected:
  /// Each text sits in a box of its own, which stays hidden until there is something to say.
  static void Reveal(Text& text, std::string_view content);
};

}  // namespace qm
