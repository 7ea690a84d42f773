/*
 * Runs one slot of a store, from showing its offer to buying it. The slot keeps a copy of the
 * offer as shown and hands that copy back to the store at the tap and again at the purchase, so
 * the player does not pay for an offer that replaced it unseen. Loading must come before any tap,
 * as it sets the store and the index.
 */
#include "features/shop/stores/BaseElementStore.h"

#include <utility>

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/shop/stores/StoreData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Extensions.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(BaseElementStore)

void BaseElementStore::OnCreate() { btBuy->OnClick(this, &BaseElementStore::ClickBtBuy); }

void BaseElementStore::Load(const StoreData& data, int slotIndex) {
  LoadOffer(data, slotIndex, data.GetOffer(slotIndex));
}

void BaseElementStore::LoadOffer(const StoreData& data, int slotIndex, std::optional<StoreOffer> slotOffer) {
  // The address is kept for later taps, so the store data must outlive its use by this slot.
  store = &data;
  index = slotIndex;
  shown = std::move(slotOffer);
  // The parameter has been moved from, so the rest reads the member.
  const std::optional<StoreOffer>& offer = shown;
  if (!offer) return Hide();
  cellReward->Load(offer->reward);
  // A fraction: 0.25 is shown as 25%, and 0 hides the sale tag.
  const float sale = data.slots[index].sale;
  objSale->SetActive(sale > 0);
  txSale->SetText(Format("{0}%", sale * 100));
  if (const ItemData* currency = StaticTable<StaticItemData>().GetData(offer->priceType)) {
    icPrice->SetPicture(currency->icon);
  }
  txPrice->SetText(Extensions::ToStringNumberShort(offer->price));
  ReloadState(offer->soldOut);
  Show();
}

void BaseElementStore::ReloadState(bool soldOut) {
  btBuy->interactable = !soldOut;
  groupContent->SetActive(!soldOut);
  objSoldOut->SetActive(soldOut);
}

// Rejects what can be known before asking: nothing on sale, stock renewed, or too little currency.
// Nothing is spent until the player confirms.
void BaseElementStore::ClickBtBuy() {
  if (!shown || shown->soldOut) return;
  if (!store->StillOffers(index, *shown)) return onStockRenewed();
  if (ItemUtils::GetQuantityHave(shown->priceType) < shown->price) {
    return UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
  }
  UIManager::ShowNotice({.content = "Are you sure to buy this item?",
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, &BaseElementStore::Buy}});
}

void BaseElementStore::Buy() {
  if (!shown) return;
  // Stock and currency may have changed while the question was open, so the store's own result
  // decides here, not the checks made at the tap.
  switch (store->Buy(index, *shown)) {
    case StoreBuyResult::Bought: return;
    case StoreBuyResult::CannotPay: return UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
    case StoreBuyResult::SoldOut:
      AudioManager::PlaySfx(SoundType::Error);
      return UIManager::ShowToastMessage("Sold Out");
    case StoreBuyResult::Renewed: return onStockRenewed();
  }
}

}  // namespace qm
