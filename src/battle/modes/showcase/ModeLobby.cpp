/*
 * Stages a battle that plays by itself behind the lobby. The map comes from the player's campaign
 * stage and the heroes from their saved team, with fallbacks for players who have none. StartGame
 * launches the first wave, the unit updates and the camera changes, but only if at least one hero
 * could be created.
 */
#include "battle/modes/showcase/ModeLobby.h"

#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/unit/BaseHero.h"
#include "data/GameData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/UserHeroData.h"
#include "data/units/StaticUnitData.h"
#include "foundation/DynamicValue.h"
#include "foundation/PrefabUtils.h"
#include "foundation/StaticValue.h"

namespace qm {
namespace {

constexpr int kHeroLevel = 100;
constexpr size_t kShowcaseHeroes = 3;
constexpr float kExtraSky = 6;
constexpr float kSecondsPerShot = 6;

std::vector<HeroID> ShowcaseHeroes() {
  auto heroes = Filtered(Mapped(GameData::staticData->units->heroes, &HeroData::id),
                         [](HeroID id) { return TierOf(id) != Tier::R; });
  Random::Shuffle(heroes);
  // The smaller of the two sizes is used, because resizing a shorter list up to 3 would pad it
  // with made-up ids.
  heroes.resize(std::min(heroes.size(), kShowcaseHeroes));
  return heroes;
}

// Tries the saved campaign team, then one random acquired hero, then the showcase picks. The last
// step also keeps Random::Pick from drawing out of an empty roster.
std::vector<HeroID> HeroesOnShow() {
  UserHeroData& roster = *GameData::userData->heroes;
  std::vector<HeroID> team;
  for (const auto& [slot, id] : roster.GetSavedTeam(GameMode::Campaign).heroes)
    team.push_back(roster.GetData(id)->sourceId);
  if (!team.empty()) return team;
  return roster.acquiredHeroes.empty() ? ShowcaseHeroes() : std::vector{Random::Pick(roster.acquiredHeroes)->sourceId};
}

}  // namespace

REGISTER(ModeLobby)

void ModeLobby::OnCreate() {
  BaseMode::OnCreate();
  DynamicValue::gameMode = GameMode::Lobby;
}

// The division drops the last two digits, so stage 305 uses map 3.
Prefab ModeLobby::GetMapPrefab() { return GetCampaignMapPrefab(GameData::userData->campaign->stageId / 100); }

void ModeLobby::CreateMap() {
  BaseMode::CreateMap();
  // The margin is read from the map, so the base class has to create it first.
  CameraController::Instance().SetMarginTop(map->marginTop->Position().y + kExtraSky);
}

void ModeLobby::CreateTeamA() {
  for (const HeroID id : HeroesOnShow()) {
    const Prefab prefab = PrefabUtils::GetHeroPrefab(id);
    // Heroes without a prefab are skipped, so the team can end up smaller than the list, or empty.
    if (!prefab) continue;
    auto& hero = prefab.Instantiate<BaseHero>();
    hero.GetNode().SetTag(std::string(StaticValue::TAG_TEAM_A));
    AddToTeam(hero);
    hero.Active(BattleHeroData(id, Rarity::Elite, kHeroLevel), {Random::Range(-1.5f, 1.f), Random::Range(6.f, 6.5f)});
  }
}

// Follows the first hero with an attack range of at most 1, or else the first of the team. The
// team must not be empty; StartGame checks this before calling.
void ModeLobby::BeginCameraFollow(bool) {
  const Ref<BaseUnit>* melee = FindIf(teamA(), [](const BaseUnit* hero) { return hero->stats.attackRange <= 1; });
  CameraController::Instance().SetTargetFollow(melee ? *melee : teamA().front());
}

void ModeLobby::StartGame() {
  CameraController::Instance().ResizeCamera(false);
  if (teamA().empty()) return;
  BeginCameraFollow(true);
  SpawnEnemyWave(1);
  Start(RoutineUpdateUnitBehavior());
  Start(RoutineSwitchCamera());
}

int ModeLobby::GetEnemyLevel() const {
  const size_t heroes = GetHeroes(TeamID::A).size();
  // Small teams meet weaker enemies. With enemyLevel 30, one hero faces level 5 and two face 15;
  // with 20, one hero would get -5, which is raised to 1.
  return std::max(enemyLevel - (heroes == 1 ? 25 : heroes == 2 ? 15 : 0), 1);
}

Vec2 ModeLobby::PickSpawnPoint() const {
  return {Random::Range(-4.f, 4.f), map->colliderTop->Position().y - Random::Range(2.f, 3.5f)};
}

Routine ModeLobby::RoutineSwitchCamera() {
  while (true) {
    // Waiting first leaves the opening shot its full 6 seconds. While paused the loop keeps
    // running and just skips the change.
    co_await Seconds(kSecondsPerShot);
    if (!isPause && !teamA().empty()) CameraController::Instance().SetTargetFollow(Random::Pick(teamA()));
  }
}

}  // namespace qm
