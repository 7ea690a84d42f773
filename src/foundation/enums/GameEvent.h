/*
 * Names the events of the game, with NONE as first value.
 */
#pragma once

#include "engine/core/Enum.h"

namespace qm {

NAMED_ENUM(GameEvent, NONE, TREASURE_HUNT, LUCKY_MACHINE, LEGION_WAR);

}  // namespace qm
