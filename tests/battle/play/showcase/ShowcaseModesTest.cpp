/*
 * Loads the Lobby and Game scenes and watches the battles they run on their own: the enemies'
 * levels, the map, the camera, the heroes chosen and the trial's waves. Saved data and
 * DynamicValue settings are written before LoadScene, because the scene builds its battle from
 * them. The clock then runs until the units are there, and the checks read them through the
 * current mode or GameController.
 */
#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/unit/BaseEnemy.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "data/GameData.h"
#include "data/heroes/UserHeroData.h"
#include "data/units/HeroData.h"
#include "driver/Driver.h"
#include "engine/render/Sprite.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "lobby/LobbyManager.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class ShowcaseModesTest : public BattleTest {
 protected:
  // The living units are asked for anew on each call, so the fallen drop out; the trial test
  // depends on that to see the field empty between waves.
  static UnitList Enemies() { return GameController::Instance().GetAliveUnits(false, false); }
  static int WaveSize() { return Count(Enemies()); }
};

TEST_F(ShowcaseModesTest, TheLobbyWeakensItsEnemiesForASmallTeam) {
  UserHeroData& roster = SavePart<UserHeroData>();
  SaveTeamData team;
  // The team is kept across passes and grows by one hero each time, so the levels belong to teams
  // of one, two and three.
  const struct {
    HeroID hero;
    int enemyLevel;
  } kCases[] = {{HeroID::Kenji, 155}, {HeroID::Bella, 165}, {HeroID::Monk, 180}};
  for (const auto& [hero, enemyLevel] : kCases) {
    SCOPED_TRACE(enemyLevel);
    // The current count serves as the next free slot: 0, then 1, then 2. It is worked out before
    // the new entry is added.
    team.heroes[Count(team.heroes)] = roster.ReceiveNewHero(hero, Rarity::Rare, "")->id;
    roster.SaveTeam(GameMode::Campaign, team);
    LoadScene("Lobby");
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }, 5));
    EXPECT_EQ(Count(CurrentMode().teamA()), Count(team.heroes));
    // Casting to a reference throws if the unit is not a BaseEnemy, so a wrong kind of unit fails
    // the test too.
    for (BaseUnit* enemy : Enemies()) EXPECT_EQ(dynamic_cast<BaseEnemy&>(*enemy).level, enemyLevel);
  }
}

TEST_F(ShowcaseModesTest, TheLobbyFightsOnTheMapOfThePlayersStage) {
  SetStage(312);
  LoadScene("Lobby");
  Step();
  const BaseMap& map = *CurrentMode().map;
  const std::vector<Sprite*> pictures = map.GetNode().GetAllInChildren<Sprite>();
  EXPECT_TRUE(std::ranges::any_of(pictures, [](const Sprite* sprite) {
    return sprite->picture.Name().starts_with("Maps/Ocean/");
  })) << "Stage 312 lies on map 3, the ocean.";
}

TEST_F(ShowcaseModesTest, TheLobbyCameraHopsEverySixSecondsUnlessPaused) {
  UserHeroData& roster = SavePart<UserHeroData>();
  roster.SaveTeam(GameMode::Campaign, {.heroes = {{0, roster.ReceiveNewHero(HeroID::Vanni, Rarity::Rare, "")->id}}});
  LoadScene("Lobby");
  Step();
  CameraController& camera = CameraController::Instance();
  // The empty target below is expected of a team whose one hero reaches further than 1. If the
  // hero's range shrank, the test would stop here rather than fail for an unclear reason.
  ASSERT_GT(CurrentMode().teamA().front()->stats.attackRange, 1);
  EXPECT_FALSE(camera.targetTransform) << "Nobody to follow: the camera waits over the heroes.";
  RunFor(6.5f);
  EXPECT_TRUE(camera.targetTransform);

  CurrentMode().Pause();
  // The target is cleared by hand so that a hop would be noticed. Seven paused seconds exceed the
  // six-second interval and must bring none; six seconds after resuming, one is due.
  camera.SetTargetFollow(nullptr);
  RunFor(7);
  EXPECT_FALSE(camera.targetTransform);
  CurrentMode().Resume();
  RunFor(6);
  EXPECT_TRUE(camera.targetTransform);
}

TEST_F(ShowcaseModesTest, ANewPlayerSeesThreeRareHeroesBehindTheLobby) {
  // With no heroes owned there is no team to show, and the lobby has to supply three of its own.
  SavePart<UserHeroData>().acquiredHeroes.clear();
  LoadScene("Lobby");
  Step();
  const HeroList heroes = CurrentMode().GetHeroes(TeamID::A);
  ASSERT_EQ(heroes.size(), 3u);
  for (const BaseHero* hero : heroes) EXPECT_NE(TierOf(hero->battleData.id), Tier::R);
}

TEST_F(ShowcaseModesTest, TheTrialSendsWavesOfTenToFifteenAndLeadsBackToTheGallery) {
  SetStage(205);
  DynamicValue::gameMode = GameMode::Trial;
  DynamicValue::trialHero = HeroID::Selena;
  LoadScene("Game");
  Step();
  ASSERT_TRUE(RunUntil([] { return WaveSize() >= 10; }, 10));
  // The wait above ends as soon as ten enemies stand. One more second lets the rest of the wave
  // arrive before the upper limit is checked.
  RunFor(1);
  EXPECT_LE(WaveSize(), 15);
  const HeroList heroes = CurrentMode().GetHeroes(TeamID::A);
  ASSERT_EQ(heroes.size(), 3u);
  EXPECT_EQ(heroes[0]->battleData.id, HeroID::Selena);
  // The trial hero comes first; the other two places go to companions of tier R.
  for (const BaseHero* companion : {heroes[1], heroes[2]}) EXPECT_EQ(TierOf(companion->battleData.id), Tier::R);
  for (const BaseHero* hero : heroes) {
    EXPECT_EQ(hero->battleData.rarity, Rarity::Common);
    EXPECT_EQ(hero->battleData.level, 161);
  }
  for (BaseUnit* enemy : Enemies()) EXPECT_EQ(dynamic_cast<BaseEnemy&>(*enemy).level, 160);

  for (BaseUnit* enemy : Enemies()) enemy->Die();
  RunFor(0.5f);
  EXPECT_TRUE(Enemies().empty()) << "The next wave comes a second after the last enemy fell.";
  ASSERT_TRUE(RunUntil([] { return WaveSize() >= 10; }, 3));

  CurrentMode().Home();
  // The exchange reads the request and puts None back, so the static value does not carry the
  // gallery into a later test.
  EXPECT_EQ(std::exchange(LobbyManager::navigation.Get(), LobbyNavigation::None), LobbyNavigation::Gallery);
}

}  // namespace
}  // namespace qm
