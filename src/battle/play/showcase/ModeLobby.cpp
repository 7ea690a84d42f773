/*
 * Plays a battle as the living background of the lobby. The map follows the player's campaign
 * progress, and the team comes from the saved campaign line-up or a substitute. StartGame places
 * the camera, sends the first wave and starts two routines, one for unit behaviour and one that
 * moves the camera between heroes.
 */
#include "battle/play/showcase/ModeLobby.h"

#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/unit/BaseHero.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/HeroRoster.h"
#include "data/units/PrefabUtils.h"
#include "data/units/StaticUnitData.h"
#include "foundation/DynamicValue.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

constexpr int kHeroLevel = 100;
constexpr size_t kShowcaseHeroes = 3;
constexpr float kExtraSky = 6;
constexpr float kSecondsPerShot = 6;
/// The middle of where the heroes enter: x from -1.5 to 1, y from 6 to 6.5.
constexpr Vec2 kHeroesPlace{-0.25f, 6.25f};

// Shuffling before the cut gives a random choice without repeats. The min keeps resize from
// padding the list with default ids when fewer than three heroes qualify.
std::vector<HeroID> ShowcaseHeroes() {
  auto heroes = Filtered(Mapped(StaticTable<StaticUnitData>().heroes, &HeroData::id),
                         [](HeroID id) { return TierOf(id) != Tier::R; });
  Random::Shuffle(heroes);
  heroes.resize(std::min(heroes.size(), kShowcaseHeroes));
  return heroes;
}

// Tries the saved campaign team first, then a single random hero that the player owns, and last
// the random showcase for a player who owns none.
std::vector<HeroID> HeroesOnShow() {
  std::vector<HeroID> team;
  for (const auto& [slot, id] : HeroRoster::GetSavedTeam(GameMode::Campaign).heroes)
    team.push_back(HeroRoster::GetData(id)->sourceId);
  if (!team.empty()) return team;
  return HeroRoster::GetAcquiredHeroes().empty() ? ShowcaseHeroes()
                                                 : std::vector{Random::Pick(HeroRoster::GetAcquiredHeroes())->sourceId};
}

}  // namespace

REGISTER(ModeLobby)

void ModeLobby::OnCreate() {
  BaseMode::OnCreate();
  DynamicValue::gameMode = GameMode::Lobby;
}

// The division drops the stage within the map: stage 312 gives map 3.
Prefab ModeLobby::GetMapPrefab() { return GetCampaignMapPrefab(CampaignUtils::GetCurrentStageId() / 100); }

void ModeLobby::CreateMap() {
  BaseMode::CreateMap();
  // Has to follow the base call, which creates the map that the margin is read from.
  CameraController::Instance().SetMarginTop(map->marginTop->Position().y + kExtraSky);
}

void ModeLobby::CreateTeamA() {
  for (const HeroID id : HeroesOnShow()) {
    const Prefab prefab = PrefabUtils::GetHeroPrefab(id);
    // A hero without a prefab is skipped, so the team can end up smaller than the list, or empty.
    if (!prefab) continue;
    auto& hero = prefab.Instantiate<BaseHero>();
    hero.GetNode().SetTag(std::string(StaticValue::TAG_TEAM_A));
    AddToTeam(hero);
    // Only the id comes from the player's roster; rarity and level are fixed for the show.
    hero.Active(BattleHeroData(id, Rarity::Elite, kHeroLevel),
                kHeroesPlace + Vec2(Random::Range(-1.25f, 1.25f), Random::Range(-0.25f, 0.25f)));
  }
}

// Follows the first hero with an attack range of at most 1. Without one, the target stays unset
// here until RoutineSwitchCamera picks a hero.
void ModeLobby::BeginCameraFollow(bool) {
  const Ref<BaseUnit>* melee = FindIf(teamA(), [](const BaseUnit* hero) { return hero->stats.attackRange <= 1; });
  if (melee) CameraController::Instance().SetTargetFollow(*melee);
}

void ModeLobby::StartGame() {
  CameraController& camera = CameraController::Instance();
  camera.ResizeCamera(false);
  // Over the heroes, for a team that has nobody to follow until the first hop.
  camera.SetPosition(camera.ClampPosition(kHeroesPlace + Vec2(camera.paddingHorizontal, camera.paddingVertical)));
  // With nobody on the team, no wave is sent and neither routine starts, so the lobby shows just
  // the map.
  if (teamA().empty()) return;
  BeginCameraFollow(true);
  SpawnEnemyWave(1);
  Start(RoutineUpdateUnitBehavior());
  Start(RoutineSwitchCamera());
}

// Smaller teams meet weaker enemies. With enemyLevel at 100, one hero faces level 75, two face 85
// and three face 100; the result never falls below 1.
int ModeLobby::GetEnemyLevel() const {
  const size_t heroes = GetHeroes(TeamID::A).size();
  return std::max(enemyLevel - (heroes == 1 ? 25 : heroes == 2 ? 15 : 0), 1);
}

Vec2 ModeLobby::PickSpawnPoint() const {
  return {Random::Range(-4.f, 4.f), map->colliderTop->Position().y - Random::Range(2.f, 3.5f)};
}

Routine ModeLobby::RoutineSwitchCamera() {
  while (true) {
    co_await Seconds(kSecondsPerShot);
    // Checked after each wait, so a pause or an empty team skips one change of view without ending
    // the routine. The pick may land on the hero already followed.
    if (!isPause && !teamA().empty()) CameraController::Instance().SetTargetFollow(Random::Pick(teamA()));
  }
}

}  // namespace qm
