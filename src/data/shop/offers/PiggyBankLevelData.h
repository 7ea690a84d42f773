#pragma once

#include "data/shop/InAppPrice.h"
#include "engine/core/Fields.h"
#include "engine/render/Picture.h"

namespace qm {

/// A tier of the first week's piggy bank, which fills with stamina spent and VIP points gained.
struct PiggyBankLevelData {
  static constexpr int TIME_OUT_DAYS = 7;
  /// How long a full tier waits to be bought.
  static constexpr int TIME_OUT_FULL_BY_HOURS = 48;

  int index = 0;
  InAppPrice price = InAppPrice::NONE;
  int targetPoint = 0;  ///< The points carry over from tier to tier, so this is a running total.
  int gems = 0;
  float value = 0;
  Picture icPiggy;
  Picture icGems;
  FIELDS(index, price, targetPoint, gems, value, icPiggy, icGems)
};

}  // namespace qm
