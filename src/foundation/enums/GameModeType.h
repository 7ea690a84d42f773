#pragma once

#include "engine/core/Enum.h"

namespace qm {

/// The values are in `foundation/enums/GameMode.h`, which only the files that name one include. `GameMode{}` is
/// `GameMode::Prototype`.
DECLARE_NAMED_ENUM(GameMode);

/// What a mode is, asked of its value. `BaseMode::isCampaignMode`, `isRaidMode` and `isDualMode` ask them of its own.
bool IsCampaignMode(GameMode mode);
bool IsRaidMode(GameMode mode);
/// Fought team against team.
bool IsDualMode(GameMode mode);
/// The maze, the one mode whose battles its relics join.
bool IsMazeMode(GameMode mode);
/// The lobby's showcase, where the heroes stand about with no texts, sounds or health bars.
bool IsLobbyMode(GameMode mode);

NAMED_ENUM(CampaignMode, Standard, Ranking);

}  // namespace qm
