/*
 * Checks what the maze pays and grants: rewards for beaten monsters, chests, lost bags, the goblin
 * merchant's stock and the blessings of the temple. Monster rewards depend on the current floor in
 * the save and on the power of all floors, while the goblin and the temple look at the heroes in
 * the roster. Tests that need a particular best or weakest hero therefore empty the roster first
 * and fill it through Hero.
 */
#include <algorithm>
#include <map>
#include <set>

#include "data/GameUtils.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/UserHeroData.h"
#include "data/maze_conquest/maze/MazeTemple.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class MazeRewardsTest : public FeatureTest {
 protected:
  static UserModeMazeData& Maze() { return SavePart<UserModeMazeData>(); }
  // Level, health and energy are set directly on the hero. The shared pointer lets a test read the
  // same hero again after a blessing has changed it.
  static std::shared_ptr<UserHero> Hero(HeroID id, int level, float hp, float energy = 0) {
    const auto hero = SavePart<UserHeroData>().ReceiveNewHero(id, Rarity::Legendary, "");
    hero->level = level;
    hero->SetHpRemaining(GameMode::Maze, hp);
    hero->SetEnergyRemaining(GameMode::Maze, energy);
    return hero;
  }
};

// A normal monster on the first floor pays 1 / (S * 8) of the run's total, where S adds up each
// floor's power relative to the first. Rewarded floors are left out of S.
TEST_F(MazeRewardsTest, MonstersPayByTheirWeightAndTheFloorsPower) {
  const ModeMazeData& maze = ModeMazeData::Get();
  float relativePower = 0;
  for (const MazeFloorData& floor : maze.floors) {
    if (floor.type != MazeFloorType::Rewarded)
      relativePower += floor.powerNormalMonsters / maze.floors[0].powerNormalMonsters;
  }
  const float normal = maze.GetRateRewards(MazeBlockType::NormalMonsters, 0);
  EXPECT_FLOAT_EQ(normal, 1 / (relativePower * 8));
  // Bosses weigh four times as much as normal monsters and werewolves twice as much.
  EXPECT_FLOAT_EQ(maze.GetRateRewards(MazeBlockType::Boss, 0), 4 * normal);
  EXPECT_FLOAT_EQ(maze.GetRateRewards(MazeBlockType::Werewolf, 0), 2 * normal);
  EXPECT_FLOAT_EQ(maze.GetRateRewards(MazeBlockType::Boss, 2), 1) << "A Rewarded floor.";

  // GetCompleteRewards takes the floor from the save, so it has to be set before the call.
  Maze().floorIndex = 0;
  const auto rewards = MazeBlockData{.type = MazeBlockType::NormalMonsters}.GetCompleteRewards();
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(rewards[0].type, ItemType::GOLD);
  EXPECT_EQ(rewards[1].type, ItemType::EXP_HERO);
  EXPECT_EQ(rewards[1].quantity, CampaignUtils::GetIdleExpHero(normal * maze.expRewardByMonsters));
  EXPECT_EQ(rewards[2].type, ItemType::TOKEN_MAZE);
  // The token amount is random within 15% of its base; the extra 1 leaves room for rounding.
  EXPECT_NEAR(rewards[2].quantity, normal * maze.tokenRewardByMonsters, normal * maze.tokenRewardByMonsters * 0.15 + 1);
  // A block without monsters pays nothing on completion.
  EXPECT_TRUE(MazeBlockData{.type = MazeBlockType::Temple}.GetCompleteRewards().empty());
}

// Four monster floors of equal power give S = 4. A normal monster then pays 1/32, a shaman 2/32
// and a boss 4/32, which is the eighth.
TEST_F(MazeRewardsTest, ABossOfTheFirstFloorsPowerPaysAnEighthOfAFourFloorRun) {
  ModeMazeData maze;
  for (int floor = 0; floor < 5; ++floor) {
    // The Rewarded floor gets a power of 9 so that including it by mistake would clearly change
    // the result.
    maze.floors.push_back({.floorIndex = floor,
                           .type = floor == 2 ? MazeFloorType::Rewarded : MazeFloorType::Monster,
                           .powerNormalMonsters = floor == 2 ? 9 : 0.4f});
  }
  EXPECT_FLOAT_EQ(maze.GetRateRewards(MazeBlockType::Boss, 3), 4.0f / (4 * 8));
  EXPECT_FLOAT_EQ(maze.GetRateRewards(MazeBlockType::Shaman, 3), 2.0f / (4 * 8));
  EXPECT_FLOAT_EQ(maze.GetRateRewards(MazeBlockType::NormalMonsters, 3), 1.0f / (4 * 8));
}

TEST_F(MazeRewardsTest, TheGrandChestOfTheLastFloorHoldsGemsAndTheOthersSoulstones) {
  using CampaignUtils::GetIdleDust, CampaignUtils::GetIdleGold;
  const MazeFloorData& last = ModeMazeData::Get().floors.back();
  // The expectations below name floors by index, so the table must hold nine floors with the last
  // one Rewarded.
  ASSERT_EQ(last.floorIndex, 8);
  ASSERT_EQ(last.type, MazeFloorType::Rewarded);
  const std::vector<RewardData> grand{
      {ItemType::GOLD, GetIdleGold(6)}, {ItemType::DUST, GetIdleDust(10)}, {ItemType::GEMS, 300}};
  const std::vector<RewardData> other{
      {ItemType::GOLD, GetIdleGold(3)}, {ItemType::DUST, GetIdleDust(6)}, {ItemType::HERO_SOULSTONE_ELITE, 5}};
  // Compares type and quantity only, and the order of the entries matters.
  const auto same = [](const std::vector<RewardData>& a, const std::vector<RewardData>& b) {
    return std::ranges::equal(
        a, b, [](const RewardData& x, const RewardData& y) { return x.type == y.type && x.quantity == y.quantity; });
  };
  EXPECT_TRUE(same(last.GetChestRewards(), grand));
  // Floors 2 and 5 hold the same chest; being deeper does not make it richer.
  EXPECT_TRUE(same(ModeMazeData::Get().floors[2].GetChestRewards(), other));
  EXPECT_TRUE(same(ModeMazeData::Get().floors[5].GetChestRewards(), other));
}

