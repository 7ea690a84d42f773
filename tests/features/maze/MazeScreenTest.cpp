/*
 * Drives the maze screen by tapping its widgets, then checks the outcome in the save, the toasts
 * and the open popups. A test first writes floor, blocks or stored items straight into
 * UserModeMazeData and only then opens the screen, which draws what it finds there. Popups and
 * effects take simulated time, so taps and checks follow a stretch of running. Some tests also
 * move the clock past the end of the cycle, or imitate the return from a won battle, and look at
 * what the screen does with the changed run.
 */
#include "data/heroes/HeroRoster.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "features/maze/LMaze.h"
#include "features/maze/MazeBlock.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class MazeScreenTest : public FeatureTest {
 protected:
  MazeScreenTest() { SetStage(ModeMazeData::Get().stageUnlock); }

  static UserModeMazeData& Maze() { return SavePart<UserModeMazeData>(); }
  static MazeBlockState StateOf(int index) { return Maze().GetBlockData(index)->state; }

  /// A hidden, empty floor with its gate, revealed, in the top left corner; `revealed` blocks are laid open.
  static void LayFloor(std::initializer_list<std::pair<int, MazeBlockType>> revealed) {
    Maze().blocks.clear();
    // Only the index is given; the remaining fields keep their defaults, and those make the block
    // a hidden one.
    for (int place = 0; place < ModeMazeData::TOTAL_BLOCKS; ++place) Maze().blocks[place] = {.index = place};
    Maze().blocks[0] = {0, MazeBlockType::Gate, MazeBlockState::Revealed};
    for (const auto& [index, type] : revealed) {
      Maze().blocks[index] = {index, type, MazeBlockState::Revealed};
      // The type is read back from the stored block, so the block has to be written first. A
      // monster laid here has its team even before the screen opens.
      if (Maze().GetBlockData(index)->isMonster()) Maze().GenerateMonsterData(index);
    }
  }

  void OpenMaze() {
    UIManager::LoadUI(UIKey::MAZE);
    Step();
  }
  // The screen must be open, as the widget found is dereferenced without a check.
  static MazeBlock& View(int index) {
    return *Interface::Find("ui_maze/block" + std::to_string(index))->GetNode().Get<MazeBlock>();
  }
  /// Each waits for a popup to have sprung open or gone.
  void TapWhenStill(std::string_view widget) {
    RunFor(0.5f);
    Tap(widget);
  }
  void TapStorage(int position) {
    RunFor(0.5f);
    Tap("ui_maze/storageItem" + std::to_string(position));
  }
  void TapBlock(int index) {
    RunFor(0.5f);
    Tap("ui_maze/block" + std::to_string(index));
  }
};

// A completed block named in lastChallengeMazeIndex is what a won battle leaves behind, so the
// return from one is imitated without fighting it. The fall is only drawn: the saved state must
// read Completed during it and after the screen has closed.
TEST_F(MazeScreenTest, ABeatenMonsterIsDrawnOnceMoreButStaysCompletedWhenTheScreenIsLeft) {
  LayFloor({{1, MazeBlockType::NormalMonsters}});
  Maze().CompleteBlock(1);
  DynamicValue::lastChallengeMazeIndex = 1;
  OpenMaze();
  EXPECT_FALSE(View(1).GetNode().Find("box")->IsActiveSelf()) << "It is drawn uncovered for its fall.";
  EXPECT_EQ(StateOf(1), MazeBlockState::Completed);

  UIManager::Back();
  RunFor(2);
  ASSERT_FALSE(UIManager::IsOpen(UIKey::MAZE));
  EXPECT_EQ(StateOf(1), MazeBlockState::Completed);
  OpenMaze();
  TapBlock(1);
  EXPECT_TRUE(UIManager::IsOpen(UIKey::RELIC_CHOOSE)) << "A tap asks for its relic, not for another battle.";
}

