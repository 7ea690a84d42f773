#pragma once

#include "battle/core/stats/Stats.h"
#include "data/enums/UnitTraits.h"

namespace qm {

struct BaseUnitData {
  BaseStats baseStats;
  Gender gender = Gender::None;
  FIELDS(baseStats, gender)
};

}  // namespace qm
