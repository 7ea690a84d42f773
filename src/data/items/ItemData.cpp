/*
 * Turns bag items into names, descriptions and the rewards that using them pays. A StaticItemData
 * row is found by its ItemType, and the virtual GetUseRewards of that row decides the payout:
 * heroes are drawn at once, while time machines go through ItemUtils::Identify to become an amount
 * of currency. The results are plain lists, and booking them is left to the caller.
 */
#include "data/items/ItemData.h"

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/items/ItemUtils.h"
#include "data/shop/SummonUtils.h"
#include "data/units/StaticUnitData.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(CardHeroRandomData)
REGISTER(ItemChoiceData)
REGISTER(TimeMachineData)

namespace {

using enum ItemType;

struct TimeMachineKind {
  ItemType small;
  ItemType large;
  ItemType income;
  std::string_view label;
};

// Each row ties a short and a long machine to the idle income both pay. A machine without a row
// gets an empty label and pays nothing.
constexpr TimeMachineKind kTimeMachines[] = {
    {TIME_MACHINE_GOLD_2, TIME_MACHINE_GOLD_8, GOLD_IDLE, Localizable("Gold")},
    {TIME_MACHINE_EXP_HERO_2, TIME_MACHINE_EXP_HERO_8, EXP_HERO_IDLE, Localizable("Hero Exp")},
    {TIME_MACHINE_DUST_2, TIME_MACHINE_DUST_8, DUST_IDLE, Localizable("Hero Dust")},
};

const TimeMachineKind* FindTimeMachine(ItemType type) {
  return FindIf(kTimeMachines, [&](const TimeMachineKind& kind) { return type == kind.small || type == kind.large; });
}

RewardData DrawHero(Tier tier, FactionType faction) {
  const HeroID id = StaticTable<StaticUnitData>().heroes.GetRandomHeroID(tier, faction);
  return RewardData::Hero(id, tier == Tier::SSR ? Rarity::Elite : Rarity::Rare);
}

}  // namespace

std::string ItemData::GetName() const { return Localize(itemName); }

std::string ItemData::GetDescription() const {
  return value >= 1 ? Localize(description, value) : Localize(description);
}

// Integer division drops an incomplete use: 25 units at 10 per use give 2. The check also keeps a
// useConsume of 0 from dividing by zero.
std::int64_t ItemData::CountUses(std::int64_t consume) const { return useConsume > 0 ? consume / useConsume : 0; }

std::vector<RewardData> ItemData::GetUseRewards(std::int64_t consume) const {
  std::vector<RewardData> rewards;
  if (type == STAMINA_PACK && useConsume > 0) rewards.emplace_back(STAMINA, consume * value);
  if (type == HERO_SOULSTONE_RARE || type == HERO_SOULSTONE_ELITE) {
    const bool isElite = type == HERO_SOULSTONE_ELITE;
    // The faction is asked for and the hero drawn anew on each pass, so one call can return
    // different heroes.
    while (Count(rewards) < CountUses(consume)) {
      rewards.push_back(DrawHero(isElite ? Tier::SSR : Tier::SR, SummonUtils::GetSummonFaction(isElite)));
    }
  }
  return rewards;
}

std::vector<RewardData> CardHeroRandomData::GetUseRewards(std::int64_t consume) const {
  std::vector<RewardData> heroes;
  while (Count(heroes) < CountUses(consume)) heroes.push_back(DrawHero(tier, faction));
  return heroes;
}

std::string TimeMachineData::label() const {
  const TimeMachineKind* kind = FindTimeMachine(type);
  return kind ? Localize(kind->label) : "";
}

std::string TimeMachineData::GetName() const {
  return Format("{0} ({1}) {2}", Localize(itemName), label(), Localize("{0} Hours", value));
}

std::string TimeMachineData::GetDescription() const { return Localize(description, value, label()); }

std::vector<RewardData> TimeMachineData::GetUseRewards(std::int64_t consume) const {
  const TimeMachineKind* kind = FindTimeMachine(type);
  if (!kind) return {};
  // Identify gives exactly one entry for an income type, which makes front() valid. The income of
  // `value` hours is worked out once and then multiplied: 3 units of a 2-hour machine pay three
  // times the 2-hour amount.
  std::vector<RewardData> rewards = ItemUtils::Identify(RewardData(kind->income, value));
  rewards.front().quantity *= consume;
  return rewards;
}

const ItemData* StaticItemData::GetData(ItemType type) const {
  const auto* row = FindRow(*this, &ItemData::type, type, "[StaticItemData] Not found=");
  return row ? row->get() : nullptr;
}

REGISTER_TABLE(StaticItemData, "Scriptable Objects/Items")

}  // namespace qm
