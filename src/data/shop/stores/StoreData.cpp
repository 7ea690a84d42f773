/*
 * Stocks the item stores and sells from them. The save holds for each slot just an index into that
 * slot's pool and a sold mark; goods and price are worked out anew from the config at each look. A
 * first look at an empty store draws its stock, and buying compares the offer the player saw with
 * the current one before anything is paid.
 */
#include "data/shop/stores/StoreData.h"

#include "data/ConfigTables.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/items/ItemUtils.h"
#include "data/shop/UserPurchaseData.h"
#include "data/units/HeroData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"

namespace qm {

REGISTER_CONFIG_TABLE(stores, 60, "Scriptable Objects/Shop/Stores.json")

namespace {

constexpr float kSpecialFactionMarkup = 1.5f;

UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }

// The number of unlocked items bounds the drawn index, so a pool must list its items by rising
// `stageUnlock`. With unlock stages 1, 5 and 20 at stage 10, two are open and the third stays out
// of the draw.
int DrawItem(const StoreSlotData& slot) {
  const int stageId = CampaignUtils::GetCurrentStageId();
  const int unlocked = CountIf(slot.poolItems, [&](const auto& item) { return item->stageUnlock <= stageId; });
  return unlocked > 0 ? Random::Range(0, unlocked) : StoreElementData::kNothing;
}

// A hero reward that names no hero is a placeholder: the hero then depends on the slot and the
// store, and there may be none.
std::optional<RewardData> GoodsOf(const StoreItemData& item, int slotIndex, StoreType store) {
  const RewardData& goods = item.receiveData;
  const bool isStoreHero = goods.type == ItemType::HERO && (!goods.hero || goods.hero->id == HeroID::None);
  return isStoreHero ? item.GetHeroes(slotIndex, store) : item.GetRewards();
}

}  // namespace

int StoreData::GetUnlockStage() const {
  switch (type) {
    case StoreType::Arena: return CampaignUtils::GetStageUnlockMode(GameMode::Arena);
    case StoreType::Maze: return CampaignUtils::GetStageUnlockMode(GameMode::Maze);
    case StoreType::Conquest: return CampaignUtils::GetStageUnlockMode(GameMode::Conquest);
    default: return CampaignUtils::DEFAULT_CAMPAIGN_STAGE_ID;
  }
}

std::optional<StoreOffer> StoreData::GetOffer(int slotIndex) const {
  if (Purchases().GetStoreData(type).empty()) Refresh();
  return FindOffer(slotIndex);
}

// Never draws stock, unlike `GetOffer`. A missing entry or slot, or an index outside the pool,
// means there is no offer.
std::optional<StoreOffer> StoreData::FindOffer(int slotIndex) const {
  const std::vector<StoreElementData> stock = Purchases().GetStoreData(type);
  const StoreElementData* entry = ItemAt(stock, slotIndex);
  const StoreSlotData* slot = ItemAt(slots, slotIndex);
  if (!entry || !slot || !HasIndex(slot->poolItems, entry->indexReward)) return std::nullopt;

  const StoreItemData& item = *slot->poolItems[entry->indexReward];
  const std::optional<RewardData> goods = GoodsOf(item, slotIndex, type);
  if (!goods) return std::nullopt;
  const float markup = goods->hero && IsSpecialFaction(FactionOf(goods->hero->id)) ? kSpecialFactionMarkup : 1;
  // Rounded once, at the end: a price of 100 with a sale of 0.2 and the markup of 1.5 costs 120.
  const int price = RoundToInt(markup * (1 - slot->sale) * static_cast<float>(item.GetPrice()));
  return StoreOffer{*goods, item.priceType, price, entry->soldOut};
}

// Replaces the whole stock, one entry for each configured slot, so entries and slots share their
// index.
void StoreData::Refresh() const {
  DebugCustom::Log("Refresh-Store={0}", type);
  Purchases().SetStoreData(type, Mapped(slots, [this](const StoreSlotData& slot) {
                             return StoreElementData{.storeId = type, .indexReward = DrawItem(slot)};
                           }));
}

// Rewards are compared by content through their JSON. The sold mark is left out, so that `Buy` can
// report it separately.
bool StoreData::StillOffers(int slotIndex, const StoreOffer& shown) const {
  const std::optional<StoreOffer> offer = FindOffer(slotIndex);
  return offer && ToJson(offer->reward) == ToJson(shown.reward) && offer->priceType == shown.priceType &&
         offer->price == shown.price;
}

// The checks come first, and a refusal changes nothing. If the stock was cleared while the offer
// was on screen, no offer is found and the answer is `Renewed`.
StoreBuyResult StoreData::Buy(int slotIndex, const StoreOffer& shown) const {
  if (!StillOffers(slotIndex, shown)) return StoreBuyResult::Renewed;
  const StoreOffer offer = *FindOffer(slotIndex);
  if (offer.soldOut) return StoreBuyResult::SoldOut;
  if (ItemUtils::GetQuantityHave(offer.priceType) < offer.price) return StoreBuyResult::CannotPay;
  // This is a copy, so the sold mark counts only once it is written back. It is saved before
  // payment and goods, so whatever those calls set off already finds the slot sold.
  std::vector<StoreElementData> stock = Purchases().GetStoreData(type);
  stock[slotIndex].soldOut = true;
  Purchases().SetStoreData(type, stock);
  Purchases().PurchaseStoreItem();

  const std::string source = Format("buy_store_item_{0}", ToInt(type));
  const std::string sourceId = std::to_string(slotIndex + 1);
  ItemUtils::Consume(offer.priceType, offer.price, source, sourceId);
  ItemUtils::Receive(offer.reward, true, true, source, sourceId);
  PostEvent(EventID::BuyStoreItem, stock[slotIndex]);
  return StoreBuyResult::Bought;
}

// The cost is read before the refresh is counted, because the count can raise the price of the
// next one. Too few gems leave stock and count untouched.
bool StoreData::RefreshForGems() const {
  const int cost = Purchases().GetCostRefresh(type);
  if (ItemUtils::GetQuantityHave(ItemType::GEMS) < cost) return false;
  ItemUtils::Consume(ItemType::GEMS, cost, Format("refresh_store_{0}", type));
  Purchases().RefreshStore(type);
  Refresh();
  return true;
}

}  // namespace qm
