#pragma once

#include <map>
#include <string>

#include "engine/scene/Prefab.h"
#include "foundation/ObjectPooling.h"
#include "foundation/Singleton.h"
#include "foundation/enums/EnemyID.h"

namespace qm {

class BaseBullet;
class BaseEnemy;
class BaseFx;
class CombatText;
class HeroLobby;
class TrailBullet;
enum class HeroID;

/// Keeps what battles use up for use again. It outlives scenes; an object comes back in the state it was stored in.
class PoolingController final : public Singleton<PoolingController> {
 public:
  /// Null if the pool is empty.
  BaseFx* GetEffectFromPool(int id);
  void StoreFx(BaseFx& fx);
  void AddFxInScene(int id);
  void HideFxInScene(int id);
  int GetActiveInstances(int id) const;

  BaseBullet* GetBullet(const Prefab& prefab);
  TrailBullet* GetTrailBullet(const Prefab& prefab);
  void StoreBullet(BaseBullet& bullet);
  void StoreBullet(TrailBullet& bullet);

  /// Null if the enemy has no template.
  BaseEnemy* GetEnemy(EnemyID id);
  BaseEnemy* GetEnemyFromPool(EnemyID id);
  void StoreEnemy(BaseEnemy& enemy);

  HeroLobby& GetHeroLobbyFromPool(HeroID heroId, int skinId);
  void StoreHeroLobby(HeroLobby& hero);

  Ref<Node> groupFx, groupTextDamage, groupBullet;
  ObjectPooling<CombatText> poolTextDamage;

 protected:
  void OnCreate() override;
  void OnSceneLoaded() override;

 private:
  template <class Bullet>
  Bullet* TakeBullet(std::map<int, ObjectPooling<Bullet>>& pools, const Prefab& prefab);

  std::map<int, ObjectPooling<BaseBullet>> poolBullets;
  std::map<int, ObjectPooling<TrailBullet>> poolTrailBullets;
  std::map<std::string, int, std::less<>> bulletIdByNames;
  int idBullet = 0;
  std::map<EnemyID, ObjectPooling<BaseEnemy>> poolEnemies;
  std::map<std::pair<HeroID, int>, ObjectPooling<HeroLobby>> poolHeroLobby;
  std::map<int, ObjectPooling<BaseFx>> poolFx;
  std::map<int, int> activeFxInstances;
};

}  // namespace qm
