#pragma once

#include "engine/scene/Prefab.h"
#include "foundation/enums/EnemyID.h"
#include "foundation/enums/HeroIDType.h"

/// The templates of units by id. A missing one is logged and comes back empty.
namespace qm::PrefabUtils {

Prefab GetHeroPrefab(HeroID sourceId, int skinId = 0);
Prefab GetHeroLobbyPrefab(HeroID sourceId, int skinId = 0);
Prefab GetEnemyPrefab(EnemyID id);

}  // namespace qm::PrefabUtils
