/*
 * Checks the maze itself: how floors are laid out, which blocks a player may open, how damage and
 * healing reach a monster team, and what a finished run or a new cycle leaves in the save. Layout
 * tests call GenerateMaze on floor rows and never touch the save, whereas movement and combat
 * tests write a small floor into Maze first. The grid is five blocks wide, with indices running
 * row by row, so neighbours differ by 1 or 5.
 */
#include "data/challenges/SeasonCalendar.h"
#include "data/heroes/UserHeroData.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class MazeTest : public FeatureTest {
 protected:
  static UserModeMazeData& Maze() { return SavePart<UserModeMazeData>(); }
  static int CountOf(const MazeBlocks& blocks, MazeBlockType type) {
    return CountIf(blocks, [&](const auto& entry) { return entry.second.type == type; });
  }

  /// A hidden, empty floor with its gate in the top left corner and a revealed team on `index`.
  static MazeMonsterData& LayFloorWithTeam(int index, MazeBlockType type) {
    // Every index is overwritten, so nothing of an earlier floor is left. The team's index must
    // not be 0, or it would replace the gate.
    for (int place = 0; place < ModeMazeData::TOTAL_BLOCKS; ++place) Maze().blocks[place] = {.index = place};
    Maze().blocks[0] = {0, MazeBlockType::Gate, MazeBlockState::Revealed};
    Maze().blocks[index] = {index, type, MazeBlockState::Revealed};
    // The reference points at the team kept in the save, so later damage and healing show through
    // it.
    return *Maze().GenerateMonsterData(index);
  }
};

TEST_F(MazeTest, EveryFloorIsLaidOutAsItsRowSays) {
  for (const MazeFloorData& floor : ModeMazeData::Get().floors) {
    // The layout is random, so each floor is generated many times.
    for (int attempt = 0; attempt < 40; ++attempt) {
      const MazeBlocks blocks = floor.GenerateMaze().value();
      ASSERT_EQ(Count(blocks), ModeMazeData::TOTAL_BLOCKS);
      // The last floor leads nowhere and therefore has no gate.
      EXPECT_EQ(CountOf(blocks, MazeBlockType::Gate), ModeMazeData::Get().IsLastFloor(floor.floorIndex) ? 0 : 1);
      EXPECT_EQ(CountIf(blocks, [](const auto& entry) { return entry.second.isMonster(); }), floor.monsters);
      EXPECT_EQ(CountIf(blocks, [](const auto& entry) { return entry.second.isItem(); }), floor.items);
      EXPECT_EQ(CountOf(blocks, MazeBlockType::Boss), floor.boss);
      // The watcher is optional: at most one on a floor, and none on the first.
      EXPECT_LE(CountOf(blocks, MazeBlockType::Watcher), floor.floorIndex == 0 ? 0 : 1);
    }
  }
}

TEST_F(MazeTest, ARewardedFloorBeforeTheLastHasItsGateAtTwentySevenAndNothingHidden) {
  // The floor index is left at its default and is not the last one, so the gate is present.
  const MazeBlocks blocks = MazeFloorData{.type = MazeFloorType::Rewarded}.GenerateMaze().value();
  ASSERT_EQ(Count(blocks), ModeMazeData::TOTAL_BLOCKS);
  for (const auto& [index, block] : blocks) {
    EXPECT_EQ(block.type, index == 27 ? MazeBlockType::Gate : MazeBlockType::None) << index;
    EXPECT_EQ(block.state, MazeBlockState::Revealed) << index;
  }
}

TEST_F(MazeTest, AnOverfullFloorDropsBlocksAndAnImpossibleOneFails) {
  const MazeBlocks full = MazeFloorData{.temples = 20, .bags = 20}.GenerateMaze().value();
  // Of 30 blocks the gate takes 1 and the temples 20, leaving room for 9 of the 20 bags; the rest
  // are dropped without an error.
  EXPECT_EQ(CountOf(full, MazeBlockType::BagRewards), 9);
  // Unlike too many blocks, this item count cannot be met at all, and the result is an empty
  // optional.
  EXPECT_FALSE(MazeFloorData{.items = 9}.GenerateMaze());
}

TEST_F(MazeTest, ABlockDescriptionFillsInOneToThreeValuesAsSharesAndOtherwiseStandsAsWritten) {
  MazeBlockDetail detail;
  detail.description = "Strikes for {0}.";
  // Covers no value, one value and four. With four the text is left whole instead of being filled
  // with the first ones.
  for (const auto& [values, text] :
       {std::pair(std::vector<float>{}, "Strikes for {0}."), std::pair(std::vector<float>{0.3f}, "Strikes for 30%."),
        std::pair(std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}, "Strikes for {0}.")}) {
    detail.values = values;
    EXPECT_EQ(detail.GetDescription(), text) << Count(values);
  }
}

