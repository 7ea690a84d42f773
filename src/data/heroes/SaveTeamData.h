#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

namespace qm {

struct SaveTeamData {
  /// Team slot to `UserHero::id`.
  OrderedMap<int, std::int64_t> heroes;
  FIELDS(heroes)
};

}  // namespace qm
