#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/items/RewardData.h"
#include "engine/render/Picture.h"
#include "foundation/enums/EnemyID.h"
#include "foundation/enums/SpawnArea.h"

namespace qm {

struct CampaignEnemyGroup {
  EnemyID id = EnemyID::None;
  int quantity = 0;
  int elites = 0;  ///< So many of the first to enter.
  FIELDS(id, quantity, elites)
};

struct CampaignWaveData {
  int time = 0;  ///< The second at which it enters, unless the field was cleared earlier.
  int level = 0;
  SpawnArea spawnArea = SpawnArea::Random;
  std::vector<CampaignEnemyGroup> groups;
  FIELDS(time, level, spawnArea, groups)
};

struct CampaignStageData {
  int id = 0;  ///< 100 * map number + stage number, both from 1.

  int gems = 0;
  int gold = 0;
  int expHero = 0;
  int expAccount = 0;
  std::vector<RewardData> completeRewards;

  // Idle income while this is the player's stage.
  int goldPerMinute = 0;
  int expHeroPerMinute = 0;
  int expAccountPerMinute = 0;
  int dustPerHour = 0;
  int manaShardPerHour = 0;

  std::vector<CampaignWaveData> enemyWaves;
  EnemyID idBoss = EnemyID::None;
  int levelBoss = 0;
  std::vector<EnemyID> minions;
  FIELDS(id, gems, gold, expHero, expAccount, completeRewards, goldPerMinute, expHeroPerMinute, expAccountPerMinute,
         dustPerHour, manaShardPerHour, enemyWaves, idBoss, levelBoss, minions)

  std::vector<RewardData> GetCompleteRewards() const;
  /// 70 % of an idle hour, times `rate`.
  std::vector<RewardData> GetRaidRewards(float rate) const;
};

struct GearDropData {
  Rarity rarity = Rarity::Common;
  float rateDropPerMinute = 0;
  FIELDS(rarity, rateDropPerMinute)
};

class CampaignMapData {
 public:
  static constexpr int STAMINA_REQUIRE_STAGE_NORMAL = 8;
  static constexpr int STAMINA_REQUIRE_STAGE_RANKING = 5;

  int mapIndex = 0;
  int numberStages = 0;
  std::vector<EnemyID> enemyIDs;
  std::vector<EnemyID> bossIDs;
  std::vector<GearDropData> gearDropData;

  // Read only by tools/content/campaign.py.
  int enemyLevelMax = 1;
  int waveMin = 8;
  int waveMax = 12;
  int enemyInWaveMax = 12;
  int expAccMax = 0;
  int goldMax = 0;
  int expHeroMax = 0;
  int dust = 0;
  FIELDS(mapIndex, numberStages, enemyIDs, bossIDs, gearDropData, enemyLevelMax, waveMin, waveMax, enemyInWaveMax,
         expAccMax, goldMax, expHeroMax, dust)

  /// The map as a picture for the menus: `Art/Maps/backdrop-N`, with N from 1.
  Picture bgCanvas() const;
  /// Ordered by id; loaded on first use.
  const std::vector<CampaignStageData>& stages() const;

 private:
  std::vector<CampaignStageData> LoadStages() const;

  mutable std::optional<std::vector<CampaignStageData>> loadedStages;
};

/// Loads each map when it is first asked for.
class StaticCampaignData {
 public:
  const CampaignMapData* GetMapData(int mapIndex) const;
  const CampaignMapData* GetMapDataByStageId(int stageId) const;
  const CampaignStageData* GetStageData(int stageId) const;

 private:
  mutable std::map<int, CampaignMapData> maps;
};

}  // namespace qm
