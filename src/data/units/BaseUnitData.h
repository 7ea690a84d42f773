/*
 * Holds the base stats and gender that hero and enemy rows share.
 */
#pragma once

#include "data/stats/Stats.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

struct BaseUnitData {
  BaseStats baseStats;
  Gender gender = Gender::None;
  FIELDS(baseStats, gender)
};

}  // namespace qm
