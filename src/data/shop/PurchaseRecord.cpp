/*
 * Passes each call on to the purchase save part and adds no rule of its own. Limits, duplicate
 * checks and the flag for saving are the business of UserPurchaseData, so a change in behaviour
 * belongs there.
 */
#include "data/shop/PurchaseRecord.h"

#include "data/shop/UserPurchaseData.h"
#include "engine/core/Lists.h"

namespace qm::PurchaseRecord {
namespace {

// Gives a reference, so the booking functions below change the save part itself and not a copy.
UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }

}  // namespace

// Counts item store purchases; the real-money purchases booked by ProcessPurchase go to a
// different counter, totalPurchased.
int GetTotalStorePurchases() { return Purchases().totalPurchase; }
void ProcessPurchase(float priceUsd) { Purchases().ProcessPurchase(priceUsd); }

bool IsCrystalPurchased(int index) { return Contains(Purchases().crystalPurchased, index); }
void PurchaseCrystal(int index) { Purchases().PurchaseCrystal(index); }

int GetPurchasedTimes(OfferPackageID id) { return Purchases().GetPurchasedTimes(id); }
int GetPurchasedTimes(const OfferPackageData& package) { return Purchases().GetPurchasedTimes(package); }
void BuyPackage(const OfferPackageData& package) { Purchases().BuyPackage(package); }

int GetDailyVipPoint() { return Purchases().dailyVipPoint; }
void ClaimDailyRecharge(int points) { Purchases().ClaimDailyRecharge(points); }

int GetDailyBuyStamina() { return Purchases().dailyBuyStamina; }
void DailyBuyStamina() { Purchases().DailyBuyStamina(); }

int GetCostRefresh(StoreType type) { return Purchases().GetCostRefresh(type); }
// Reading can change the save, because an empty list is drawn on the spot. The reference points
// into the record, whose list is emptied when that store is cleared.
const std::vector<HeroID>& GetStoreHeroes(StoreType type) { return Purchases().GetStoreHeroes(type); }

void StorePiggyBank(float points) { Purchases().StorePiggyBank(points); }
bool IsPiggyBankRecommended() { return Purchases().IsPiggyBankRecommended(); }
void ActiveCampaignBundle(int mapIndex) { Purchases().ActiveCampaignBundle(mapIndex); }
bool IsAnyCampaignBundleActivating() { return Purchases().IsAnyCampaignBundleActivating(); }
bool IsSubscriptionReadyClaim(SubscriptionPackID packId) { return Purchases().IsSubscriptionReadyClaim(packId); }

}  // namespace qm::PurchaseRecord
