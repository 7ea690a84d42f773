/*
 * Fills the grid of crystal packs and starts their purchases. Each card is tied to its pack once
 * at creation; prices and the first-purchase bonus are read again at each showing and after each
 * crystal purchase.
 */
#include "features/shop/purchases/ShopCrystal.h"

#include "data/GameConfig.h"
#include "data/vip/VipUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/shop/purchases/CrystalPack.h"
#include "features/shop/purchases/InAppPurchaseController.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(CardBuyCrystal)
REGISTER(ShopCrystal)

void CardBuyCrystal::Initialize(int index) {
  // Points into the constant table, so it stays valid. An index past the last pack throws.
  pack = &CRYSTAL_PACKS.at(index);
  const int vipPoints = VipUtils::GetVipPointByPrice(pack->price);
  txBonus->SetText(Localize("First Purchase") + "\n+100%");
  txVipPoint->SetText(Format("+{0}", vipPoints));
  objVip->SetActive(GameConfig::Instance().enableVip && vipPoints > 0);
  // No callback is passed, because the event sent by BuyDone already makes the grid reload.
  button->OnClick(this, [this] { InAppPurchaseController::Instance().BuyProductID(pack->product.productId); });
}

void CardBuyCrystal::SetPriceLabels() {
  // Asked again at each reload, as the store may have become ready since and then replaces the
  // fallback price.
  txPrice->SetText(InAppPurchaseController::Instance().GetPriceLabel(pack->product.productId, pack->price));
}

void CardBuyCrystal::CheckPurchased() {
  const bool isFirst = pack->IsFirstPurchase();
  objBonus->SetActive(isFirst);
  // A first purchase of 300 reads 300+300, matching the doubled reward.
  txCrystalReceive->SetText(Format(isFirst ? "{0}<color=#88E544>+{0}</color>" : "{0}", pack->crystals));
}

void ShopCrystal::OnCreate() {
  for (int index = 0; index < Count(cards); ++index) cards[index]->Initialize(index);
}

void ShopCrystal::OnShow() {
  ListenWhileShown(EventID::BuyCrystalDone, this, &ShopCrystal::Reload);
  Reload();
}

void ShopCrystal::Reload() {
  for (CardBuyCrystal* card : cards) {
    card->SetPriceLabels();
    card->CheckPurchased();
  }
}

}  // namespace qm
