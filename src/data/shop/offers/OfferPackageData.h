#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/RewardData.h"
#include "data/shop/InAppPrice.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

/// `Limited` packages are never renewed.
NAMED_ENUM(OfferPackageTime, Daily, Weekly, Limited);

NAMED_ENUM(OfferPackageID, NONE = 0, DAILY_1, DAILY_2, DAILY_3, DAILY_4, DAILY_5, DAILY_6, DAILY_7, DAILY_8, DAILY_9,
           DAILY_CUSTOM_1 = 50, WEEKLY_1 = 100, WEEKLY_2, WEEKLY_3, WEEKLY_4, WEEKLY_5, WEEKLY_6, WEEKLY_7, WEEKLY_8,
           WEEKLY_9, WEEKLY_CUSTOM_1 = 150, WEEKLY_CUSTOM_2, WEEKLY_CUSTOM_3, WELCOME = 200, LIMITED_1 = 205, LIMITED_2,
           LIMITED_3, LIMITED_CUSTOM_1 = 250, LIMITED_CUSTOM_2, LIMITED_CUSTOM_3, LIMITED_CUSTOM_4, LIMITED_CUSTOM_5);

/// A bundle that the merchant sells for crystals, `limit` times in each period.
class OfferPackageData : public Polymorphic {
 public:
  bool isLocked = false;  ///< Keeps the package out of the game.
  bool isHiddenMerchant = false;
  OfferPackageID id = OfferPackageID::NONE;
  OfferPackageTime time = OfferPackageTime::Daily;
  InAppPrice price = InAppPrice::NONE;
  std::string Name;
  int limit = 0;
  std::string tag;
  float sale = 0;   ///< Shown as a discount, unless there is a `value`.
  float value = 0;  ///< Shown as the worth of the goods, in multiples of the price.
  std::vector<RewardData> rewards;

  std::string GetName() const;
  std::string GetTag() const;
  int GetPriceCrystal() const;
  /// The purchases left to the player in this period.
  int GetRemaining() const;
  virtual std::vector<RewardData> GetRewards() const { return rewards; }

  FIELDS(isLocked, isHiddenMerchant, id, time, price, Name, limit, tag, sale, value, rewards)
};

/// The first week's offer, which is paid in money.
class PackageWelcomeData final : public OfferPackageData {
 public:
  HeroID heroData = {};

  /// The hero at Elite, the goods, and the VIP points of the price.
  std::vector<RewardData> GetRewards() const override;

  FIELDS(heroData)
};

NAMED_ENUM(CustomRewardType, Normal, HeroSSR);

/// A slot of a custom package, for which the player picks one reward.
struct CustomRewardData {
  CustomRewardType type = CustomRewardType::Normal;
  FactionType factionFilter = FactionType::None;
  std::vector<RewardData> poolRewards;
  FIELDS(type, factionFilter, poolRewards)

  std::vector<RewardData> GetPoolRewards() const;
};

class CustomPackageData final : public OfferPackageData {
 public:
  std::vector<RewardData> constantRewards;
  std::vector<CustomRewardData> customRewards;

  std::vector<RewardData> GetConstantRewards() const { return constantRewards; }
  /// Empty for a slot that does not exist.
  std::vector<RewardData> GetPoolCustomRewards(int index) const;

  FIELDS(constantRewards, customRewards)
};

class StaticOfferPackageData : public std::vector<std::shared_ptr<const OfferPackageData>> {
 public:
  const OfferPackageData* GetData(OfferPackageID id) const;
};

}  // namespace qm
