#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/challenges/BaseModeData.h"
#include "data/maze_conquest/maze/MazeFloorData.h"
#include "engine/render/Picture.h"

namespace qm {

class MazeBlockDetail : public Polymorphic {
 public:
  static constexpr int BLOCK_OPENED_TO_USE_ABILITY_WATCHER = 2;
  static constexpr int BLOCK_OPENED_TO_USE_ABILITY_SHAMAN = 3;
  static constexpr int BLOCK_OPENED_TO_USE_ABILITY_PRIEST = 3;

  MazeBlockType type = MazeBlockType::None;
  std::string Name;
  std::string description;
  Picture icon;
  float specialMonsterPower = 1;
  int maxCountOnFloor = 0;  ///< 0 is no limit.
  /// The first is a share of maximum hp or of attack. The second is the Ghoul's heal, the Temple's energy or the
  /// Boomerang's number of hits.
  std::vector<float> values;

  std::string GetName() const;
  std::string GetDescription() const;

  FIELDS(type, Name, description, icon, specialMonsterPower, maxCountOnFloor, values)
};

class MazeBlockDetail_Temple final : public MazeBlockDetail {
 public:
  /// The blessings: revival, healing and energy.
  std::array<std::string, 3> formatDesc;

  using MazeBlockDetail::GetDescription;
  std::string GetDescription(int index) const;

  FIELDS(formatDesc)
};

struct MazeGoblinData {
  int level = 0;
  int priceNormal = 0;
  float saleNormal = 0.1f;
  std::vector<RewardData> poolNormalItems;
  int priceSpecial = 0;
  float saleSpecial = 0.4f;
  std::vector<RewardData> poolSpecialItems;
  FIELDS(level, priceNormal, saleNormal, poolNormalItems, priceSpecial, saleSpecial, poolSpecialItems)
};

class ModeMazeData final : public BaseModeData {
 public:
  static constexpr double START_DATE = 1'670'198'400'000;  ///< 5 December 2022.
  static constexpr int DURATION_DAY = 2;
  static constexpr int kColumns = 5;
  static constexpr int TOTAL_BLOCKS = 30;
  static constexpr int ASSIST_HEROES = 3;
  static constexpr int ITEM_STORAGE_CAPACITY = 3;
  static constexpr int LEVEL_HERO_REQUIRE = 1;

  std::vector<std::shared_ptr<const MazeBlockDetail>> blocks;
  std::vector<MazeFloorData> floors;
  std::vector<MazeGoblinData> goblins;
  float goldRewardByMonsters = 15;
  float expRewardByMonsters = 15;
  int tokenRewardByMonsters = 520;

  static const ModeMazeData& Get();

  const MazeBlockDetail* GetBlockDetail(MazeBlockType type) const;
  /// The kind's value at that position; 0 where it has none.
  float GetBlockValue(MazeBlockType type, int position) const;
  const MazeFloorData* GetFloorData(int index) const;
  bool IsLastFloor(int index) const;
  /// The share of the run's reference rewards that beating such a monster on that floor pays. A run whose floors
  /// each hold eight units of monsters (normal 1, special 2, boss 4) pays the whole reference.
  float GetRateRewards(MazeBlockType blockType, int floorIndex) const;

  FIELDS(blocks, floors, goblins, goldRewardByMonsters, expRewardByMonsters, tokenRewardByMonsters)
};

}  // namespace qm