TEST_F(MazeScreenTest, TheEndOfTheCycleClosesTheOpenPopupsAndShowsTheNewRun) {
  // Floors count from zero, and the third is of the rewarded type, which shows a chest. The blocks
  // of the first floor are cleared so that none are left over on it.
  Maze().floorIndex = 2;
  Maze().blocks.clear();
  OpenMaze();
  ASSERT_EQ(ModeMazeData::Get().GetFloorData(2)->type, MazeFloorType::Rewarded);
  ASSERT_NE(Interface::Find("ui_maze/chestFloor"), nullptr);
  TapWhenStill("ui_maze/btGuide");
  ASSERT_NE(Interface::Find("popupGuide"), nullptr);

  // The extra hour lands past the boundary instead of on it: with 5 hours left in the cycle, 6 are
  // passed.
  PassHours((UserModeMazeData::GetDayEnd() - Now()).TotalHours() + 1);
  Step();
  EXPECT_EQ(Interface::Find("popupGuide"), nullptr);
  EXPECT_EQ(Interface::Find("ui_maze/chestFloor"), nullptr);
  EXPECT_EQ(Maze().floorIndex, 0);
  EXPECT_EQ(Count(Maze().blocks), ModeMazeData::TOTAL_BLOCKS) << "The new run's first floor is laid at once.";
  EXPECT_FALSE(Maze().isRewarded);
}

// Both halves begin an action on the old run, let the cycle end under it and then give it time to
// finish. Whatever was pending must not reach the new run.
TEST_F(MazeScreenTest, AGateOrAChestTappedBeforeTheCycleEndedDoesNothingToTheNewRun) {
  const auto passCycleEnd = [this] {
    PassHours((UserModeMazeData::GetDayEnd() - Now()).TotalHours() + 1);
    Step();
  };
  Maze().floorIndex = 2;
  Maze().blocks.clear();
  OpenMaze();
  TapWhenStill("ui_maze/chestFloor");
  passCycleEnd();
  // Long enough for the chest's opening to finish, so a late payment would show in the checks
  // below.
  RunFor(2);
  EXPECT_FALSE(Maze().isRewarded) << "The old floor's chest opened as the cycle ended.";
  EXPECT_EQ(Have(ItemType::HERO_SOULSTONE_ELITE), 0);

  // The end of the cycle has reset the run, so the rewarded floor is set up by hand again, this
  // time with its chest already taken. The screen is closed and reopened below to draw it.
  Maze().floorIndex = 2;
  Maze().isRewarded = true;
  Maze().blocks.clear();
  UIManager::Back();
  RunFor(1);
  OpenMaze();
  // On the rewarded floor, block 27 is the one that asks about going down.
  TapBlock(27);
  ASSERT_TRUE(IsTextShown("Go to the next floor?"));
  passCycleEnd();
  TapWhenStill("btnYes");
  RunFor(2);
  EXPECT_EQ(Maze().floorIndex, 0) << "The new run starts on its first floor.";
}

TEST_F(MazeScreenTest, TheEyeStaffEndsTheAimingWhereverItIsUsedFrom) {
  LayFloor({{1, MazeBlockType::Bomb}, {2, MazeBlockType::NormalMonsters}, {5, MazeBlockType::EyeStaff}});
  // LayFloor lays listed blocks open, so the hidden ghoul is written by hand. Its being revealed
  // is the proof that the staff worked.
  Maze().blocks[20] = {20, MazeBlockType::Ghoul, MazeBlockState::Unrevealed};
  Maze().items = {MazeBlockType::Bomb, MazeBlockType::EyeStaff};
  OpenMaze();

  // Aims the stored bomb, then uses the stored staff.
  TapStorage(0);
  TapWhenStill("popupItemInfo/btUse");
  TapStorage(1);
  TapWhenStill("popupItemInfo/btUse");
  EXPECT_EQ(StateOf(20), MazeBlockState::Revealed);
  // The staff is spent while the bomb, aimed but not thrown, stays in the storage.
  EXPECT_EQ(Maze().items, std::vector{MazeBlockType::Bomb});
  TapBlock(2);
  // A tap still taken as an aim would use the bomb on the monster instead of showing its info.
  EXPECT_EQ(ToastText(), "");
  EXPECT_NE(Interface::Find("popupMonsterInfo"), nullptr) << "The tap is a plain one again.";
  UIManager::Back();
  Step();

  // The staff on its block.
  TapBlock(5);
  TapWhenStill("popupItemInfo/btUse");
  EXPECT_EQ(StateOf(5), MazeBlockState::Completed);
  TapBlock(10);
  EXPECT_EQ(ToastText(), "");
  EXPECT_EQ(StateOf(10), MazeBlockState::Revealed) << "The next tap opens the block.";
}

