/*
 * Adds to the base map the point where ModeGems stands its tower.
 */
#pragma once

#include "battle/core/map/BaseMap.h"

namespace qm {

class MapGems final : public BaseMap {
 public:
  Ref<Node> towerPoint;
  FIELDS(towerPoint)
};

}  // namespace qm
