#pragma once

#include "foundation/enums/GameModeType.h"

namespace qm {

/// Modes from `PrototypeDual` on are fought team against team.
NAMED_ENUM_VALUES(GameMode, Prototype = 0, Tutorial = 1, Trial = 2, Campaign = 3, Lobby = 4, Gold = 5, Gems = 6,
                  Gears = 7, HeroExp = 8, WorldBoss = 20, PrototypeDual = 50, Arena = 51, Maze = 52, Tower = 53,
                  Conquest = 54, FactionBoss = 55, Labyrinth = 56);

}  // namespace qm
