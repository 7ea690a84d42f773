#pragma once

#include <vector>

#include "data/shop/offers/OfferPackageData.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/StoreType.h"

namespace qm {
enum class SubscriptionPackID;
}

namespace qm::PurchaseRecord {

// What the rest of the game reads and books in the purchase record of this run, without the record's header, so that
// a change to the record rebuilds only the shop's own books. Each is the member of `UserPurchaseData` of its name.

/// Purchases in the item stores.
int GetTotalStorePurchases();
void ProcessPurchase(float priceUsd);

bool IsCrystalPurchased(int index);
void PurchaseCrystal(int index);

int GetPurchasedTimes(OfferPackageID id);
int GetPurchasedTimes(const OfferPackageData& package);
void BuyPackage(const OfferPackageData& package);

int GetDailyVipPoint();
void ClaimDailyRecharge(int points);

int GetDailyBuyStamina();
void DailyBuyStamina();

int GetCostRefresh(StoreType type);
const std::vector<HeroID>& GetStoreHeroes(StoreType type);

void StorePiggyBank(float points);
bool IsPiggyBankRecommended();
void ActiveCampaignBundle(int mapIndex);
bool IsAnyCampaignBundleActivating();
bool IsSubscriptionReadyClaim(SubscriptionPackID packId);

}  // namespace qm::PurchaseRecord
