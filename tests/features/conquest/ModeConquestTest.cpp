/*
 * Fights conquest battles in the real game scene and checks what their end writes to the save.
 * ChooseStage must come first: it puts the stage in the save and sets the mode and both teams,
 * which the scene needs when it loads. The battle is then ended by command with a chosen result,
 * so the tests are about missions, stars, rewards and the front stage, not about combat. The stage
 * reference they hold points into the save and shows what the battle changed.
 */
#include "features/conquest/ModeConquest.h"

#include "battle/core/unit/BaseEnemy.h"
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/maze_conquest/conquest/ModeConquestData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "data/stats/TeamData.h"
#include "engine/scene/World.h"
#include "foundation/DynamicValue.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ConquestMissionID;

class ModeConquestTest : public FeatureTest {
 protected:
  static UserModeConquestData& Conquest() { return SavePart<UserModeConquestData>(); }

  /// Stage `index` with these missions, and a team of one hero, who stands in the back line.
  static ConquestStageProgression& ChooseStage(int index, std::vector<ConquestMissionState> missions) {
    // A level that is already selected is kept, so a test can fill in other stages before it calls
    // this.
    if (Conquest().level == 0) Conquest().SelectLevel(1);
    Conquest().AddStage(ModeConquestData::Get().CreateStageData(index));
    // The stage is fetched again from the save, because the missions must be replaced in the
    // stored record and not in the created copy.
    ConquestStageProgression& stage = *Conquest().GetStageProgression(index);
    stage.missions = std::move(missions);
    const auto hero = HeroRoster::ReceiveNewHero(HeroID::Kenji, Rarity::Legendary, "");
    SaveTeamData team;
    // Slot 2 is in the back line, and the slots before it stay empty.
    team.heroes[2] = hero->id;
    DynamicValue::gameMode = GameMode::Conquest;
    DynamicValue::teamA = std::make_shared<TeamData>(team, GameMode::Conquest);
    DynamicValue::teamB = std::make_shared<TeamData>(stage.heroes);
    ModeConquest::lastPlayedStageIndex = index;
    return stage;
  }

  // A failed ASSERT leaves only this helper, not the test that called it.
  void FightUntilTheEnd(bool isWin) {
    LoadScene("Game");
    Step();
    // The battle is ended only after its intro is over. The win or lose screen is awaited because
    // it does not open at once.
    ASSERT_TRUE(RunUntil([] { return !CurrentMode().flagIntro; }, 5));
    CurrentMode().EndGame(isWin);
    ASSERT_TRUE(RunUntil([isWin] { return UIManager::IsOpen(isWin ? UIKey::CONQUEST_WIN : UIKey::LOSE); }, 10));
  }
};

TEST_F(ModeConquestTest, WinningTheFrontPaysEachNewStarInItsOrderAndOpensTheNextStage) {
  // One hero of one faction misses the second mission.
  const ConquestStageProgression& stage =
      ChooseStage(0, {{VICTORY}, {HERO_DIFFERENT_FACTION_X3}, {MAX_USE_ULTIMATE_X12}});
  // Balances are taken before the fight, so only the battle's own pay is compared.
  const std::int64_t gold = Have(ItemType::GOLD);
  const std::int64_t exp = Have(ItemType::EXP_HERO);
  FightUntilTheEnd(true);
  EXPECT_TRUE(stage.missions[0].completed && !stage.missions[1].completed && stage.missions[2].completed);
  EXPECT_EQ(Have(ItemType::GOLD) - gold, stage.GetRewards(1).at(0).quantity);
  // Rewards follow the number of stars, not the mission's place. The third mission brings the
  // second star and pays reward 2, and with two stars the conquest token is not paid.
  EXPECT_EQ(Have(ItemType::EXP_HERO) - exp, stage.GetRewards(2).at(0).quantity);
  EXPECT_EQ(Have(ItemType::TOKEN_CONQUEST), 0);
  EXPECT_EQ(Conquest().stageIndex, 1);
}

TEST_F(ModeConquestTest, AReplayPaysItsNewStarsButLeavesTheFront) {
  // The stage starts with one star, so the win adds the second and the third, and the third pays
  // tokens.
  ConquestStageProgression& stage = ChooseStage(0, {{VICTORY, true}, {MAX_USE_ULTIMATE_X12}, {MAX_HERO_DEAD_X2}});
  // The front is at stage 3, and winning stage 0 must not move it.
  Conquest().stageIndex = 3;
  FightUntilTheEnd(true);
  EXPECT_EQ(stage.GetStars(), 3);
  EXPECT_GT(Have(ItemType::TOKEN_CONQUEST), 0);
  EXPECT_EQ(Conquest().stageIndex, 3);
}

