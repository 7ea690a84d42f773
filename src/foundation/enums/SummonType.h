/*
 * Tells apart three kinds of summon, with Normal first.
 */
#pragma once

#include "engine/core/Enum.h"

namespace qm {

NAMED_ENUM(SummonType, Normal, Faction, WatchAds);

}  // namespace qm
