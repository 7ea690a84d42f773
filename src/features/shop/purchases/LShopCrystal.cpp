/*
 * Shows the crystal balance in the crystal shop, with the title taken from the item table once at
 * creation.
 */
#include "features/shop/purchases/LShopCrystal.h"

#include "data/GameData.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"

namespace qm {

REGISTER(LShopCrystal)

void LShopCrystal::OnCreate() { txTitle->SetText(StaticTable<StaticItemData>().GetData(ItemType::CRYSTAL)->GetName()); }

void LShopCrystal::OnShow() {
  ListenWhileShown(EventID::BuyCrystalDone, this, &LShopCrystal::Reload);
  ListenWhileShown(EventID::ReceiveVipPoint, this, &LShopCrystal::Reload);
  // The listeners react to later changes, so the balance is also read once at each showing.
  Reload();
}

void LShopCrystal::Reload() {
  txCrystalHave->SetText(Extensions::ToStringN(ItemUtils::GetQuantityHave(ItemType::CRYSTAL)));
}

}  // namespace qm