TEST_F(MazeRewardsTest, ALostBagHoldsOneOfItsSevenRewards) {
  // Lowest and highest quantity for each reward, both inclusive. Equal bounds mean a fixed amount.
  const std::map<ItemType, std::pair<int, int>> kRanges{{ItemType::GOLD, {80000, 120000}},
                                                        {ItemType::DUST, {40, 60}},
                                                        {ItemType::GEMS, {100, 100}},
                                                        {ItemType::ARENA_TICKET, {1, 1}},
                                                        {ItemType::HERO_SOULSTONE_RARE, {20, 20}},
                                                        {ItemType::HERO_SOULSTONE_ELITE, {3, 3}},
                                                        {ItemType::GEAR_MATERIAL_RARE, {15, 15}}};
  std::set<ItemType> seen;
  for (int bag = 0; bag < 400; ++bag) {
    const RewardData reward = MazeFloorData::GetBagRewards();
    const auto range = kRanges.find(reward.type);
    // Must stop the test here, because the next lines read through the iterator.
    ASSERT_NE(range, kRanges.end()) << ToInt(reward.type);
    EXPECT_GE(reward.quantity, range->second.first);
    EXPECT_LE(reward.quantity, range->second.second);
    seen.insert(reward.type);
  }
  // Every bag fell into the table, so equal sizes mean that each of the seven rewards came up at
  // least once in 400 draws.
  EXPECT_EQ(seen.size(), kRanges.size());
}

TEST_F(MazeRewardsTest, TheGoblinComesByTheLevelOfTheBestHero) {
  const struct {
    int level;
    int goblin;
  } kCases[] = {{80, 0}, {81, 1}, {120, 1}, {121, 2}, {161, 3}};
  // The pairs sit on the edges of the bands: up to 80 is goblin 0, 81 to 120 is goblin 1, 121
  // begins goblin 2, and 161 is already goblin 3.
  for (const auto& [level, goblin] : kCases) {
    SCOPED_TRACE(level);
    // Leaves the hero added next as the only one, so its level alone decides the goblin.
    SavePart<UserHeroData>().acquiredHeroes.clear();
    Hero(HeroID::Kenji, level, 1);
    MazeBlockData block{.type = MazeBlockType::Goblin};
    block.GenerateGoblinMerchant();
    ASSERT_EQ(block.goblinItems.size(), 4u);
    EXPECT_EQ(block.goblinItems[0].level, goblin);
    // The offer changes from normal to special items between the third and the fourth.
    EXPECT_TRUE(block.goblinItems[2].isNormal);
    EXPECT_FALSE(block.goblinItems[3].isNormal);
    EXPECT_GT(ModeMazeData::Get().goblins[goblin].poolSpecialItems.size(), 5u);
  }
}

TEST_F(MazeRewardsTest, TheTempleRevivesTheStrongestFallenOrHealsTheMostWounded) {
  SavePart<UserHeroData>().acquiredHeroes.clear();
  const auto strong = Hero(HeroID::Leonidas, 150, 0.4f);
  const auto weak = Hero(HeroID::Kenji, 10, 0.4f);
  const auto fallen = Hero(HeroID::Bella, 100, 0);
  // Bella is chosen although Leonidas has the higher level, because a fallen hero comes before any
  // wounded one.
  MazeTemple::ApplyBlessing(MazeTempleBlessing::Revive);
  EXPECT_EQ(fallen->GetHpRemaining(GameMode::Maze), 1);
  // Nobody is fallen any more. Leonidas and Kenji are equally wounded at 0.4, so the level breaks
  // the tie, and only one hero is healed.
  MazeTemple::ApplyBlessing(MazeTempleBlessing::Revive);
  EXPECT_EQ(strong->GetHpRemaining(GameMode::Maze), 1) << "With none fallen, the strongest of the most wounded.";
  EXPECT_FLOAT_EQ(weak->GetHpRemaining(GameMode::Maze), 0.4f);
}

TEST_F(MazeRewardsTest, TheTempleHealsAndRestoresEnergyToTheLivingOnly) {
  SavePart<UserHeroData>().acquiredHeroes.clear();
  const auto tired = Hero(HeroID::Kenji, 10, 0.9f, 0.9f);
  const auto fallen = Hero(HeroID::Bella, 10, 0, 0.2f);
  // The living hero's energy stops at 1, and the fallen one keeps its 0.2.
  MazeTemple::ApplyBlessing(MazeTempleBlessing::Energy);
  EXPECT_EQ(tired->GetEnergyRemaining(GameMode::Maze), 1);
  EXPECT_FLOAT_EQ(fallen->GetEnergyRemaining(GameMode::Maze), 0.2f);
  // The blessing is applied inside this check, and the health checks below depend on it. Half the
  // health on top of 0.9 would be 1.4, which is cut to 1.
  EXPECT_EQ(MazeTemple::ApplyBlessing(MazeTempleBlessing::Heal),
            "All alive heroes have been healed for " + GameUtils::ToStringRate(0.5f, ColorRate::Green) + " HP");
  EXPECT_EQ(tired->GetHpRemaining(GameMode::Maze), 1);
  // Healing does not revive; a fallen hero stays at 0.
  EXPECT_EQ(fallen->GetHpRemaining(GameMode::Maze), 0);
}

}  // namespace
}  // namespace qm
