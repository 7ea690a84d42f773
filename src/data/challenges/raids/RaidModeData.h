#pragma once

#include <string>
#include <vector>

#include "data/challenges/BaseModeData.h"
#include "data/items/RewardData.h"
#include "engine/render/Picture.h"

namespace qm {

class RaidModeData : public BaseModeData {
 public:
  /// The price of an entry once the day's free ones are used.
  static constexpr int STAMINA_RAID = 40;

  std::string modeName;
  Picture spMode;
  std::vector<int> rewardValues;  ///< By difficulty, in the raid's own currency.

  std::string GetModeName() const;
  /// Eighty minutes of the current stage's idle account experience.
  int GetExpAccountReward() const;
  /// 0 for a difficulty that does not exist.
  int GetRewardValue(int difficultyIndex) const;
  /// The hardest difficulty stands for any that does not exist.
  int GetEnemyLevel(int difficultyIndex) const;
  virtual std::vector<RewardData> GetDisplayRewards(int difficultyIndex) const = 0;

 protected:
  std::vector<RewardData> PreviewOf(ItemType currency, int difficultyIndex) const;

  FIELDS(modeName, spMode, rewardValues)
};

class ModeGoldData final : public RaidModeData {
 public:
  std::vector<RewardData> GetDisplayRewards(int difficultyIndex) const override;
};

class ModeHeroExpData final : public RaidModeData {
 public:
  std::vector<RewardData> GetDisplayRewards(int difficultyIndex) const override;
};

class ModeGemsData final : public RaidModeData {
 public:
  std::vector<int> enemyDamage;  ///< What a hit takes from the tower, by difficulty.

  std::vector<RewardData> GetDisplayRewards(int difficultyIndex) const override;

  FIELDS(enemyDamage)
};

struct RaidGearDropData {
  int totalGears = 0;
  std::vector<float> rateByRarity;  ///< Indexed as in `RarityAt`.
  FIELDS(totalGears, rateByRarity)

  static Rarity RarityAt(int index);
};

class ModeGearData final : public RaidModeData {
 public:
  std::vector<RaidGearDropData> gearDropData;  ///< By difficulty.

  std::vector<RewardData> GetDisplayRewards(int difficultyIndex) const override;

  FIELDS(gearDropData)
};

}  // namespace qm
