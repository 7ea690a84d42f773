/*
 * Walks the campaign from stage numbering through winning, repair of bad progress and stage
 * rewards to the income earned while idle. A stage id is the map times 100 plus the stage, with 20
 * stages on each of 10 maps. The fixture's Win helper plays a stage as the tests need it: collect
 * the rewards, record the win, then move to the next map if one is open. The tests share no
 * progress object of their own but work on the campaign part of the save.
 */
#include "data/campaign/CampaignUtils.h"

#include <set>

#include "data/GameData.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemUtils.h"
#include "data/units/StaticUnitData.h"
#include "data/units/StaticUpgradeCostData.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using namespace CampaignUtils;
using enum ItemType;

class CampaignUtilsTest : public GameTest {
 protected:
  const CampaignStageData& Stage() const { return *StaticTable<StaticCampaignData>().GetStageData(progress.stageId); }

  void Win() {
    // Rewards must come first: Stage() reads progress.stageId, which WinStage can advance, so the
    // other order would pay for the following stage.
    ItemUtils::Receive(Stage().GetCompleteRewards(), false, false, "");
    progress.WinStage();
    // WinStage stays on a map's last stage, so without NextMap a loop of wins would stall at 120.
    // After the last map there is nowhere to go.
    if (progress.isPassedStage && !IsCompletedAllMaps()) progress.NextMap();
  }

  UserCampaignData& progress = SavePart<UserCampaignData>();
};

TEST_F(CampaignUtilsTest, NamesAndOrdersStages) {
  EXPECT_EQ(GetStageNameId(1215), "12-15");
  EXPECT_EQ(GetStageNameId(0), "");
  // Parsing checks the form and not whether the stage exists: "12-5" gives 1205 although the last
  // stage is 1020.
  EXPECT_EQ(Mapped(std::vector{"12-5", "", "a-1", "1-"}, [](auto name) { return GetStageId(name); }),
            (std::vector{1205, -1, -1, -1}));
  // Stage 120 ends its map and leads to 201, the last stage 1020 leads to itself, and 100, which
  // is no stage, gives 0.
  EXPECT_EQ(Mapped(std::vector{100, 119, 120, 1020}, GetNextStageId), (std::vector{0, 120, 201, 1020}));
  EXPECT_EQ(Mapped(std::vector{101, 102, 201}, GetPreviousStageId), (std::vector{0, 101, 120}));
}

TEST_F(CampaignUtilsTest, AWonMapWaitsForThePlayerToMoveOn) {
  progress.stageId = 120;
  EXPECT_EQ(GetLastCompletedMap(), 0);
  progress.WinStage();
  EXPECT_EQ(progress.stageId, 120);
  EXPECT_EQ(GetLastCompletedMap(), 1);
  progress.NextMap();
  EXPECT_EQ(std::pair(progress.stageId, progress.isPassedStage), std::pair(201, false));
}

TEST_F(CampaignUtilsTest, AStageThatDoesNotExistBecomesTheNearestOne) {
  // An id past the end of a map or of the campaign falls back to the last stage there and counts
  // as passed. One before a map's first stage moves up to it, unpassed.
  for (const auto& [stored, repaired, isPassed] :
       {std::tuple(125, 120, true), {5005, 1020, true}, {300, 301, false}, {-4, 101, false}}) {
    progress.stageId = stored;
    progress.ValidateStage();
    EXPECT_EQ(std::pair(progress.stageId, progress.isPassedStage), std::pair(repaired, isPassed)) << stored;
  }
}

TEST_F(CampaignUtilsTest, TheCampaignLeadsPastEveryEnemyToItsEnd) {
  std::set<EnemyID> met;
  int stages = 0;
  // The bound on stages ends the loop even if progress stops moving, and the count check below
  // then fails.
  for (int level = 0; !IsCompletedAllMaps() && stages <= 200; ++stages, Win()) {
    SCOPED_TRACE(progress.stageId);
    for (const CampaignWaveData& wave : Stage().enemyWaves) {
      // exchange returns the level of the wave before and stores the current one, so levels may
      // stay equal or rise but not drop, across stages too.
      EXPECT_GE(wave.level, std::exchange(level, wave.level));
      EXPECT_LT(wave.time, CAMPAIGN_BATTLE_TIME - 60);
      for (const CampaignEnemyGroup& group : wave.groups) met.insert(group.id);
    }
    if (Stage().idBoss != EnemyID::None) met.insert(Stage().idBoss);
  }
  EXPECT_EQ(stages, 200);
  EXPECT_EQ(Count(met), 25 + 18);
  for (EnemyID id : met) EXPECT_TRUE(StaticTable<StaticUnitData>().GetEnemyData(id)) << ToString(id);
}

