/*
 * Keeps the books of the shop: real-money purchases, package limits, store stock, subscriptions,
 * the piggy bank, investments and campaign bundles. Most methods here record or answer and leave
 * payment and delivery to their callers. Limits with a period live in containers that the daily
 * and weekly refresh empty, while deadlines are worked out from a stored start time. A method that
 * changes a stored value must set isDataChanged or reach one that does.
 */
#include "data/shop/UserPurchaseData.h"

#include <algorithm>
#include <utility>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/campaign/CampaignUtils.h"
#include "data/profile/PlayerProfile.h"
#include "data/shop/offers/BundleCampaignData.h"
#include "data/shop/offers/CampaignInvestmentData.h"
#include "data/shop/offers/PiggyBankLevelData.h"
#include "data/shop/stores/StoreData.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/time/TimeManager.h"

namespace qm {
namespace {

constexpr int kWelcomeDays = 7;
constexpr int kStoreHeroes = 4;
constexpr int kCampaignInvestmentVipPoints = 680;
constexpr SubscriptionPackID kMonthlyPacks[] = {SubscriptionPackID::Monthly, SubscriptionPackID::SupremeMonthly};

DateTime FirstLogin() { return Extensions::ToDateTime(PlayerProfile::GetFirstTimeLogin()); }

// Until the time has been fetched the answer is false, so offers with a deadline stay closed
// instead of trusting the device's clock.
bool IsKnownToBeBefore(DateTime end) { return MasterInfo::isFetchedTime() && TimeManager::GetTimeNow() < end; }

std::vector<HeroID> DrawStoreHeroes() {
  std::vector<HeroID> heroes = Mapped(StaticTable<StaticUnitData>().heroes.GetPoolHeroes(Tier::SSR), &HeroData::id);
  Random::Shuffle(heroes);
  // Cutting after the shuffle makes the choice random; sorting afterwards only fixes the order of
  // display by descending id. A pool of fewer than four heroes is used whole.
  heroes.resize(std::min(Count(heroes), kStoreHeroes));
  SortByDescending(heroes, ToInt<HeroID>);
  return heroes;
}

}  // namespace

REGISTER_SAVE_PART(UserPurchaseData, 80, "purchases", "key_user_purchases", "load_purchases_error", Localizable("Shop"))

void UserPurchaseData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  dailyPackagePurchased.clear();
  dailyBuyStamina = 0;
  dailyRefresh = 0;
  dailyVipPoint = 0;
  ClearStores(StorePeriod::Daily);
  // A finished pack is dropped here and not at its last claim, so it still counts as owned for the
  // rest of that day.
  CheckExpirySubs();
  todayClaimedSubs.clear();
  dailyRechargeClaimed.clear();
}

void UserPurchaseData::RefreshNewWeek() {
  BaseUserData::RefreshNewWeek();
  weeklyPackagePurchased.clear();
  ClearStores(StorePeriod::Weekly);
}

void UserPurchaseData::ProcessPurchase(float priceUsd) {
  // Counts real-money purchases; item store purchases go to totalPurchase. SetPaidUser below also
  // sets the flag that covers these two changes.
  ++totalPurchased;
  totalRevenue += priceUsd;
  SetPaidUser();
}

void UserPurchaseData::SetPaidUser() {
  isPaid = true;
  isDataChanged = true;
}

// The flag is combined with |= because a repeated index adds nothing, and a plain assignment would
// then erase an earlier unsaved change.
void UserPurchaseData::PurchaseCrystal(int index) { isDataChanged |= AddUnique(crystalPurchased, index); }

void UserPurchaseData::ObtainVipPoint(int value) {
  if (value < 1) return;
  // The sum is made in 64 bits and then limited to the range of int, so it stops at the largest
  // int instead of wrapping to a negative number.
  dailyVipPoint = SaturateToInt(std::int64_t{dailyVipPoint} + value);
  isDataChanged = true;
}

void UserPurchaseData::ClaimDailyRecharge(int points) { isDataChanged |= AddUnique(dailyRechargeClaimed, points); }

void UserPurchaseData::DailyBuyStamina() {
  ++dailyBuyStamina;
  isDataChanged = true;
}

