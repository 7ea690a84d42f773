/*
 * Names the six places for gear, numbered in this order.
 */
#pragma once

#include "engine/core/Enum.h"

namespace qm {

NAMED_ENUM(GearSlotType, Weapon, Head, Body, Boots, Necklace, Ring);

}  // namespace qm