TEST_F(ModeConquestTest, ALossLeavesTheMissionsAsTheyWere) {
  const ConquestStageProgression& stage = ChooseStage(0, {{VICTORY}, {MAX_USE_ULTIMATE_X12}, {MAX_HERO_DEAD_X2}});
  FightUntilTheEnd(false);
  EXPECT_EQ(stage.GetStars(), 0);
  EXPECT_EQ(Conquest().stageIndex, 0);
}

TEST_F(ModeConquestTest, TheBattleKnowsWhereTheStartingHeroesStood) {
  ChooseStage(0, {{VICTORY}, {MAX_USE_ULTIMATE_X12}, {MAX_HERO_DEAD_X2}});
  LoadScene("Game");
  Step();
  // The cast relies on ChooseStage having set the mode to Conquest.
  const ConquestBattleReport report = static_cast<ModeConquest&>(CurrentMode()).GetBattleReport();
  // The report lists only heroes who are there: the one in slot 2 comes first in it, without gaps
  // for the empty slots.
  ASSERT_EQ(report.startingHeroes.size(), 1);
  EXPECT_FALSE(report.startingHeroes[0].isFrontLine);
  EXPECT_EQ(report.startingHeroes[0].faction, FactionType::Human);
}

TEST_F(ModeConquestTest, TheLastStarOfTheCycleClearsTheLevel) {
  // Selected here so that ChooseStage finds a level and does not select one after the records are
  // in.
  Conquest().SelectLevel(1);
  // The stage left out of the loop gets two finished missions below. Its replay therefore brings
  // the one star still missing from the maximum.
  constexpr int kReplayed = 5;
  for (int index = 0; index < ModeConquestData::totalStages; ++index) {
    if (index == kReplayed) continue;
    ConquestStageProgression record{.index = index, .missions = {{VICTORY, true}, {VICTORY, true}, {VICTORY, true}}};
    Conquest().AddStage(record);
  }
  Conquest().stageIndex = ModeConquestData::STAGE_INDEX_BOSS;
  ChooseStage(kReplayed, {{VICTORY, true}, {VICTORY, true}, {MAX_USE_ULTIMATE_X12}});
  FightUntilTheEnd(true);
  EXPECT_EQ(Conquest().GetClaimedStars(), ModeConquestData::maxStars);
  EXPECT_EQ(Conquest().GetNumberClearances(1), 1);
}

TEST_F(ModeConquestTest, TheBossStageFightsTheElderwoodAndEachWinWithANewStarCountsOnce) {
  const ConquestStageProgression& stage =
      ChooseStage(ModeConquestData::STAGE_INDEX_BOSS, {{VICTORY}, {HERO_DIFFERENT_FACTION_X3}, {MAX_HERO_DEAD_X2}});
  Conquest().stageIndex = ModeConquestData::STAGE_INDEX_BOSS;
  // A loss comes first to show that it counts nothing. The stage and teams from ChooseStage then
  // serve the second battle too.
  FightUntilTheEnd(false);
  EXPECT_EQ(stage.GetStars(), 0);
  EXPECT_EQ(Conquest().completedTimes, 0);

  // Written out instead of calling the helper, because the enemy team has to be looked at between
  // loading and the end.
  LoadScene("Game");
  Step();
  ASSERT_EQ(CurrentMode().teamB().size(), 1);
  EXPECT_EQ(dynamic_cast<BaseEnemy&>(*CurrentMode().teamB().front()).enemyId, EnemyID::BossElderwood);
  ASSERT_TRUE(RunUntil([] { return !CurrentMode().flagIntro; }, 5));
  CurrentMode().EndGame(true);
  ASSERT_TRUE(RunUntil([] { return UIManager::IsOpen(UIKey::CONQUEST_WIN); }, 10));
  EXPECT_EQ(Conquest().completedTimes, 1);
  EXPECT_EQ(Conquest().levelHighest, 1);
  // The boss is the last front, so winning does not move it further.
  EXPECT_EQ(Conquest().stageIndex, ModeConquestData::STAGE_INDEX_BOSS);
}

TEST_F(ModeConquestTest, AStageThatTheCycleTookSendsTheBattleBackToTheLobby) {
  ChooseStage(4, {{VICTORY}, {MAX_USE_ULTIMATE_X12}, {MAX_HERO_DEAD_X2}});
  // The stage is taken away after the teams are set and before the scene loads, so the battle
  // starts without its record.
  Conquest().Reset();
  LoadScene("Game");
  ASSERT_TRUE(RunUntil([] { return World::SceneName() == StaticValue::SCENE_LOBBY; }, 10));
}

}  // namespace
}  // namespace qm
