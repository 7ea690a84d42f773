/*
 * Fills the card of a package priced in crystals and runs its purchase. Initialize stores the
 * package, draws the fixed parts and ends in CheckPurchase, which redraws what depends on the
 * remaining count. A click asks for confirmation, and OnPurchased, its callback, records the
 * purchase and refreshes the card. The same refresh runs at each show, and on NewDay while the
 * card is shown.
 */
#include "features/shop/merchant/ElementOfferPackage.h"

#include <algorithm>

#include "common/cells/CellReward.h"
#include "common/popups/LConfirmPurchase.h"
#include "data/GameData.h"
#include "data/shop/PurchaseRecord.h"
#include "data/shop/offers/OfferPackageData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr int kRewardsInMainRow = 2;

// A value takes precedence over a sale: a value of 3 gives "300%" even when a sale is set, and a
// sale of 0.5 alone gives "50% Off" before translation. With neither, the result is empty and
// Initialize hides groupSale.
std::string SaleLabel(const OfferPackageData& package) {
  if (package.value > 0) return Format("{0}%", package.value * 100);
  return package.sale > 0 ? Localize("{0}% Off", package.sale * 100) : "";
}

}  // namespace

REGISTER(ElementOfferPackage)

void ElementOfferPackage::Initialize(const OfferPackageData& package) {
  packageData = &package;
  txName->SetText(package.GetName());
  txCrystal->SetText(std::to_string(package.GetPriceCrystal()));
  const std::string sale = SaleLabel(package);
  txSale->SetText(sale);
  groupSale->SetActive(!sale.empty());
  const std::vector<RewardData> rewards = package.GetRewards();
  CellReward::LoadAll(cellRewards, rewards);
  // Two rewards leave the top group hidden; a third one shows it.
  groupRewardTop->SetActive(Count(rewards) > kRewardsInMainRow);
  CheckPurchase();
}

void ElementOfferPackage::CheckPurchase() {
  // A show that comes before Initialize has no package to count, and OnShow calls this in either
  // case.
  if (!packageData) return;
  const int left = packageData->GetRemaining();
  txLimit->SetText(Localize("Limit") + Format(": {0}/{1}", left, packageData->limit));
  groupAvailable->SetActive(left > 0);
  Extensions::Active(*btBuy, left > 0);
}

void ElementOfferPackage::OnCreate() { btBuy->OnClick(this, &ElementOfferPackage::OnClick); }

void ElementOfferPackage::OnShow() {
  ListenWhileShown(EventID::NewDay, this, &ElementOfferPackage::CheckPurchase);
  CheckPurchase();
}

void ElementOfferPackage::OnClick() {
  UIManager::ConfirmPurchaseByCrystal(packageData->GetRewards(), packageData->GetPriceCrystal(),
                                      Format("package_{0}", ToString(packageData->id)), "",
                                      {this, &ElementOfferPackage::OnPurchased});
}

void ElementOfferPackage::OnPurchased() {
  // Recorded before the refresh, so that CheckPurchase reads the remaining count as it is after
  // this purchase.
  PurchaseRecord::BuyPackage(*packageData);
  CheckPurchase();
}

}  // namespace qm
