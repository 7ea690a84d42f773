#pragma once

#include "engine/core/Enum.h"

namespace qm {

/// The item stores, in the order of their tabs.
NAMED_ENUM(StoreType, Standard, Barracks, Arena, Maze, Conquest);
NAMED_ENUM(StorePeriod, Daily, Weekly);

}  // namespace qm
