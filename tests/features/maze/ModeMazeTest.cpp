/*
 * Runs real maze battles in the Game scene and checks what their results write into the save.
 * ChooseMonster prepares the floor, the hero and the two teams and hands them over through
 * DynamicValue, so it must come before the scene is loaded. The tests then wait for the intro to
 * pass, force a result with EndGame and wait for the win or lose screen. Others end the cycle or
 * restart the game at a chosen moment to see which writes still happen.
 */
#include "features/maze/ModeMaze.h"

#include "battle/core/unit/BaseHero.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemUtils.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "data/stats/TeamData.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

constexpr int kMonsterBlock = 1;

class ModeMazeTest : public BattleTest {
 protected:
  // Looked up at each call and not kept, so that a check after Restart reads the save as it then
  // stands.
  static UserModeMazeData& Maze() { return SavePart<UserModeMazeData>(); }

  /// A floor whose monster block stands beside the gate, and a maze team of one hero, chosen for its battle.
  void ChooseMonster() {
    for (int place = 0; place < ModeMazeData::TOTAL_BLOCKS; ++place) Maze().blocks[place] = {.index = place};
    Maze().blocks[0] = {0, MazeBlockType::Gate, MazeBlockState::Revealed};
    Maze().blocks[kMonsterBlock] = {kMonsterBlock, MazeBlockType::NormalMonsters, MazeBlockState::Revealed};
    hero = HeroRoster::ReceiveNewHero(HeroID::Kenji, Rarity::Legendary, "");
    SaveTeamData team;
    // The hero's id goes into the saved team under slot 2. As the sole member, this hero leaves
    // the team empty when removed.
    team.heroes[2] = hero->id;
    HeroRoster::SaveTeam(GameMode::Maze, team);
    Maze().power = 1000;
    const MazeMonsterData& monsters = *Maze().GenerateMonsterData(kMonsterBlock);
    // The scene takes its mode, its block and both teams from these values. The block index must
    // name the block the monsters were generated for, as the result is booked on it.
    DynamicValue::gameMode = GameMode::Maze;
    DynamicValue::lastChallengeMazeIndex = kMonsterBlock;
    DynamicValue::teamA = std::make_shared<TeamData>(HeroRoster::GetSavedTeam(GameMode::Maze), GameMode::Maze);
    DynamicValue::teamB = std::make_shared<TeamData>(monsters.heroes);
  }

  // Being in a helper, a failed ASSERT leaves only this method; the calling test records the
  // failure but runs on to its own checks.
  void FightUntilTheEnd(bool isWin) {
    LoadScene("Game");
    Step();
    ASSERT_TRUE(RunUntil([this] { return !Mode().flagIntro; }, 5));
    Mode().EndGame(isWin);
    ASSERT_TRUE(RunUntil([isWin] { return UIManager::IsOpen(isWin ? UIKey::WIN : UIKey::LOSE); }, 10));
  }

  // Goes one hour past the end of the cycle and then has the save notice the new day.
  void EndCycle() {
    SkipTime(UserModeMazeData::GetDayEnd() - TimeManager::GetTimeNow() + TimeSpan::FromHours(1));
    GameData::userData->CheckNewDay();
  }

  std::shared_ptr<UserHero> hero;
};

TEST_F(ModeMazeTest, AWinCompletesTheBlockPaysItAndTheHeroesKeepTheirWounds) {
  ChooseMonster();
  FightUntilTheEnd(true);
  EXPECT_EQ(Maze().GetBlockData(kMonsterBlock)->state, MazeBlockState::Completed);
  EXPECT_EQ(Maze().monsterKills, 1);
  EXPECT_GT(ItemUtils::GetQuantityHave(ItemType::TOKEN_MAZE), 0);
  EXPECT_TRUE(hero->hp.contains(GameMode::Maze));
}