// The bomb lies on its block while three frost bolts fill the storage, so it can only be used from
// where it lies. Storing it is refused with a toast, and the same popup then still offers its use.
TEST_F(MazeScreenTest, AnItemAimedAtWhatIsNoMonsterIsKeptAndTheStorageHoldsThree) {
  LayFloor({{1, MazeBlockType::Bomb}, {2, MazeBlockType::NormalMonsters}});
  Maze().items = {MazeBlockType::FrostBolt, MazeBlockType::FrostBolt, MazeBlockType::FrostBolt};
  OpenMaze();
  TapBlock(1);
  TapWhenStill("popupItemInfo/btStore");
  EXPECT_EQ(ToastText(), "You can only store up to 3 items");
  TapWhenStill("popupItemInfo/btUse");
  // The gate is no monster, so the aim is refused and the bomb's block stays Revealed, not
  // Completed.
  TapBlock(0);
  EXPECT_EQ(ToastText(), "Invalid target");
  EXPECT_EQ(StateOf(1), MazeBlockState::Revealed);

  // The refusal ended the aiming, so the bomb has to be picked again before the second target.
  TapBlock(1);
  TapWhenStill("popupItemInfo/btUse");
  TapBlock(2);
  EXPECT_EQ(StateOf(1), MazeBlockState::Completed);
  // hpRemaining is a fraction of full health and starts at 1, so a bomb value of 0.3, for
  // instance, would leave 0.7.
  const MazeMonsterData& team = *Maze().GetMonsterData(2);
  EXPECT_FLOAT_EQ(team.heroes.begin()->second.hpRemaining,
                  1 - ModeMazeData::Get().GetBlockDetail(MazeBlockType::Bomb)->values[0]);
}

// The same tap on block 5 is made twice, and only the frost bolt on block 1 comes between. The
// bolt is thus shown to be what lifts the bar.
TEST_F(MazeScreenTest, AnAwakeMonsterWithinReachBarsTheBlocksAroundItUntilItIsFrozen) {
  LayFloor({{1, MazeBlockType::NormalMonsters}});
  Maze().items = {MazeBlockType::FrostBolt};
  OpenMaze();
  TapBlock(5);
  EXPECT_EQ(StateOf(5), MazeBlockState::Unrevealed);
  TapStorage(0);
  TapWhenStill("popupItemInfo/btUse");
  TapBlock(1);
  EXPECT_TRUE(Maze().GetMonsterData(1)->isFreeze);
  TapBlock(5);
  EXPECT_EQ(StateOf(5), MazeBlockState::Revealed);
}

TEST_F(MazeScreenTest, AFloorChestPaysOnceAndThenTheGateLeadsDown) {
  Maze().floorIndex = 1;
  LayFloor({});
  // Marks as many monsters beaten as the floor counts, starting at 1 because block 0 holds the
  // gate. A count of 4 would fill blocks 1 to 4.
  for (int monster = 1; monster <= ModeMazeData::Get().GetFloorData(1)->monsters; ++monster) {
    Maze().blocks[monster] = {monster, MazeBlockType::NormalMonsters, MazeBlockState::Completed};
  }
  OpenMaze();
  TapBlock(0);
  TapWhenStill("btnYes");
  RunFor(2);
  ASSERT_EQ(Maze().floorIndex, 2);
  TapWhenStill("ui_maze/chestFloor");
  RunFor(2);
  EXPECT_TRUE(Maze().isRewarded);
  EXPECT_GT(Have(ItemType::HERO_SOULSTONE_ELITE), 0);
  // Closes what the chest brought up, so that the next tap reaches the maze screen beneath.
  UIManager::Back();
  TapBlock(27);
  EXPECT_TRUE(IsTextShown("Go to the next floor?"));
  TapWhenStill("btnYes");
  RunFor(2);
  EXPECT_EQ(Maze().floorIndex, 3);
  EXPECT_EQ(Count(Maze().blocks), ModeMazeData::TOTAL_BLOCKS);
}

