#include "data/units/PrefabUtils.h"

#include "foundation/DebugCustom.h"

namespace qm::PrefabUtils {
namespace {

constexpr std::string_view PATH_PREFAB_HEROES_INGAME = "Prefabs/Heroes/Ingame/hero-{0}";
constexpr std::string_view PATH_PREFAB_HEROES_LOBBY = "Prefabs/Heroes/Lobby/hero-lobby-{0}";
constexpr std::string_view PATH_PREFAB_ENEMIES_INGAME = "Prefabs/Enemies/enemy-{0:00}";

Prefab Find(std::string_view operation, std::string_view pattern, int id, int skinId = 0) {
  Prefab prefab = Prefab::Find(Format(pattern, id) + (skinId == 0 ? "" : Format("-{0}", skinId)));
  if (!prefab) DebugCustom::LogError("[{0}] Not found={1}", operation, id);
  return prefab;
}

}  // namespace

Prefab GetHeroPrefab(HeroID sourceId, int skinId) {
  return Find("GetHeroPrefab", PATH_PREFAB_HEROES_INGAME, ToInt(sourceId), skinId);
}

Prefab GetHeroLobbyPrefab(HeroID sourceId, int skinId) {
  const Prefab own = Find("GetHeroLobbyPrefab", PATH_PREFAB_HEROES_LOBBY, ToInt(sourceId), skinId);
  return own ? own : Prefab("Prefabs/Heroes/Lobby/hero-lobby");
}

Prefab GetEnemyPrefab(EnemyID id) { return Find("GetEnemyPrefab", PATH_PREFAB_ENEMIES_INGAME, ToInt(id)); }

}  // namespace qm::PrefabUtils
