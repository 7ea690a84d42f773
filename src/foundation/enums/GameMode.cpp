/*
 * Classifies a mode by comparing its number, so the range tests depend on how GameMode is
 * numbered.
 */
#include "foundation/enums/GameMode.h"

namespace qm {

NAMED_ENUM_TABLE(GameMode);

bool IsCampaignMode(GameMode mode) { return mode == GameMode::Campaign; }

// Covers 5 to 8; WorldBoss, at 20, falls outside.
bool IsRaidMode(GameMode mode) { return mode >= GameMode::Gold && mode <= GameMode::HeroExp; }

bool IsDualMode(GameMode mode) { return mode >= GameMode::PrototypeDual; }

bool IsMazeMode(GameMode mode) { return mode == GameMode::Maze; }

bool IsLobbyMode(GameMode mode) { return mode == GameMode::Lobby; }

}  // namespace qm