TEST_F(CampaignUtilsTest, StageRewardsSupplyWhatTheTutorialsAssume) {
  const auto winUntil = [this](int stageId) {
    while (progress.stageId < stageId) Win();
  };
  winUntil(102);
  EXPECT_EQ(Count(HeroRoster::GetAcquiredHeroes()), 1) << "the one beside the starter";
  winUntil(103);
  EXPECT_GE(ItemUtils::GetQuantityHave(EXP_HERO), 5 * StaticTable<StaticUpgradeCostData>().GetExpToNextLevel(5));
  winUntil(201);
  EXPECT_GE(ItemUtils::GetQuantityHave(SCROLL_SUMMON_NORMAL), 1);
  // This stops with stage 220 reached but not won, so the soulstones can be pinned to the one win
  // that follows.
  winUntil(220);
  EXPECT_EQ(ItemUtils::GetQuantityHave(HERO_SOULSTONE_ELITE), 0);
  Win();
  EXPECT_EQ(ItemUtils::GetQuantityHave(HERO_SOULSTONE_ELITE), 60);
}

TEST_F(CampaignUtilsTest, IdleTimeCountsFromTheFirstLoginUpToTheCap) {
  SkipTime(TimeSpan::FromHours(1));
  progress.WinStage();
  EXPECT_NEAR(progress.GetAfkTimeInSeconds(), 3600, 1);
  SkipTime(TimeSpan::FromDays(2));
  // The cap is 12 hours, 12 * 3600 = 43,200 seconds.
  EXPECT_EQ(progress.GetAfkTimeInSeconds(), 43'200);
  progress.ResetAfkTime();
  // A last claim that lies in the future must give 0 and not a negative time.
  progress.lastTimeGetAfkRewards += 5000;
  EXPECT_EQ(progress.GetAfkTimeInSeconds(), 0);

  EXPECT_TRUE(GetIdleRewards(0).empty());
  // 10,000 minutes are cut to the same 12 hours, which is where the 720 minutes of gold below come
  // from.
  const std::vector<RewardData> rewards = GetIdleRewards(10'000);
  EXPECT_EQ(Mapped(rewards, &RewardData::type), (std::vector{EXP_ACCOUNT, EXP_HERO, GOLD, DUST}));
  EXPECT_EQ(rewards[2].quantity, 720 * Stage().goldPerMinute);
  EXPECT_EQ(GetIdleGold(0.5f), 4000) << "an idle item is never worth less";
}

TEST_F(CampaignUtilsTest, IdleTimeDropsGearUntilTheBagIsFull) {
  const auto dropsWithinAWeek = [](ItemType type) {
    std::vector<RewardData> week;
    // Drops are random, so 14 claims of 720 minutes, seven days in total, are pooled before
    // looking for a type.
    for (int claim = 0; claim < 14; ++claim) Append(week, GetIdleRewards(720));
    return Contains(Mapped(week, &RewardData::type), type);
  };
  progress.stageId = 601;
  for (ItemType type : {GEAR, GEAR_MATERIAL_RARE}) EXPECT_TRUE(dropsWithinAWeek(type));
  // 300 rings fill the bag, after which gear materials must stop dropping along with the gear.
  for (int count = 0; count < 300; ++count) SavePart<UserGearData>().ReceiveNewGear({GearID::COMMON_RING, 0});
  for (ItemType type : {GEAR, GEAR_MATERIAL_RARE}) EXPECT_FALSE(dropsWithinAWeek(type));
}

}  // namespace

}  // namespace qm
