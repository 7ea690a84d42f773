/*
 * Runs a practice battle on top of the endless-wave mode. The constructor fixes the enemy level
 * and wave size, CreateTeamA puts the tried hero in slot 0 and two random companions near it, and
 * StartGame sends a wave after the base start.
 */
#include "battle/core/map/BaseMap.h"
#include "battle/play/showcase/ModeEndlessWaves.h"
#include "common/LobbyNavigation.h"
#include "data/GameData.h"
#include "data/stats/BattleHeroData.h"
#include "data/units/StaticUnitData.h"
#include "foundation/DynamicValue.h"

namespace qm {
namespace {

constexpr float kCompanionDistance = 2;

/// A free battle without stakes or end, in which to try any hero beside two common ones.
class ModeTrial final : public ModeEndlessWaves {
 public:
  ModeTrial() {
    enemyLevel = 160;
    enemyQuantityMin = 10;
    enemyQuantityMax = 15;
  }

  void Home() override {
    LobbyEntry::navigation = LobbyNavigation::Gallery;
    BaseMode::Home();
  }

 private:
  // An index of 0 asks for campaign map 1.
  Prefab GetMapPrefab() override { return GetCampaignMapPrefab(mapIndex + 1); }

  void CreateTeamA() override {
    const Vec2 center = map->GetCenterPoint();
    CreateHero(BattleHeroData(DynamicValue::trialHero, heroRarity, heroLevel), 0, center, true);
    for (const int slot : {1, 2}) {
      const HeroID companion = StaticTable<StaticUnitData>().heroes.GetRandomHeroID(Tier::R);
      // Near a border the random direction may lead off the map, so the point is clamped and a
      // companion can stand closer than the set distance.
      const Vec2 place = map->ClampPointInMap(center + DirectionOf(Random::Range(0.f, 360.f)) * kCompanionDistance);
      CreateHero(BattleHeroData(companion, heroRarity, heroLevel), slot, place, true);
    }
  }

  void StartGame() override {
    BaseMode::StartGame();
    SpawnEnemyWave(secondsBetweenWaves);
  }

  // Finishes at once, so this mode counts no time here.
  Routine RoutineTimer() override { co_return; }
  Vec2 PickSpawnPoint() const override { return map->GetEnemySpawnPosition(SpawnArea::Random); }

  int heroLevel = 161;
  Rarity heroRarity = Rarity::Common;
  FIELDS(heroLevel, heroRarity)
};

REGISTER(ModeTrial)

}  // namespace
}  // namespace qm