TEST_F(MazeScreenTest, AMonsterInPlainSightGetsItsTeamWhenTheFloorIsShownAndOpensAtTheFirstTap) {
  LayFloor({});
  // Written directly and not through LayFloor, which would generate the team itself. Here opening
  // the screen has to do it.
  Maze().blocks[1] = {1, MazeBlockType::Gladiator, MazeBlockState::Revealed};
  OpenMaze();
  ASSERT_NE(Maze().GetMonsterData(1), nullptr);
  TapBlock(1);
  EXPECT_NE(Interface::Find("popupMonsterInfo/btBattle"), nullptr);
}

// The watcher counts openings in blockOpened: the first raises it to 1 and hurts nobody, the
// second takes the gaze from the hero's health and puts the count back to 0.
TEST_F(MazeScreenTest, AWatcherHurtsEveryHeroOnEachSecondOpening) {
  const auto hero = HeroRoster::ReceiveNewHero(HeroID::Kenji, Rarity::Rare, "");
  LayFloor({{12, MazeBlockType::Watcher}});
  OpenMaze();
  const float gaze = ModeMazeData::Get().GetBlockValue(MazeBlockType::Watcher, 0);
  TapBlock(5);
  EXPECT_EQ(hero->GetHpRemaining(GameMode::Maze), 1);
  EXPECT_EQ(Maze().GetMonsterData(12)->blockOpened, 1);
  TapBlock(10);
  EXPECT_FLOAT_EQ(hero->GetHpRemaining(GameMode::Maze), 1 - gaze);
  EXPECT_EQ(Maze().GetMonsterData(12)->blockOpened, 0);
}

TEST_F(MazeScreenTest, ABeatenBomberBlastsTheOtherMonstersBeforeTheGhoulsFeed) {
  LayFloor({{1, MazeBlockType::Bomber}, {2, MazeBlockType::Ghoul}, {3, MazeBlockType::NormalMonsters}});
  Maze().CompleteBlock(1);
  DynamicValue::lastChallengeMazeIndex = 1;
  OpenMaze();
  // The blast and the feeding play out after the screen opens, so both need time before health is
  // read.
  RunFor(1.5f);
  const ModeMazeData& maze = ModeMazeData::Get();
  const float blast = maze.GetBlockValue(MazeBlockType::Bomber, 0);
  const float feast = maze.GetBlockValue(MazeBlockType::Ghoul, 1);
  EXPECT_FLOAT_EQ(Maze().GetMonsterData(3)->heroes.begin()->second.hpRemaining, 1 - blast);
  // The cap at full health makes the order visible. With a blast of 0.3 and a feast of 0.1, blast
  // first gives 0.7 + 0.1 = 0.8; feeding first would be wasted at full health and leave 0.7.
  EXPECT_FLOAT_EQ(Maze().GetMonsterData(2)->heroes.begin()->second.hpRemaining, std::min(1 - blast + feast, 1.0f));
  EXPECT_EQ(Maze().GetMonsterData(2)->ghoulBuffs, 1);
  EXPECT_EQ(Maze().GetMonsterData(3)->ghoulBuffs, 0);
}

TEST_F(MazeScreenTest, ABoomerangStrikesAgainForDoubleWhereItHasStruckBefore) {
  LayFloor({{1, MazeBlockType::Boss}, {2, MazeBlockType::NormalMonsters}});
  Maze().items = {MazeBlockType::Boomerang};
  OpenMaze();
  TapStorage(0);
  TapWhenStill("popupItemInfo/btUse");
  TapBlock(2);
  // The hits land one after another, so the whole flight must end before health is read.
  RunFor(5);
  // Four hits between two monsters, each one hit after the other: each is struck once, then twice as hard.
  const float hit = ModeMazeData::Get().GetBlockValue(MazeBlockType::Boomerang, 0);
  // With a hit of 0.1, the monster loses 0.1 and then 0.2, which leaves 0.7. The boss loses 0.05
  // and then 0.1, which leaves 0.85.
  EXPECT_FLOAT_EQ(Maze().GetMonsterData(2)->heroes.begin()->second.hpRemaining, 1 - 3 * hit);
  EXPECT_FLOAT_EQ(Maze().GetMonsterData(1)->heroes.begin()->second.hpRemaining, 1 - 3 * hit / 2)
      << "A boss takes half.";
  EXPECT_TRUE(Maze().items.empty());
}

}  // namespace
}  // namespace qm
