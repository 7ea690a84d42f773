/*
 * Checks the game's data tables against rules that the rest of the game leans on: rewards have an
 * amount and a title, descriptions have no gaps, lists by difficulty have the right length,
 * campaign maps name their bosses and enemies, and ladders and pools are in order. The reward test
 * walks the raw JSON files, while the others read the loaded tables through StaticTable,
 * GameConfig and the modes' own Get. The tests only read, so their order does not matter.
 */
#include <algorithm>

#include "data/achievements/AchievementData.h"
#include "data/bounty/StaticBountyData.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/challenges/ChallengeDifficultyData.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/faction_boss/ModeFactionBossData.h"
#include "data/challenges/raids/RaidModeData.h"
#include "data/events/login/LoginCalendars.h"
#include "data/items/ItemData.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/profile/UserProfileData.h"
#include "data/quests/StaticQuestData.h"
#include "data/shop/stores/StoreData.h"
#include "data/units/StaticUnitData.h"
#include "data/vip/VipData.h"
#include "engine/core/Assets.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using FeatureTablesTest = FeatureTest;

/// Finds the rewards by their shape, so that a new table is checked without being listed here.
void CollectRewards(const Json& json, std::vector<RewardData>& rewards) {
  if (json.IsArray()) {
    for (const Json& item : json.AsArray()) CollectRewards(item, rewards);
  } else if (json.Find("quantity") && json["type"].IsString() && ParseEnum<ItemType>(json["type"].AsString())) {
    // An object with a quantity and a type text that parses as an ItemType is read as one reward,
    // and its own members are not searched further. Whatever else is an object is searched member
    // by member, and plain numbers and texts add nothing.
    ReadField(rewards.emplace_back(), json, FieldReader(FieldReader::Mode::Table, "reward"));
  } else if (json.IsObject()) {
    for (const Json::Member& member : json.AsObject()) CollectRewards(member.value, rewards);
  }
}

TEST_F(FeatureTablesTest, EveryRewardOfEveryTableCanBeGranted) {
  // The legion war's two stand-ins are replaced by the heroes of the run, and `None` by a store's or the starter.
  constexpr HeroID kStandIns[] = {HeroID::None, HeroID::Aurora, HeroID::Nephara};
  for (const std::string& file : Assets::List("Scriptable Objects", ".json")) {
    std::vector<RewardData> rewards;
    CollectRewards(ReadJsonAsset(file), rewards);
    for (const RewardData& reward : rewards) {
      SCOPED_TRACE(file + " " + ToString(reward.type));
      // Rewards without a hero have a null here and go on to the checks below.
      if (reward.hero && Contains(kStandIns, reward.hero->id)) continue;
      EXPECT_GT(reward.quantity, 0);
      EXPECT_NE(reward.GetTitle(), "");
    }
  }
}

TEST_F(FeatureTablesTest, EveryDescriptionIsFilledIn) {
  std::vector<std::string> texts = Mapped(StaticTable<StaticDailyQuestData>().quests, &QuestData::GetDescription);
  for (const auto& block : ModeMazeData::Get().blocks) texts.push_back(block->GetDescription());
  // Relics are described at their highest level only, unlike achievements, which give one text for
  // each step.
  for (const auto& relic : StaticTable<StaticRelicData>().inventory)
    texts.push_back(relic->GetDescription(relic->GetMaxLevel()));
  for (const AchievementData& achievement : StaticTable<StaticAchievementData>()) {
    for (int step = 0; step < Count(achievement.steps); ++step) texts.push_back(achievement.GetDescription(step));
  }
  // An opening brace left in a text marks a placeholder that no value replaced: "Win {0} battles"
  // would fail, "Win 3 battles" passes.
  for (const std::string& text : texts) EXPECT_TRUE(!text.empty() && text.find('{') == std::string::npos) << text;
}

TEST_F(FeatureTablesTest, ListsByDifficultyAreComplete) {
  const size_t difficulties = GameConfig::Instance().challengeDifficulties.size();
  const StaticGameModeData& modes = StaticTable<StaticGameModeData>();
  for (GameMode raid : {GameMode::Gold, GameMode::Gems, GameMode::HeroExp}) {
    EXPECT_EQ(modes.GetModeData<RaidModeData>(raid)->rewardValues.size(), difficulties);
  }
  EXPECT_EQ(modes.GetModeData<ModeGemsData>(GameMode::Gems)->enemyDamage.size(), difficulties);
  EXPECT_EQ(modes.GetModeData<ModeGearData>(GameMode::Gears)->gearDropData.size(), difficulties);
  EXPECT_EQ(modes.GetModeData<ModeFactionBossData>(GameMode::FactionBoss)->fragments.size(), difficulties);
}

TEST_F(FeatureTablesTest, EveryCampaignMapGivesTheGearRaidABossAndItsMinions) {
  const StaticCampaignData& campaign = StaticTable<StaticCampaignData>();
  // The maps are counted up from 0 until GetMapData gives null, so no number of maps is written
  // here and a new map at the end is checked too.
  for (int mapIndex = 0; const CampaignMapData* map = campaign.GetMapData(mapIndex); ++mapIndex) {
    EXPECT_FALSE(map->bossIDs.empty()) << mapIndex;
    EXPECT_FALSE(map->enemyIDs.empty()) << mapIndex;
  }
}

TEST_F(FeatureTablesTest, LaddersAndPoolsKeepTheOrderThatTheRulesAssume) {
  // A rank's lowest elo must already belong to that rank's tier, so the lower bound is inclusive.
  for (const ArenaRankData& rank : ModeArenaData::Get().ranks)
    EXPECT_EQ(ModeArenaData::Get().GetTier(rank.minElo), rank.tier);
  for (const VipData& level : StaticTable<StaticVipData>()) EXPECT_FALSE(level.rewards.empty());
  for (const BountyLevelData& level : StaticTable<StaticBountyData>().levels) {
    // The rates are shares of one whole, with room for rounding: 0.5, 0.3 and 0.2 pass, while 0.5,
    // 0.3 and 0.1 add up to 0.9 and fail.
    EXPECT_NEAR(SumOf(level.rateQuestByRarity, std::identity()), 1, 0.001);
  }
  for (const StoreData& store : GameConfig::Instance().stores) {
    // Equal neighbours are allowed: unlock stages 1, 1, 5 pass and 1, 5, 3 fail.
    for (const StoreSlotData& slot : store.slots)
      EXPECT_TRUE(std::ranges::is_sorted(slot.poolItems, {}, &StoreItemData::stageUnlock));
  }
  EXPECT_EQ(Count(StaticTable<std::vector<Login30DayData>>()), UserProfileData::kLoginCycleDays);
}

}  // namespace
}  // namespace qm
