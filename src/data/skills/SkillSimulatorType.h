/*
 * Lists the skill simulator kinds under explicit numbers, so inserting one leaves the others
 * unchanged.
 */
#pragma once

#include "engine/core/Enum.h"

namespace qm {

NAMED_ENUM(SkillSimulatorType, None = 0, Instantly = 1, NearbyAOE = 2, Cone = 5, HalfCircle = 6, Rectangle = 7,
           TargetAOE = 10, Straight = 20, StraightX3 = 21, StraightChangeRange = 22, StraightChangeRangeAOE = 23);

}  // namespace qm
