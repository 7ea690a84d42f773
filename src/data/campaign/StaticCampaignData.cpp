/*
 * Loads campaign maps and their stages from resource files on first request and keeps them for
 * later lookups. A stage id leads to a map index, the map comes from the cache or its file, and
 * the map then reads and sorts its own stage rows. Map indexes count from 0, while the numbers in
 * the file names count from 1. A stage also turns its stored amounts into reward lists.
 */
#include "data/campaign/StaticCampaignData.h"

#include "data/Tables.h"
#include "data/campaign/CampaignUtils.h"
#include "foundation/DebugCustom.h"

namespace qm {
namespace {

constexpr std::string_view PATH_RESOURCE_MAP_DATA = "Scriptable Objects/Campaign/Maps/Map-{0}";
constexpr std::string_view PATH_RESOURCE_STAGE_DATA = "Scriptable Objects/Campaign/Stages/Map-{0}";

constexpr float kRaidShareOfIdle = 0.7f;

}  // namespace

std::vector<RewardData> CampaignStageData::GetCompleteRewards() const {
  const RewardData amounts[] = {{ItemType::GEMS, gems},
                                {ItemType::GOLD, gold},
                                {ItemType::EXP_HERO, expHero},
                                {ItemType::EXP_ACCOUNT, expAccount}};
  // Drops zero amounts, but the rows of `completeRewards` are appended afterwards without this
  // filter.
  std::vector<RewardData> rewards = Filtered(amounts, [](const RewardData& reward) { return reward.quantity > 0; });
  Append(rewards, completeRewards);
  return rewards;
}

std::vector<RewardData> CampaignStageData::GetRaidRewards(float rate) const {
  const auto share = [&](int income, float timesPerHour) {
    // At `rate` 1, 10 gold per minute gives 10 * 0.7 * 60 = 420. Dust is already stored per hour,
    // hence its factor of 1.
    return RoundToInt(static_cast<float>(income) * kRaidShareOfIdle * timesPerHour * rate);
  };
  return {{ItemType::EXP_ACCOUNT, share(expAccountPerMinute, 60)},
          {ItemType::GOLD, share(goldPerMinute, 60)},
          {ItemType::EXP_HERO, share(expHeroPerMinute, 60)},
          {ItemType::DUST, share(dustPerHour, 1)}};
}

Picture CampaignMapData::bgCanvas() const { return Picture::Find(Format("Maps/backdrop-{0}", mapIndex + 1)); }

const std::vector<CampaignStageData>& CampaignMapData::stages() const {
  if (!loadedStages) loadedStages = LoadStages();
  return *loadedStages;
}

std::vector<CampaignStageData> CampaignMapData::LoadStages() const {
  std::vector<CampaignStageData> rows;
  LoadRows(Format(PATH_RESOURCE_STAGE_DATA, mapIndex + 1), rows);
  SortBy(rows, &CampaignStageData::id);
  DebugCustom::Log("[LoadStages], mapIndex={0}, stages={1}", mapIndex, rows.size());
  return rows;
}

const CampaignMapData* StaticCampaignData::GetMapData(int mapIndex) const {
  if (const auto cached = maps.find(mapIndex); cached != maps.end()) return &cached->second;
  const std::string file = Format(PATH_RESOURCE_MAP_DATA, mapIndex + 1) + ".json";
  if (!Assets::Exists(file)) {
    // A miss is not cached, so the next request looks for the file again.
    DebugCustom::LogError("Not found={0}", mapIndex);
    return nullptr;
  }
  CampaignMapData map;
  LoadTable(file, map);
  // A `std::map` does not move its entries when others are added, so pointers handed out earlier
  // stay valid.
  return &(maps[mapIndex] = std::move(map));
}

const CampaignMapData* StaticCampaignData::GetMapDataByStageId(int stageId) const {
  return GetMapData(CampaignUtils::GetMapIndex(stageId));
}

const CampaignStageData* StaticCampaignData::GetStageData(int stageId) const {
  const CampaignMapData* map = GetMapDataByStageId(stageId);
  // A missing map yields null before any stage is looked up.
  return map ? FindRow(map->stages(), &CampaignStageData::id, stageId, "Not found stage data=") : nullptr;
}

REGISTER_TABLE(StaticCampaignData)

}  // namespace qm