// An id that the package table does not know counts as never bought.
int UserPurchaseData::GetPurchasedTimes(OfferPackageID id) const {
  const OfferPackageData* package = StaticTable<StaticOfferPackageData>().GetData(id);
  return package ? GetPurchasedTimes(*package) : 0;
}

int UserPurchaseData::GetPurchasedTimes(const OfferPackageData& package) const {
  // CountsOf picks the container for the package's period, and BuyPackage uses the same choice, so
  // reading and booking cannot drift apart.
  return (this->*CountsOf(package.time)).GetOr(package.id);
}

// Books the purchase without checking a limit or delivering anything. The event comes last, so
// listeners read the raised count.
void UserPurchaseData::BuyPackage(const OfferPackageData& package) {
  ++(this->*CountsOf(package.time))[package.id];
  isDataChanged = true;
  PostEvent(EventID::BuyOfferPackage, package.id);
}

// Counted from the start of the first login's day: a login on the 1st at 15:00 ends on the 8th at
// midnight, somewhat less than seven full days.
DateTime UserPurchaseData::GetTimeEndWelcome() { return FirstLogin().Date().AddDays(kWelcomeDays); }

bool UserPurchaseData::IsPackageWelcomeAvailable() const {
  // The comparison with defaultDate rules out a profile whose first login still holds that value.
  return GetPurchasedTimes(OfferPackageID::WELCOME) < 1 && FirstLogin() != StaticValue::defaultDate &&
         IsKnownToBeBefore(GetTimeEndWelcome());
}

void UserPurchaseData::SetStoreData(StoreType storeId, std::vector<StoreElementData> data) {
  storeData[storeId] = std::move(data);
  isDataChanged = true;
}

void UserPurchaseData::ClearStoreData(StoreType type) {
  DebugCustom::Log("ClearStoreData={0}", type);
  // Stops when no stock was stored, so an empty store does not cause a save.
  if (!storeData.erase(type)) return;
  // The drawn heroes leave with the stock they belong to; the next GetStoreHeroes then draws new
  // ones.
  if (type == StoreType::Maze) mazeStoreHeroes.clear();
  if (type == StoreType::Conquest) conquestStoreHeroes.clear();
  isDataChanged = true;
}

int UserPurchaseData::GetCostRefresh(StoreType type) const {
  constexpr int kMost = DEFAULT_GEM_COST_REFRESH_STORE_MONTH;
  if (type != StoreType::Standard) return kMost;
  int cost = DEFAULT_GEM_COST_REFRESH_STORE_DAILY;
  // The cost doubles after every second refresh: counts 0 and 1 pay the base price, 2 and 3 twice,
  // 4 and 5 four times. Stopping at the maximum also keeps a high count from overflowing the
  // number.
  for (int doublings = dailyRefresh / 2; doublings > 0 && cost < kMost; --doublings) cost *= 2;
  return std::min(cost, kMost);
}

void UserPurchaseData::RefreshStore(StoreType type) {
  if (type == StoreType::Standard) {
    ++dailyRefresh;
  } else {
    DebugCustom::LogError("Not implement = {0}", type);  // Only the standard store counts its paid refreshes.
  }
  isDataChanged = true;
}

// Draws on first use and then keeps the list until the store is cleared, so the heroes do not
// change between visits. Each type other than Maze is served from the Conquest list.
const std::vector<HeroID>& UserPurchaseData::GetStoreHeroes(StoreType type) {
  if (type == StoreType::Maze) {
    if (mazeStoreHeroes.empty()) GenerateMazeStoreHeroes();
    return mazeStoreHeroes;
  }
  if (conquestStoreHeroes.empty()) GenerateConquestStoreHeroes();
  return conquestStoreHeroes;
}

void UserPurchaseData::GenerateMazeStoreHeroes() {
  mazeStoreHeroes = DrawStoreHeroes();
  isDataChanged = true;
}

void UserPurchaseData::GenerateConquestStoreHeroes() {
  conquestStoreHeroes = DrawStoreHeroes();
  isDataChanged = true;
}

void UserPurchaseData::PurchaseStoreItem() {
  ++totalPurchase;
  isDataChanged = true;
}

