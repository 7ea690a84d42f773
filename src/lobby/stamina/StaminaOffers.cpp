/*
 * Grants stamina for packs, ads or gems and works out what is left of the daily limits. What was
 * used today is read from the save and the purchase record on each call, so nothing is cached
 * here. The number of purchases made today is also the index of the next price.
 */
#include "lobby/stamina/StaminaOffers.h"

#include "data/GameData.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/items/RewardData.h"
#include "data/profile/UserAdData.h"
#include "data/shop/PurchaseRecord.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/ItemType.h"

namespace qm {
namespace {

void GrantStamina(std::int64_t quantity, std::string_view source) {
  ItemUtils::Receive(RewardData(ItemType::STAMINA, quantity), true, true, source);
}

}  // namespace

// Three packs with a table value of 50 give 150 stamina. The caller passes at least one pack and
// no more than are owned.
void StaminaOffers::UsePacks(std::int64_t packs) {
  constexpr std::string_view kSource = "use_stamina_pack";
  GrantStamina(packs * StaticTable<StaticItemData>().GetData(ItemType::STAMINA_PACK)->value, kSource);
  ItemUtils::Consume(ItemType::STAMINA_PACK, packs, kSource);
}

int StaminaOffers::GetAdsLeft() {
  constexpr int kLimit = StaticValue::DAILY_LIMIT_WATCH_AD_STAMINA;
  // With a limit of 5, a count of 6 gives 0 and not -1.
  return std::clamp(kLimit - SavePart<UserAdData>().dailyAdStamina, 0, kLimit);
}

void StaminaOffers::RewardAd() {
  GrantStamina(STAMINA_WATCH_AD, "");
  SavePart<UserAdData>().WatchAdStamina();
}

int StaminaOffers::GetPurchasesLeft() {
  return std::max(Count(COST_GEM_SPEND_BUY_STAMINA) - PurchaseRecord::GetDailyBuyStamina(), 0);
}

std::optional<int> StaminaOffers::GetPriceGems() {
  // No purchases yet gives 100 and four give 300; a fifth runs past the table, and the null
  // pointer becomes an empty result.
  const int* price = ItemAt(COST_GEM_SPEND_BUY_STAMINA, PurchaseRecord::GetDailyBuyStamina());
  return price ? std::optional(*price) : std::nullopt;
}

bool StaminaOffers::BuyWithGems() {
  constexpr std::string_view kSource = "spend_gems_exchange_stamina";
  // Read before the purchase is recorded, because the record moves the price on to the next entry.
  const std::optional<int> price = GetPriceGems();
  if (!price || ItemUtils::GetQuantityHave(ItemType::GEMS) < *price) return false;
  GrantStamina(STAMINA_SPEND_GEMS, kSource);
  ItemUtils::Consume(ItemType::GEMS, *price, kSource);
  PurchaseRecord::DailyBuyStamina();
  return true;
}

}  // namespace qm
