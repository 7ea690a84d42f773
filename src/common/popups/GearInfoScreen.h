#pragma once

#include "foundation/ui/BaseUI.h"

namespace qm {

struct BattleGearData;

/// The screen that `UIKey::GEAR_INFO` opens, as a cell that shows a gear sees it; the heroes' `LGearInfo` is the one.
class GearInfoScreen : public BaseUI {
 public:
  virtual void Open(const BattleGearData& detail) = 0;
};

}  // namespace qm
