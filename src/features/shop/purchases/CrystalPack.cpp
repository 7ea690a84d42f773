/*
 * Registers a grant for each crystal pack and, once a pack is paid, gives its crystals and VIP
 * points.
 */
#include "features/shop/purchases/CrystalPack.h"

#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/shop/PurchaseRecord.h"
#include "data/vip/VipUtils.h"
#include "features/shop/purchases/InAppPurchaseController.h"
#include "foundation/EventDispatcher.h"

namespace qm {
namespace {

[[maybe_unused]] const bool kHasGoods = std::ranges::all_of(CRYSTAL_PACKS, [](const CrystalPack& pack) {
  return InAppPurchaseController::RegisterGoods(pack.product, [&pack] { pack.BuyDone(); });
});

}  // namespace

bool CrystalPack::IsFirstPurchase() const { return !PurchaseRecord::IsCrystalPurchased(index); }

std::vector<RewardData> CrystalPack::GetRewards() const {
  return {{ItemType::CRYSTAL, IsFirstPurchase() ? 2 * crystals : crystals},
          {ItemType::VIP_POINT, VipUtils::GetVipPointByPrice(price)}};
}

void CrystalPack::BuyDone() const {
  // The rewards must be worked out before the purchase is recorded, or the doubling would be lost:
  // the 300 pack pays 600 first, then 300. The event comes last, so listeners read the new state.
  ItemUtils::Receive(GetRewards(), true, true, "buy_crystal", std::to_string(crystals), product.productId);
  PurchaseRecord::PurchaseCrystal(index);
  PostEvent(EventID::BuyCrystalDone);
}

}  // namespace qm