void UserPurchaseData::BuySubscription(SubscriptionPackID packId) {
  // An entry marks the pack as owned, even at 0. Buying it again starts the count over.
  subProgressions[packId] = 0;
  isDataChanged = true;
  PostEvent(EventID::BuySubscription, ToInt(packId));
}

bool UserPurchaseData::IsSubscriptionReadyClaim(SubscriptionPackID packId) const {
  return subProgressions.contains(packId) && !Contains(todayClaimedSubs, packId);
}

// Adds a day at each call and pays nothing, so it has to follow a positive
// IsSubscriptionReadyClaim.
void UserPurchaseData::ClaimDailySubscription(SubscriptionPackID packId) {
  if (!subProgressions.contains(packId)) return;
  ++subProgressions[packId];
  AddUnique(todayClaimedSubs, packId);
  isDataChanged = true;
}

bool UserPurchaseData::IsMonthlySubscription() const {
  return AnyOf(kMonthlyPacks, [this](SubscriptionPackID pack) { return subProgressions.contains(pack); });
}

void UserPurchaseData::CheckExpirySubs() {
  for (SubscriptionPackID pack : kMonthlyPacks) {
    // Expiry goes by days claimed, not days passed, so a missed day does not use up the pack.
    // Other kinds of pack are not ended here.
    if (GetSubscriptionDayClaimed(pack) >= SubscriptionPackData::TOTAL_DAY_SUBSCRIPTION) {
      isDataChanged |= subProgressions.erase(pack);
    }
  }
}

const PiggyBankLevelData* UserPurchaseData::GetPiggyBankLevel() const {
  // An index past the last level gives null, which the other piggy bank methods read as nothing
  // left to fill.
  return ItemAt(GameConfig::Instance().piggyBankLevels, piggyBankIndex);
}

// Runs from the exact moment of the first login, unlike the welcome package, which starts from
// midnight.
DateTime UserPurchaseData::GetTimeEndPiggyBank() { return FirstLogin().AddDays(PiggyBankLevelData::TIME_OUT_DAYS); }

void UserPurchaseData::StorePiggyBank(float points) {
  // A full bank takes no more until it is smashed, but the deposit that fills it is kept whole:
  // with a target of 100, 90 points plus 30 make 120.
  if (points <= 0 || !GetPiggyBankLevel() || IsPiggyBankReadyToSmash()) return;
  piggyBankPoint += points;
  StampPiggyBankIfFull();
  isDataChanged = true;
}

bool UserPurchaseData::IsPiggyBankAvailable() const {
  return GetPiggyBankLevel() && IsKnownToBeBefore(GetTimeEndPiggyBank());
}

bool UserPurchaseData::IsPiggyBankReadyToSmash() const {
  const PiggyBankLevelData* tier = GetPiggyBankLevel();
  return tier && piggyBankPoint >= static_cast<float>(tier->targetPoint);
}

void UserPurchaseData::SmashPiggyBank() {
  // The points are kept, so targets are compared with a running total. If the next target is 300,
  // a bank of 120 needs 180 more.
  ++piggyBankIndex;
  // The points kept may already reach the next target, in which case the new level is full at once
  // and needs its own time.
  StampPiggyBankIfFull();
  isDataChanged = true;
  PostEvent(EventID::SmashPiggyBank);
}

bool UserPurchaseData::IsCampaignInvestmentAvailable() const {
  // Used up means bought and each reward claimed; a buyer with rewards left still sees the offer.
  const bool isUsedUp = isPurchasedCampaignInvestment &&
                        Count(claimedMapRewards) >= Count(GameConfig::Instance().campaignInvestmentData->rewards);
  return !isUsedUp && CampaignUtils::GetCurrentStageId() >= CampaignUtils::STAGE_UNLOCK_PACKAGE_INVESTMENT_GEMS;
}

bool UserPurchaseData::IsCampaignInvestmentReadyClaim() const {
  const GameConfig& config = GameConfig::Instance();
  const int completedMaps = std::min(CampaignUtils::GetLastCompletedMap(), config.totalCampaignMaps);
  return isPurchasedCampaignInvestment && AnyOf(config.campaignInvestmentData->rewards, [&](const auto& reward) {
           // Map indexes count from 0, so a completed value of 3 opens the rewards of maps 0, 1
           // and 2.
           return reward.mapIndex < completedMaps && !Contains(claimedMapRewards, reward.mapIndex);
         });
}

