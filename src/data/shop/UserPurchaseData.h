#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/BaseUserData.h"
#include "data/shop/offers/OfferPackageData.h"
#include "data/shop/offers/SubscriptionPackData.h"
#include "data/shop/stores/StoreElementData.h"
#include "foundation/StaticValue.h"

namespace qm {

struct BundleCampaignData;
struct PiggyBankLevelData;

/// Everything bought or claimed in the shop. It keeps the books only: granting the goods is the caller's business.
/// Instants are epoch milliseconds.
class UserPurchaseData final : public BaseUserData {
 public:
  using PackageCounts = OrderedMap<OfferPackageID, int>;

  static constexpr int DEFAULT_GEM_COST_REFRESH_STORE_DAILY = 100;
  static constexpr int DEFAULT_GEM_COST_REFRESH_STORE_MONTH = 1000;

  bool isPaid = false;
  int totalPurchased = 0;  ///< Purchases for money.
  float totalRevenue = 0;  ///< US dollars.
  std::vector<int> crystalPurchased;
  PackageCounts limitPackagePurchased;
  PackageCounts dailyPackagePurchased;
  PackageCounts weeklyPackagePurchased;
  int dailyVipPoint = 0;
  std::vector<int> dailyRechargeClaimed;
  int dailyBuyStamina = 0;
  int totalPurchase = 0;  ///< Purchases in the item stores.
  int dailyRefresh = 0;
  OrderedMap<StoreType, std::vector<StoreElementData>> storeData;
  std::vector<HeroID> mazeStoreHeroes;
  std::vector<HeroID> conquestStoreHeroes;
  OrderedMap<SubscriptionPackID, int> subProgressions;  ///< The daily claims made of each running pack.
  std::vector<SubscriptionPackID> todayClaimedSubs;
  int piggyBankIndex = 0;
  float piggyBankPoint = 0;
  double timeFullPiggy = StaticValue::defaultDateMiliseconds;
  bool isPurchasedCampaignInvestment = false;
  std::vector<int> claimedMapRewards;
  OrderedMap<int, double> activatedCampaignBundles;   ///< By map index.
  std::vector<std::string> purchasedCampaignBundles;  ///< Map indices as text.
  int claimedLevel = 0;
  bool isPurchasedLevel = false;

  void RefreshNewDay() override;
  void RefreshNewWeek() override;

  void ProcessPurchase(float priceUsd);
  void SetPaidUser();
  void PurchaseCrystal(int index);
  /// Counts toward today's VIP points; every gain of the profile comes through here.
  void ObtainVipPoint(int value);
  void ClaimDailyRecharge(int points);
  void DailyBuyStamina();

  // Offer packages, counted within their period.
  int GetPurchasedTimes(OfferPackageID id) const;
  int GetPurchasedTimes(const OfferPackageData& package) const;
  void BuyPackage(const OfferPackageData& package);
  /// The midnight that begins the eighth calendar day.
  static DateTime GetTimeEndWelcome();
  bool IsPackageWelcomeAvailable() const;

  // Item stores.
  std::vector<StoreElementData> GetStoreData(StoreType type) const { return storeData.GetOr(type); }
  void SetStoreData(StoreType storeId, std::vector<StoreElementData> data);
  void ClearStoreData(StoreType type);
  /// In gems. The standard store's price doubles with every second refresh of the day.
  int GetCostRefresh(StoreType type) const;
  /// Counts a paid refresh.
  void RefreshStore(StoreType type);
  /// Drawn on first use, and kept as long as the period's stock.
  const std::vector<HeroID>& GetStoreHeroes(StoreType type);
  void GenerateMazeStoreHeroes();
  void GenerateConquestStoreHeroes();
  void PurchaseStoreItem();

  // Subscriptions.
  /// A running pack starts over.
  void BuySubscription(SubscriptionPackID packId);
  bool IsSubscriptionReadyClaim(SubscriptionPackID packId) const;
  void ClaimDailySubscription(SubscriptionPackID packId);
  int GetSubscriptionDayClaimed(SubscriptionPackID packId) const { return subProgressions.GetOr(packId); }
  bool IsMonthlySubscription() const;
  void CheckExpirySubs();

  // The piggy bank.
  /// Null once all tiers are used up.
  const PiggyBankLevelData* GetPiggyBankLevel() const;
  /// Exactly seven days after the first login.
  static DateTime GetTimeEndPiggyBank();
  /// A full tier takes nothing more.
  void StorePiggyBank(float points);
  bool IsPiggyBankAvailable() const;
  /// Says nothing about whether the offer is still on.
  bool IsPiggyBankReadyToSmash() const;
  bool IsPiggyBankRecommended() const { return IsPiggyBankAvailable() && IsPiggyBankReadyToSmash(); }
  /// Moves on to the next tier, whether this one was bought or has lapsed.
  void SmashPiggyBank();

  // The two investments.
  bool IsCampaignInvestmentAvailable() const;
  bool IsCampaignInvestmentReadyClaim() const;
  /// The investment as a gift: it also credits a fixed 680 VIP points, once.
  void PurchasePackageCampaignGem();
  /// Bought for money, the investment's VIP points come with the goods of the purchase.
  void PurchaseCampaignInvestment();
  void ClaimPackageCampaignGem(int mapIndex);
  void ClaimLevelInvestmentRewards(int level);
  void PurchaseLevelInvestment();

  // Campaign bundles.
  /// A bundle's time starts only once.
  void ActiveCampaignBundle(int mapIndex);
  DateTime GetTimeEndBundle(const BundleCampaignData& bundle) const;
  /// Started, not bought and not expired, in the order of their start.
  std::vector<const BundleCampaignData*> GetOpenCampaignBundles() const;
  bool IsAnyCampaignBundleActivating() const { return !GetOpenCampaignBundles().empty(); }
  bool IsPurchasedCampaignBundle(int mapIndex) const;
  void PurchaseCampaignBundle(int mapIndex);

 private:
  static PackageCounts UserPurchaseData::* CountsOf(OfferPackageTime period);
  void ClearStores(StorePeriod period);
  void StampPiggyBankIfFull();

  FIELDS(isPaid, totalPurchased, totalRevenue, crystalPurchased, limitPackagePurchased, dailyPackagePurchased,
         weeklyPackagePurchased, dailyVipPoint, dailyRechargeClaimed, dailyBuyStamina, totalPurchase, dailyRefresh,
         storeData, mazeStoreHeroes, conquestStoreHeroes, subProgressions, todayClaimedSubs, piggyBankIndex,
         piggyBankPoint, timeFullPiggy, isPurchasedCampaignInvestment, claimedMapRewards, activatedCampaignBundles,
         purchasedCampaignBundles, claimedLevel, isPurchasedLevel)
};

}  // namespace qm
