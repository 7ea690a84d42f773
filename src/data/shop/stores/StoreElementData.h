#pragma once

#include "engine/core/Fields.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/StoreType.h"

namespace qm {

/// What one slot of a store has in stock. Entry i of a stock always belongs to slot i.
struct StoreElementData {
  static constexpr int kNothing = -1;

  StoreType storeId = StoreType::Standard;
  int indexReward = 0;  ///< Into the slot's pool, or `kNothing`.
  bool soldOut = false;
  HeroID heroId = {};  ///< Stored, but never set.
  FIELDS(storeId, indexReward, soldOut, heroId)
};

}  // namespace qm
