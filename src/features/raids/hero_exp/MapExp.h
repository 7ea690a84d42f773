#pragma once

#include "battle/core/map/BaseMap.h"

namespace qm {

/// A long road: the escort raid moves its walls and margins along it at each turn.
class MapExp final : public BaseMap {
 public:
  Ref<Node> orcCartPoint;
  FIELDS(orcCartPoint)
};

}  // namespace qm