// The rival is wounded during the battle itself, and the loss must carry that wound into the saved
// team while the block stays open for another try.
TEST_F(ModeMazeTest, ALossLeavesTheMonstersAsWoundedAsItFoundThem) {
  ChooseMonster();
  LoadScene("Game");
  Step();
  ASSERT_TRUE(RunUntil([this] { return !Mode().flagIntro; }, 5));
  BaseHero& rival = *Mode().GetHeroes(TeamID::B).front();
  rival.SetHp(rival.GetMaxHp() / 4);
  Mode().EndGame(false);
  ASSERT_TRUE(RunUntil([] { return UIManager::IsOpen(UIKey::LOSE); }, 10));
  // Saved monsters are keyed by their slot number written as text. A quarter of the full health is
  // stored as the fraction 0.25.
  const HeroDataModel& record = Maze().GetMonsterData(kMonsterBlock)->heroes.at(std::to_string(rival.slotIndex));
  EXPECT_NEAR(record.hpRemaining, 0.25f, 0.01f);
  EXPECT_EQ(Maze().GetBlockData(kMonsterBlock)->state, MazeBlockState::Revealed);
}

TEST_F(ModeMazeTest, AHeroWhoFallsLeavesTheMazeTeam) {
  ChooseMonster();
  LoadScene("Game");
  Step();
  ASSERT_TRUE(RunUntil([this] { return !Mode().flagIntro; }, 5));
  Mode().GetHeroes(TeamID::A).front()->SetHp(0);
  Mode().EndGame(false);
  ASSERT_TRUE(RunUntil([] { return UIManager::IsOpen(UIKey::LOSE); }, 10));
  EXPECT_EQ(hero->GetHpRemaining(GameMode::Maze), 0);
  EXPECT_TRUE(HeroRoster::GetSavedTeam(GameMode::Maze).heroes.empty());
}

// The cycle is over before the scene loads, so the win belongs to a run that no longer counts: the
// win screen opens, but no kill and no tokens are booked.
TEST_F(ModeMazeTest, ACycleThatEndsBeforeTheBattleVoidsItsResultButTheResultStillShows) {
  ChooseMonster();
  EndCycle();
  FightUntilTheEnd(true);
  EXPECT_EQ(Maze().monsterKills, 0);
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::TOKEN_MAZE), 0);
}

TEST_F(ModeMazeTest, ACycleThatEndsDuringTheBattleKeepsTheOldRunsWoundsOutOfTheNewOne) {
  ChooseMonster();
  LoadScene("Game");
  Step();
  ASSERT_TRUE(RunUntil([this] { return !Mode().flagIntro; }, 5));
  EndCycle();
  // Lays the new run while the old battle is still going, so that the result meets a fresh maze.
  // The hero must then get no maze health entry from it.
  Maze().GenerateNewMaze();
  Mode().EndGame(true);
  ASSERT_TRUE(RunUntil([] { return UIManager::IsOpen(UIKey::WIN); }, 10));
  EXPECT_EQ(Maze().monsterKills, 0);
  EXPECT_FALSE(hero->hp.contains(GameMode::Maze));
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::TOKEN_MAZE), 0);
}

// Restarts at two moments. In mid-battle nothing may have been written; just after EndGame,
// everything must have been.
TEST_F(ModeMazeTest, QuittingDuringTheBattleOrBeforeItsResultLeavesAWholeSave) {
  ChooseMonster();
  LoadScene("Game");
  Step();
  ASSERT_TRUE(RunUntil([this] { return !Mode().flagIntro; }, 5));
  Restart();
  EXPECT_EQ(Maze().GetBlockData(kMonsterBlock)->state, MazeBlockState::Revealed);
  EXPECT_EQ(Maze().GetMonsterData(kMonsterBlock)->heroes.begin()->second.hpRemaining, 1);
  EXPECT_EQ(Maze().monsterKills, 0);

  ChooseMonster();
  LoadScene("Game");
  Step();
  ASSERT_TRUE(RunUntil([this] { return !Mode().flagIntro; }, 5));
  Mode().EndGame(true);
  // Far shorter than the wait for the win screen in the other tests, so the save has to be written
  // when the battle ends and not when its result is shown.
  RunFor(0.1f);
  Restart();
  EXPECT_EQ(Maze().GetBlockData(kMonsterBlock)->state, MazeBlockState::Completed);
  EXPECT_EQ(Maze().monsterKills, 1);
  EXPECT_GT(ItemUtils::GetQuantityHave(ItemType::TOKEN_MAZE), 0) << "The kill and its pay are saved together.";
}

}  // namespace
}  // namespace qm