TEST_F(MazeTest, AnAwakeMonsterWithinReachBarsItsNeighbours) {
  // The flag adds the diagonal neighbour 6. Blocks beyond the edge of the grid are left out, as
  // the corners 0 and 29 show.
  EXPECT_EQ(UserModeMazeData::GetAroundBlocks(0, true), (std::vector{5, 6, 1}));
  EXPECT_EQ(UserModeMazeData::GetAroundBlocks(29, false), (std::vector{24, 28}));
  LayFloorWithTeam(2, MazeBlockType::Ghoul);
  EXPECT_EQ(Maze().GetReadyBlocks(), (std::vector{5, 1}));
  // The ghoul is revealed, but no opened block touches it yet, so it bars nothing.
  EXPECT_TRUE(Maze().GetForbiddenBlockAroundMonster(true).empty());
  Maze().OpenBlock(1);
  // Block 1 borders the ghoul on 2. Its neighbours are now barred, diagonals included, except
  // block 1, which is already open.
  EXPECT_EQ(Maze().GetForbiddenBlockAroundMonster(true), (std::vector{7, 6, 8, 3}));
  // A frozen monster no longer counts as awake, which frees the blocks around it.
  Maze().Freeze(2);
  EXPECT_TRUE(Maze().GetForbiddenBlockAroundMonster(true).empty());
}

TEST_F(MazeTest, ABossTakesHalfAndFallsWithItsLastUnit) {
  MazeMonsterData& team = LayFloorWithTeam(1, MazeBlockType::Boss);
  team.heroes.at("0").hpRemaining = 0.1f;
  // A boss takes half of 0.3, so each unit loses 0.15. The unit at 0.1 stops at 0 instead of going
  // below.
  Maze().DamageToBlock(1, 0.3f);
  EXPECT_EQ(team.heroes.at("0").hpRemaining, 0);
  // A team once made is handed back before the reference power is looked at.
  SavePart<UserHeroData>().ReceiveNewHero(HeroID::Kenji, Rarity::Rare, "");
  Maze().power = 0;
  EXPECT_EQ(Maze().GenerateMonsterData(1), &team);
  EXPECT_EQ(Maze().power, 0);
  EXPECT_FLOAT_EQ(team.heroes.at("1").hpRemaining, 0.85f);
  // One fallen unit is no kill; the block counts only when the whole team is down.
  EXPECT_EQ(Maze().monsterKills, 0);
  Maze().HealBlock(1, 0.5f);
  // 0.85 + 0.5 is cut to full health.
  EXPECT_EQ(team.heroes.at("1").hpRemaining, 1);
  // Halved for the boss, 2 still takes a full unit from 1 to 0.
  Maze().DamageToBlock(1, 2);
  EXPECT_EQ(Maze().GetBlockData(1)->state, MazeBlockState::Completed);
  EXPECT_EQ(Maze().GetElimitedMonsters(MazeBlockType::Boss), 1);
}

TEST_F(MazeTest, ARunEndedWithThreeRingsIsNoFullSet) {
  Maze().relics.emplace();
  // Three kinds of ring are added. The 2 on the third one must not stand in for the missing fourth
  // kind.
  for (RelicID ring : {RelicID::RingOfPower_1, RelicID::RingOfPower_2, RelicID::RingOfPower_3})
    Maze().relics->AddRelic({ring, ring == RelicID::RingOfPower_3 ? 2 : 1});
  Maze().CompleteMaze();
  EXPECT_EQ(Maze().completedTimes, 1);
  EXPECT_EQ(Maze().fullRings, 0);
}

TEST_F(MazeTest, CyclesBeginOnTheFifthOfDecember2022AndEverySecondDayAfter) {
  const SeasonCalendar cycles(ModeMazeData::START_DATE, ModeMazeData::DURATION_DAY);
  EXPECT_EQ(cycles.StartAt(DateTime(2022, 12, 6, 23, 59)), DateTime(2022, 12, 5));
  EXPECT_EQ(cycles.StartAt(DateTime(2022, 12, 7)), DateTime(2022, 12, 7));
  // Four days and one hour after the start make two whole cycles, hence index 2.
  EXPECT_EQ(cycles.IndexAt(DateTime(2022, 12, 9, 1)), 2);
}

TEST_F(MazeTest, ANewCycleClearsTheRunButNotTheLifetimeCounts) {
  // Starts one hour into a fresh cycle, so the first day below stays inside it and the second
  // crosses into the next.
  PassHours((UserModeMazeData::GetDayEnd() - Now()).TotalHours() + 1);
  const auto hero = SavePart<UserHeroData>().ReceiveNewHero(HeroID::Kenji, Rarity::Rare, "");
  hero->SetHpRemaining(GameMode::Maze, 0.2f);
  SavePart<UserHeroData>().Recruit(GameMode::Maze, HeroDataModel(*hero));
  // Only the last floor's chest ends the run, so the floor is set before the chest is opened.
  Maze().floorIndex = Count(ModeMazeData::Get().floors) - 1;
  Maze().relics.emplace();
  // All four kinds of ring are present this time, so the finished run also counts as a full set.
  for (int ring = 21; ring <= 24; ++ring) Maze().relics->AddRelic({RelicID{ring}, ring < 23 ? 1 : 2});
  Maze().OpenChest();

  PassDays(1);
  EXPECT_TRUE(Maze().IsCompleteFloor());
  PassDays(1);
  // The new cycle returns to the first floor, drops the relics and lets the reward be earned
  // again.
  EXPECT_TRUE(Maze().floorIndex == 0 && !Maze().relics && !Maze().isRewarded);
  // Wounds belong to the run: own heroes are healed, and heroes lent for the maze leave the
  // roster.
  EXPECT_EQ(hero->GetHpRemaining(GameMode::Maze), 1);
  EXPECT_FALSE(AnyOf(SavePart<UserHeroData>().acquiredHeroes, &UserHero::isRecruit));
  EXPECT_EQ(Maze().completedTimes, 1);
  EXPECT_EQ(Maze().fullRings, 1);
}

}  // namespace
}  // namespace qm
