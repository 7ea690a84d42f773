/*
 * Names a random choice and eight directions, clockwise from the top.
 */
#pragma once

#include "engine/core/Enum.h"

namespace qm {

NAMED_ENUM(SpawnArea, Random, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft);

}  // namespace qm
