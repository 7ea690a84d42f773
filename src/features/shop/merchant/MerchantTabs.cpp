/*
 * Runs the merchant tabs made of banners, and the cards that sell gems. OnBind collects the
 * banners below the tab's node, and both OnCreate and CheckNotify initialize them; whichever comes
 * second repeats nothing, as a banner's Initialize works once. Each show goes through OnReload,
 * which updates the banners first and their dots after; MerchantFeatured also does so on two
 * events while shown.
 */
#include "features/shop/merchant/MerchantTabs.h"

#include "common/popups/LConfirmPurchase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/shop/merchant/BaseBannerFeatured.h"
#include "features/shop/purchases/CrystalPack.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(MerchantFeatured)
REGISTER(CardBuyGems)
REGISTER(MerchantGems)

void MerchantBannerTab::CheckBannerActive() {
  for (BaseBannerFeatured* banner : banners) banner->CheckActive();
}

bool MerchantBannerTab::CheckNotify() {
  bool hasNews = false;
  for (BaseBannerFeatured* banner : banners) {
    banner->Initialize();  // The lobby asks before the tab has ever been shown.
    // All banners are asked even after one has said yes, because each call may also set that
    // banner's own dot.
    hasNews |= banner->CheckNotify();
  }
  return hasNews;
}

void MerchantBannerTab::OnBind() { banners = GetNode().GetAllInChildren<BaseBannerFeatured>(); }

void MerchantBannerTab::OnCreate() {
  for (BaseBannerFeatured* banner : banners) banner->Initialize();
}

void MerchantBannerTab::OnReload() {
  CheckBannerActive();
  CheckNotify();
}

void MerchantFeatured::OnShow() {
  ListenWhileShown(EventID::BuyOfferPackage, this, [this] { OnReload(); });
  ListenWhileShown(EventID::SmashPiggyBank, this, [this] { OnReload(); });
  MerchantBannerTab::OnShow();
}

void CardBuyGems::Initialize(int index) {
  // The card's position picks the pack, so there must be no more cards than entries in
  // CRYSTAL_PACKS. The number taken serves as both the price and the amount of gems.
  gemReceive = CRYSTAL_PACKS.at(index).crystals;
  txGemReceive->SetText(std::to_string(gemReceive));
  txCrystalNeed->SetText(std::to_string(gemReceive));
  button->OnClick(this, [this] { OnClick(); });
}

void CardBuyGems::OnClick() const {
  UIManager::ConfirmPurchaseByCrystal({{ItemType::GEMS, gemReceive}}, gemReceive, "use_crystal_buy_gems",
                                      std::to_string(gemReceive));
}

void MerchantGems::OnCreate() {
  for (int index = 0; index < Count(cards); ++index) cards[index]->Initialize(index);
  // This override replaces the base version, which initializes the banners, so it has to be called
  // explicitly.
  MerchantBannerTab::OnCreate();
}

}  // namespace qm
