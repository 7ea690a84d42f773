/*
 * Turns the save's consumables, hero fragments and gears into sorted cells for the bag, and spends
 * what such cells hold. Listing only reads the save; spending goes through ItemUtils and
 * HeroRoster and then posts UseItemInBag, on which the bag's item tab rebuilds its cells. Callers
 * check the cost and the free hero slots first, since the spending functions here test neither.
 */
#include "lobby/bag/BagUtils.h"

#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/items/UserItemData.h"
#include "data/stats/BattleGearData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Math.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventID.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/Rarity.h"

namespace qm {
namespace {

const ItemData* FindItem(ItemType type) { return StaticTable<StaticItemData>().GetData(type); }

// The cell is flagged once a single use is affordable: with a cost of 10, a quantity of 10 is
// flagged and 9 is not. A cost of 0 never flags, whatever the quantity.
CellBagData MiscCell(const RewardData& held) {
  const int cost = BagUtils::GetCostOfUse(held.type);
  return {.rwData = held, .isNotify = cost > 0 && held.quantity >= cost};
}

std::vector<RewardData> GetHeldItems() {
  std::vector<RewardData> items;
  for (const auto& [type, quantity] : SavePart<UserItemData>().consumables) {
    if (const ItemData* item = FindItem(type); item && item->showInBag) items.emplace_back(type, quantity);
  }
  // Descending order puts the pairs with true, the soulstones, first. The type numbers are
  // compared as text, so 99 comes before 101 although it is smaller.
  SortByDescending(items, [](const RewardData& item) {
    const bool isSoulstone = item.type == ItemType::HERO_SOULSTONE_RARE || item.type == ItemType::HERO_SOULSTONE_ELITE;
    return std::pair(isSoulstone, std::to_string(ToInt(item.type)));
  });
  return items;
}

std::vector<RewardData> GetHeldFragments() {
  auto fragments = Mapped(HeroRoster::GetFragments(),
                          [](const auto& entry) { return RewardData::Fragments({entry.first}, entry.second); });
  SortBy(fragments, [](const RewardData& held) { return held.heroFragment->id; });
  return fragments;
}

void UseHeroFragment(HeroID id, std::int64_t heroes) {
  // The product is taken in 64 bits and clamped to int, so a huge count cannot wrap around to a
  // negative cost.
  HeroRoster::ConsumeFragments(id, SaturateToInt(heroes * StaticValue::HERO_FRAGMENT_EXCHANGE));
  if (const HeroData* hero = StaticTable<StaticUnitData>().GetHeroData(id)) {
    const Rarity rarity = hero->tier() == Tier::SSR ? Rarity::Elite : Rarity::Rare;
    ItemUtils::Receive(RewardData::Hero(id, rarity, heroes), true, true, "");
  }
}

/// False, with nothing spent, if the item grants nothing.
bool UseItem(const ItemData& item, std::int64_t uses) {
  // The rewards are asked for by units consumed, not by uses: 3 uses at 10 units each ask for the
  // rewards of 30.
  const std::int64_t consume = uses * item.useConsume;
  const std::vector<RewardData> rewards = item.GetUseRewards(consume);
  if (rewards.empty()) return false;
  ItemUtils::Receive(rewards, true, true, "use_item", ToString(item.type));
  ItemUtils::Consume(item.type, consume, "use_item", ToString(item.type));
  return true;
}

}  // namespace

std::vector<CellBagData> BagUtils::GetMiscCells(bool isInTutorial) {
  std::vector<RewardData> held = GetHeldItems();
  Append(held, GetHeldFragments());
  // Outside a tutorial this order by type replaces the one from GetHeldItems, so soulstones lose
  // their place at the front.
  if (!isInTutorial) SortBy(held, &RewardData::type);
  return Mapped(held, MiscCell);
}

std::vector<CellBagData> BagUtils::GetGearCells() {
  auto gears = SavePart<UserGearData>().acquiredGears;
  // The list is a copy, so sorting it leaves the save's own order alone. The negated fields put
  // high experience first, then high rarity; slot and source id then break ties in ascending
  // order.
  SortBy(gears, [](const auto& gear) {
    const GearData& kind = *gear->gearData();
    return std::tuple(-gear->exp, -ToInt(kind.rarity), kind.slot, gear->sourceId);
  });
  return Mapped(gears, [](const auto& gear) {
    RewardData reward(ItemType::GEAR, 1);
    reward.gear = RewardDetailGear{.data = BattleGearData(*gear)};
    return CellBagData{.rwData = reward, .uGearData = gear};
  });
}

int BagUtils::GetCostOfUse(ItemType type) {
  // Fragments have no item data, so their cost must be settled before the lookup, which would give
  // 0.
  if (type == ItemType::HERO_FRAGMENTS) return StaticValue::HERO_FRAGMENT_EXCHANGE;
  const ItemData* item = FindItem(type);
  return item ? item->useConsume : 0;
}

bool BagUtils::HasRoomToUse(ItemType type, std::int64_t uses) {
  // This relies on the hero cards being contiguous in ItemType: a new value placed between these
  // two counts as a hero card.
  const bool isHeroCard = type >= ItemType::CARD_RANDOM_SR_HUMAN && type <= ItemType::CARD_RANDOM_SSR_BEAST;
  if (!isHeroCard && type != ItemType::HERO_FRAGMENTS) return true;
  // With a capacity of 100 and 98 heroes owned, 2 uses fit and 3 do not.
  return uses <= HeroRoster::GetSlotCapacity() - Count(HeroRoster::GetOwnHeroes());
}

// Anything but fragments must have item data, because the lookup is dereferenced unchecked. The
// event is posted only if something was spent.
void BagUtils::Use(const RewardData& held, std::int64_t uses) {
  if (held.heroFragment) {
    UseHeroFragment(held.heroFragment->id, uses);
  } else if (!UseItem(*FindItem(held.type), uses)) {
    return;
  }
  PostEvent(EventID::UseItemInBag);
}

// Here `picks` must hold a count for each pool reward, in the pool's order. A card that is not a
// choice item makes the cast throw.
void BagUtils::UseChoiceCards(ItemType card, const std::vector<int>& picks) {
  std::vector<RewardData> rewards = dynamic_cast<const ItemChoiceData&>(*FindItem(card)).GetPoolRewards();
  // A reward of 5 picked twice becomes 10; one picked zero times becomes 0 and is filtered out
  // below.
  for (int index = 0; RewardData & reward : rewards) reward.quantity *= picks[index++];
  ItemUtils::Receive(Filtered(rewards, &RewardData::quantity), true, true, "card_choice_rewards");
  ItemUtils::Consume(card, SumOf(picks, std::identity()), "card_choice_rewards");
  PostEvent(EventID::UseItemInBag);
}

}  // namespace qm
