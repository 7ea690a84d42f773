#pragma once

#include <memory>
#include <vector>

namespace qm {

class StaticAccountLevelData;
class StaticAchievementData;
class StaticBountyData;
class StaticBundleCampaignData;
class StaticCampaignData;
class StaticCrystalStats;
class StaticGameModeData;
class StaticGearData;
class StaticItemData;
class StaticOfferPackageData;
class StaticQuestData;
class StaticRelicData;
class StaticUnitData;
class StaticUpgradeCostData;
class StaticVipData;
struct AdPackageData;
struct DailyRechargeData;
struct GuideQuestData;
struct Login30DayData;
struct Login7DayData;
struct QuestDetail;
struct SubscriptionPackData;

/// Every fixed table; null until `Load`. They are only declared here, so include the header of each table that you
/// use. Lookups answer with a pointer that stays valid for the whole run, or with null.
class StaticGameData {
 public:
  std::shared_ptr<const StaticCampaignData> campaign;
  std::shared_ptr<const StaticGameModeData> gameModes;
  std::shared_ptr<const StaticUnitData> units;
  std::shared_ptr<const StaticItemData> items;
  std::shared_ptr<const StaticGearData> gears;
  std::shared_ptr<const StaticAccountLevelData> accountLevels;
  std::shared_ptr<const StaticUpgradeCostData> upgradeCost;
  std::shared_ptr<const StaticCrystalStats> crystalStats;

  std::shared_ptr<const std::vector<QuestDetail>> questDetails;
  std::shared_ptr<const StaticQuestData> dailyQuests;
  std::shared_ptr<const StaticQuestData> weeklyQuests;
  std::shared_ptr<const std::vector<GuideQuestData>> guideQuests;
  std::shared_ptr<const StaticAchievementData> achievements;
  std::shared_ptr<const StaticBountyData> bounties;
  std::shared_ptr<const StaticVipData> vip;
  std::shared_ptr<const StaticRelicData> relics;

  std::shared_ptr<const StaticOfferPackageData> offerPackages;
  std::shared_ptr<const StaticBundleCampaignData> campaignBundles;
  std::shared_ptr<const std::vector<SubscriptionPackData>> subscriptions;
  std::shared_ptr<const std::vector<DailyRechargeData>> dailyRecharge;
  std::shared_ptr<const std::vector<AdPackageData>> adPackages;
  std::shared_ptr<const std::vector<Login30DayData>> login30Day;
  std::shared_ptr<const std::vector<Login7DayData>> login7Day;

  /// Loads the tables that are not loaded yet. A missing or broken one is an error that names its file.
  void Load();
};

}  // namespace qm
