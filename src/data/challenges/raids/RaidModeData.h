#pragma once

#include <cstdint>
#include <optional>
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
  /// What a won battle at that difficulty pays, account experience first.
  virtual std::vector<RewardData> GetWinRewards(int difficultyIndex) const = 0;
  /// The account experience and then `quantity` of `currency`.
  std::vector<RewardData> WinRewardsOf(ItemType currency, std::int64_t quantity) const;

 protected:
  std::vector<RewardData> PreviewOf(ItemType currency, int difficultyIndex) const;

  FIELDS(modeName, spMode, rewardValues)
};

class ModeGoldData final : public RaidModeData {
 public:
  std::vector<RewardData> GetDisplayRewards(int difficultyIndex) const override;
  /// The difficulty's gold; the raid itself pays what its hunt has collected.
  std::vector<RewardData> GetWinRewards(int difficultyIndex) const override;
};

class ModeHeroExpData final : public RaidModeData {
 public:
  std::vector<RewardData> GetDisplayRewards(int difficultyIndex) const override;
  std::vector<RewardData> GetWinRewards(int difficultyIndex) const override;
};

class ModeGemsData final : public RaidModeData {
 public:
  std::vector<int> enemyDamage;  ///< What a hit takes from the tower, by difficulty.

  std::vector<RewardData> GetDisplayRewards(int difficultyIndex) const override;
  std::vector<RewardData> GetWinRewards(int difficultyIndex) const override;
  /// An index outside the list takes its last entry.
  int GetEnemyDamage(int difficultyIndex) const;

  FIELDS(enemyDamage)
};

struct RaidGearDropData {
  int totalGears = 0;
  std::vector<float> rateByRarity;  ///< Indexed as in `RarityAt`.
  FIELDS(totalGears, rateByRarity)

  static Rarity RarityAt(int index);
  /// Walks the rarities from the rarest down, adding up their rates, and at each step draws afresh against the sum;
  /// the first step whose draw falls within it is taken. None when no step is taken.
  std::optional<Rarity> DrawRarity() const;
};

class ModeGearData final : public RaidModeData {
 public:
  std::vector<RaidGearDropData> gearDropData;  ///< By difficulty.

  std::vector<RewardData> GetDisplayRewards(int difficultyIndex) const override;
  /// Random gears drawn by rarity, and upgrade materials worth part of them. A difficulty outside the list takes the
  /// nearest drop table.
  std::vector<RewardData> GetWinRewards(int difficultyIndex) const override;
  /// Elite and rare materials, in that order, worth about `kMaterialShareOfGears` of gears of that upgrade value.
  static std::vector<RewardData> MaterialsFor(int upgradeTotal);

  static constexpr float kMaterialShareOfGears = 0.6f;

  FIELDS(gearDropData)
};

}  // namespace qm
