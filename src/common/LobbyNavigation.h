#pragma once

#include "engine/core/Enum.h"
#include "foundation/RunState.h"

namespace qm {

NAMED_ENUM(LobbyNavigation, None, CampaignNext, CampaignReplay, Challenge, Heroes, Gallery, Evolution, Tavern, Arena,
           Maze, Conquest, FactionBoss, WorldBoss, Raid);

/// Where the lobby goes when it is next entered. The screens that end a battle or a showcase set it before they load
/// the lobby scene, which reads it once and sets it back to `None`; the lobby knows it as `LobbyManager::navigation`.
struct LobbyEntry {
  static inline PerRun<LobbyNavigation> navigation{LobbyNavigation::None};
};

}  // namespace qm
