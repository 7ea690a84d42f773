/*
 * Finds unit prefabs by building a resource path from a pattern, an id and an optional skin.
 * Battle heroes and enemies go through Find, which logs a miss, while lobby heroes have a fallback
 * and so do their own lookup.
 */
#include "data/units/PrefabUtils.h"

#include <string>

#include "foundation/DebugCustom.h"

namespace qm::PrefabUtils {
namespace {

constexpr std::string_view PATH_PREFAB_HEROES_INGAME = "Prefabs/Heroes/Ingame/hero-{0}";
constexpr std::string_view PATH_PREFAB_HEROES_LOBBY = "Prefabs/Heroes/Lobby/hero-lobby-{0}";
constexpr std::string_view PATH_PREFAB_HEROES_LOBBY_SHARED = "Prefabs/Heroes/Lobby/hero-lobby";
constexpr std::string_view PATH_PREFAB_ENEMIES_INGAME = "Prefabs/Enemies/enemy-{0:00}";

// Skin 0 is the plain look and adds nothing: hero 101 reads "hero-101", and its skin 2 reads
// "hero-101-2".
std::string PathOf(std::string_view pattern, int id, int skinId) {
  return Format(pattern, id) + (skinId == 0 ? "" : Format("-{0}", skinId));
}

// `operation` serves only to name the caller in the log.
Prefab Find(std::string_view operation, std::string_view pattern, int id, int skinId = 0) {
  Prefab prefab = Prefab::Find(PathOf(pattern, id, skinId));
  if (!prefab) DebugCustom::LogError("[{0}] Not found={1}", operation, id);
  return prefab;
}

}  // namespace

Prefab GetHeroPrefab(HeroID sourceId, int skinId) {
  return Find("GetHeroPrefab", PATH_PREFAB_HEROES_INGAME, ToInt(sourceId), skinId);
}

/// Heroes share one lobby template unless one has its own, so only a missing shared one is an error.
Prefab GetHeroLobbyPrefab(HeroID sourceId, int skinId) {
  // A miss here is not logged. A skin without a template goes straight to the shared one, not to
  // the hero's skinless template.
  if (const Prefab own = Prefab::Find(PathOf(PATH_PREFAB_HEROES_LOBBY, ToInt(sourceId), skinId))) return own;
  const Prefab shared = Prefab::Find(PATH_PREFAB_HEROES_LOBBY_SHARED);
  if (!shared) DebugCustom::LogError("[GetHeroLobbyPrefab] Not found={0}", ToInt(sourceId));
  return shared;
}

Prefab GetEnemyPrefab(EnemyID id) { return Find("GetEnemyPrefab", PATH_PREFAB_ENEMIES_INGAME, ToInt(id)); }

}  // namespace qm::PrefabUtils
