/*
 * Hands out battle objects and takes them back, from pools sorted by effect id, bullet prefab,
 * enemy id, or hero and skin. When a pool is empty, bullets, enemies and lobby heroes are made
 * from their prefabs, while effects come back null. Storing checks `Contains` first, so an object
 * stored twice is kept once. Beside the pools runs a count of effects in the scene, which
 * `AddFxInScene` raises and `StoreFx` lowers.
 */
#include "battle/core/PoolingController.h"

#include "battle/core/presentation/BaseFx.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "battle/core/unit/BaseEnemy.h"
#include "battle/play/HeroLobby.h"
#include "data/units/HeroData.h"
#include "data/units/PrefabUtils.h"
#include "foundation/DebugCustom.h"

namespace qm {
namespace {

// Looks the pool up without making one. `TakeBullet` makes it, so a bullet whose id was not given
// out there is logged and not kept.
template <class Bullet>
void StoreIn(std::map<int, ObjectPooling<Bullet>>& pools, Bullet& bullet, std::string_view kind) {
  const auto pool = pools.find(bullet.idBullet);
  if (pool == pools.end()) return DebugCustom::LogError("{0} type not found={1}", kind, bullet.idBullet);
  if (!pool->second.Contains(&bullet)) pool->second.Store(&bullet);
}

}  // namespace

REGISTER(PoolingController)

void PoolingController::OnCreate() {
  GetNode().KeepAcrossScenes();
  groupFx = &Node::Create("groupFx", &GetNode());
  groupTextDamage = &Node::Create("groupTextDamage", &GetNode());
  groupBullet = &Node::Create("groupBullet", &GetNode());
}

void PoolingController::OnSceneLoaded() {
  // Effects that hung on a unit have gone with its scene, and would otherwise count against the limit for ever.
  activeFxInstances.clear();
}

BaseFx* PoolingController::GetEffectFromPool(int id) { return poolFx[id].New(); }

// An effect with id 0 belongs to no pool: it is logged and otherwise left as it is.
void PoolingController::StoreFx(BaseFx& fx) {
  if (fx.idFx == 0) return DebugCustom::Log("[StoreFx] id={0}, type={1}", fx.idFx, fx.Name());
  ObjectPooling<BaseFx>& pool = poolFx[fx.idFx];
  if (pool.Contains(&fx)) return;  // It left the scene's count when it was stored before.
  pool.Store(&fx);
  if (fx.GetNode().Parent() != groupFx) fx.GetNode().SetParent(groupFx);
  HideFxInScene(fx.idFx);
}

void PoolingController::AddFxInScene(int id) { ++activeFxInstances[id]; }

// An id without an entry starts at 0, drops to -1 and is erased again, so the count does not stay
// below zero. This happens when an effect is stored after `OnSceneLoaded` has cleared the counts.
void PoolingController::HideFxInScene(int id) {
  if (--activeFxInstances[id] < 0) activeFxInstances.erase(id);
}

int PoolingController::GetActiveInstances(int id) const {
  const auto count = activeFxInstances.find(id);
  return count == activeFxInstances.end() ? 0 : count->second;
}

// Numbers prefabs by path as they are first asked for: the first gets 1, the second 2, and the
// first asked for again still 1. Both kinds of bullet draw on the same numbers but keep separate
// pools.
template <class Bullet>
Bullet* PoolingController::TakeBullet(std::map<int, ObjectPooling<Bullet>>& pools, const Prefab& prefab) {
  const auto [entry, isNew] = bulletIdByNames.try_emplace(prefab.Path(), idBullet + 1);
  if (isNew) ++idBullet;
  const int id = entry->second;
  Bullet* bullet = pools[id].New();
  if (!bullet) bullet = &prefab.InstantiateHidden<Bullet>(groupBullet);
  // `StoreIn` finds the pool by this id, so it has to be set before the bullet is handed out.
  bullet->idBullet = id;
  return bullet;
}

BaseBullet* PoolingController::GetBullet(const Prefab& prefab) { return TakeBullet(poolBullets, prefab); }

TrailBullet* PoolingController::GetTrailBullet(const Prefab& prefab) { return TakeBullet(poolTrailBullets, prefab); }

void PoolingController::StoreBullet(BaseBullet& bullet) { StoreIn(poolBullets, bullet, "Bullet"); }

void PoolingController::StoreBullet(TrailBullet& bullet) { StoreIn(poolTrailBullets, bullet, "TrailBullet"); }

BaseEnemy* PoolingController::GetEnemy(EnemyID id) {
  if (BaseEnemy* pooled = GetEnemyFromPool(id)) return pooled;
  const Prefab prefab = PrefabUtils::GetEnemyPrefab(id);
  return prefab ? &prefab.Instantiate<BaseEnemy>() : nullptr;
}

BaseEnemy* PoolingController::GetEnemyFromPool(EnemyID id) { return poolEnemies[id].New(); }

void PoolingController::StoreEnemy(BaseEnemy& enemy) {
  ObjectPooling<BaseEnemy>& pool = poolEnemies[enemy.enemyId];
  // Stored twice, one enemy would be handed out twice and fight as two.
  if (!pool.Contains(&enemy)) pool.Store(&enemy);
}

// The lookup enters a pool for this hero and skin even if it is empty. `StoreHeroLobby` relies on
// that entry and refuses a hero without one. Each skin has a pool of its own, so a hero does not
// come back in another skin.
HeroLobby& PoolingController::GetHeroLobbyFromPool(HeroID heroId, int skinId) {
  const Ref<HeroLobby> stored = poolHeroLobby[{heroId, skinId}].New();
  return stored ? *stored : PrefabUtils::GetHeroLobbyPrefab(heroId, skinId).InstantiateHidden<HeroLobby>();
}

void PoolingController::StoreHeroLobby(HeroLobby& hero) {
  const auto pool = poolHeroLobby.find({hero.heroData->id, hero.skinId});
  if (pool == poolHeroLobby.end()) return DebugCustom::LogError("HeroLobby not found={0}", hero.heroData->id);
  if (pool->second.Contains(&hero)) return;
  pool->second.Store(&hero);
  hero.Hide();
  hero.GetNode().SetParent(nullptr, Node::Keep::LocalPose);  // Its screen may go, and it stays for the next.
}

}  // namespace qm