void UserPurchaseData::PurchasePackageCampaignGem() {
  // Guards the VIP points, which a repeated call would otherwise give a second time.
  if (isPurchasedCampaignInvestment) return;
  PlayerProfile::ReceiveVipPoints(kCampaignInvestmentVipPoints);
  PurchaseCampaignInvestment();
}

void UserPurchaseData::PurchaseCampaignInvestment() {
  isPurchasedCampaignInvestment = true;
  isDataChanged = true;
}

void UserPurchaseData::ClaimPackageCampaignGem(int mapIndex) {
  isDataChanged |= AddUnique(claimedMapRewards, mapIndex);
}

void UserPurchaseData::ClaimLevelInvestmentRewards(int level) {
  // Only the highest claimed level is kept, so claiming 20 also closes the levels below it.
  if (level <= claimedLevel) return;
  claimedLevel = level;
  isDataChanged = true;
}

void UserPurchaseData::PurchaseLevelInvestment() {
  isPurchasedLevel = true;
  isDataChanged = true;
}

void UserPurchaseData::ActiveCampaignBundle(int mapIndex) {
  // The first start time stands, so entering the same map again does not extend the offer.
  if (activatedCampaignBundles.contains(mapIndex)) return;
  activatedCampaignBundles[mapIndex] = TimeManager::GetMilisecondsNow();
  isDataChanged = true;
}

DateTime UserPurchaseData::GetTimeEndBundle(const BundleCampaignData& bundle) const {
  return Extensions::ToDateTime(activatedCampaignBundles.GetOr(bundle.mapIndex)).AddHours(bundle.timeOutByHours);
}

std::vector<const BundleCampaignData*> UserPurchaseData::GetOpenCampaignBundles() const {
  std::vector<const BundleCampaignData*> open;
  for (const auto& [mapIndex, start] : activatedCampaignBundles) {
    const BundleCampaignData* bundle = StaticTable<StaticBundleCampaignData>().GetData(mapIndex);
    // Skips bundles that are gone from the table, bought or out of time. The table check comes
    // first because the deadline is read from the row.
    if (bundle && !IsPurchasedCampaignBundle(mapIndex) && TimeManager::GetTimeNow() < GetTimeEndBundle(*bundle)) {
      open.push_back(bundle);
    }
  }
  return open;
}

bool UserPurchaseData::IsPurchasedCampaignBundle(int mapIndex) const {
  // Map indexes are stored as text, so this and PurchaseCampaignBundle must convert them in the
  // same way.
  return Contains(purchasedCampaignBundles, std::to_string(mapIndex));
}

void UserPurchaseData::PurchaseCampaignBundle(int mapIndex) {
  isDataChanged |= AddUnique(purchasedCampaignBundles, std::to_string(mapIndex));
}

UserPurchaseData::PackageCounts UserPurchaseData::* UserPurchaseData::CountsOf(OfferPackageTime period) {
  switch (period) {
    case OfferPackageTime::Daily: return &UserPurchaseData::dailyPackagePurchased;
    case OfferPackageTime::Weekly: return &UserPurchaseData::weeklyPackagePurchased;
    // Other periods share the counts that neither the daily nor the weekly refresh clears, so
    // those limits last.
    default: return &UserPurchaseData::limitPackagePurchased;
  }
}

void UserPurchaseData::ClearStores(StorePeriod period) {
  for (const StoreData& store : GameConfig::Instance().stores) {
    // The configuration decides which stores belong to a period, so a new store needs no change
    // here.
    if (store.timeRefresh == period) ClearStoreData(store.type);
  }
}

// Must run after the points or the level change, as it judges the new state. Deposits stop once
// the bank is full, so a later one cannot move the recorded time.
void UserPurchaseData::StampPiggyBankIfFull() {
  if (!IsPiggyBankReadyToSmash()) return;
  timeFullPiggy = TimeManager::GetMilisecondsNow();
  DebugCustom::Log("PiggyBankFull={0}", timeFullPiggy);
}

}  // namespace qm
