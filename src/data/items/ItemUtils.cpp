/*
 * Books gains and costs, and resolves rewards that are not yet concrete. Receive first passes its
 * list through Identify, which turns hours into currency, makes the random draws and merges like
 * entries with Shorten; ReceiveItem then sends each result to the account, the roster, the gears
 * or the item bag. The draws happen once and before booking, so the popup and the returned list
 * are fed from the same result that was booked. Receive and Consume post AdjustItems after their
 * bookings.
 */
#include "data/items/ItemUtils.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemData.h"
#include "data/items/UserItemData.h"
#include "data/profile/PlayerProfile.h"
#include "data/profile/StaticAccountLevelData.h"
#include "data/shop/PurchaseRecord.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"
#include "engine/core/Saturating.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIManager.h"

namespace qm::ItemUtils {
namespace {

using enum ItemType;
using Rewards = std::vector<RewardData>;

// The level is held between 2 and the highest in the table, and only the gap to the current
// experience is paid: if the level needs 500 and the player has 320, the entry is 180. A level
// already reached gives an empty list.
Rewards ExpToReach(std::int64_t level) {
  const StaticAccountLevelData& levels = StaticTable<StaticAccountLevelData>();
  const int target = std::min(std::max(SaturateToInt(level), 2), levels.MaxLevel());
  const int lacking = levels.GetExpOfLevel(target) - PlayerProfile::GetExp();
  return lacking > 0 ? Rewards{{EXP_ACCOUNT, lacking}} : Rewards{};
}

// One draw covers the whole entry, so 30 random fragments all belong to the same hero. An entry
// that names its hero, has no detail or finds no hero comes back unchanged.
RewardData DrawFragments(const RewardData& item) {
  if (!item.heroFragment || item.heroFragment->id != HeroID::None) return item;
  const Tier tier = item.heroFragment->isElite ? Tier::SSR : Tier::SR;
  const HeroID drawn = StaticTable<StaticUnitData>().heroes.GetRandomHeroID(tier, item.heroFragment->faction);
  return drawn == HeroID::None ? item : RewardData::Fragments({drawn}, item.quantity);
}

RewardData DrawGear(const RewardDetailGear& detail) {
  GearID id = detail.data.id;
  if (id == GearID::NONE) id = StaticTable<StaticGearData>().GetRandomGear(detail.randomSlotType, detail.randomRarity);
  // Only id and level carry over from the detail. The options are rolled on the new gear, also
  // when its id was given.
  RewardData gear = RewardData::Gear(id, detail.data.level);
  gear.gear->data.RandomNewOpt();
  return gear;
}

Rewards DrawGears(const RewardData& item) {
  if (!item.gear) return {item};
  // A quantity of 3 becomes three entries of one gear each, so each piece gets its own draw and
  // options.
  Rewards gears;
  while (Count(gears) < item.quantity) gears.push_back(DrawGear(*item.gear));
  return gears;
}

bool CanMerge(const RewardData& a, const RewardData& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    // Each gear has its own options, which a summed quantity would lose.
    case GEAR: return false;
    case HERO: return a.hero && b.hero && a.hero->id == b.hero->id && a.hero->rarity == b.hero->rarity;
    case HERO_FRAGMENTS:
      // Two undrawn entries may still come out as different heroes, so a missing id does not count
      // as equal.
      return a.heroFragment && b.heroFragment && a.heroFragment->id != HeroID::None &&
             a.heroFragment->id == b.heroFragment->id;
    default: return true;
  }
}

/// Books one entry that `Identify` has resolved.
void ReceiveItem(const RewardData& item, std::string_view source, std::string_view sourceId,
                 std::string_view productId) {
  const int count = SaturateToInt(item.quantity);
  switch (item.type) {
    case EXP_ACCOUNT: return PlayerProfile::ReceiveExpAccount(count);
    case VIP_POINT: return PlayerProfile::ReceiveVipPoints(count);
    case HERO:
      for (int i = 0; item.hero && i < count; ++i) HeroRoster::ReceiveNewHero(item.hero->id, item.hero->rarity, source);
      return;
    case HERO_FRAGMENTS:
      if (item.heroFragment) HeroRoster::ReceiveFragments(item.heroFragment->id, count);
      return;
    case GEAR:
      if (item.gear) SavePart<UserGearData>().ReceiveNewGear(item.gear->data);
      return;
    default: return SavePart<UserItemData>().Receive(item.type, item.quantity, source, sourceId, productId);
  }
}

}  // namespace

std::int64_t GetQuantityHave(ItemType type) {
  // Experience and VIP points live in the profile, not in the item bag, so they are answered
  // before the item table is asked.
  if (type == EXP_ACCOUNT) return PlayerProfile::GetExp();
  if (type == VIP_POINT) return PlayerProfile::GetVipPoints();
  if (StaticTable<StaticItemData>().GetData(type)) return SavePart<UserItemData>().GetQuantityHave(type);
  DebugCustom::LogError("ItemDataNull={0}", type);
  return 0;
}

Rewards Receive(const Rewards& rewards, bool showPopup, bool playSfx, std::string_view source,
                std::string_view sourceId, std::string_view productId) {
  if (rewards.empty()) return {};
  const Rewards resolved = Identify(rewards);
  for (const RewardData& item : resolved) ReceiveItem(item, source, sourceId, productId);
  // Runs once after the loop, when all new gears are in, rather than once per gear.
  if (AnyOf(resolved, &RewardData::gear)) SavePart<UserGearData>().ValidateData();
  if (showPopup) UIManager::ShowRewards(resolved, playSfx, /*shorten=*/true);
  PostEvent(EventID::AdjustItems);
  return resolved;
}

Rewards Receive(const RewardData& reward, bool showPopup, bool playSfx, std::string_view source,
                std::string_view sourceId, std::string_view productId) {
  return Receive(Rewards{reward}, showPopup, playSfx, source, sourceId, productId);
}

void Receive(ItemType type, std::int64_t quantity, std::string_view source, std::string_view sourceId,
             std::string_view productId) {
  if (quantity <= 0) return;
  Receive(RewardData(type, quantity), /*showPopup=*/false, /*playSfx=*/false, source, sourceId, productId);
}

void Consume(ItemType type, std::int64_t quantity, std::string_view source, std::string_view sourceId) {
  if (quantity <= 0) return;
  SavePart<UserItemData>().Consume(type, quantity, source, sourceId);
  if (type == STAMINA) {
    DebugCustom::Log("CONSUME STAMINA = {0}", quantity);
    // Spent stamina also goes to the piggy bank, in the same amount.
    PurchaseRecord::StorePiggyBank(static_cast<float>(quantity));
  }
  PostEvent(EventID::AdjustItems);
}

Rewards Identify(const RewardData& item) {
  // The quantity means hours only for the three idle types; the other cases ignore this value.
  const auto hours = static_cast<float>(item.quantity);
  switch (item.type) {
    case EXP_ACCOUNT_TO_LEVEL: return ExpToReach(item.quantity);
    case GOLD_IDLE: return {{GOLD, CampaignUtils::GetIdleGold(hours)}};
    case EXP_HERO_IDLE: return {{EXP_HERO, CampaignUtils::GetIdleExpHero(hours)}};
    case DUST_IDLE: return {{DUST, CampaignUtils::GetIdleDust(hours)}};
    case HERO_FRAGMENTS: return {DrawFragments(item)};
    case GEAR: return DrawGears(item);
    default: return {item};
  }
}

Rewards Identify(const Rewards& items) {
  Rewards resolved;
  // Resolving comes before merging, so 2 idle hours of gold and a plain 100 gold end as one GOLD
  // entry.
  for (const RewardData& item : items) Append(resolved, Identify(item));
  return Shorten(resolved);
}

Rewards Shorten(const Rewards& items) {
  Rewards merged;
  // The first entry of a kind keeps its place: gold 100, gems 5, gold 50 becomes gold 150, gems 5.
  for (const RewardData& item : items) {
    if (RewardData* like = FindIf(merged, [&](const RewardData& other) { return CanMerge(item, other); })) {
      like->quantity = SaturatingAdd(like->quantity, item.quantity);
    } else {
      merged.push_back(item);
    }
  }
  return merged;
}

std::string DescribeCost(ItemType type, std::int64_t need) {
  const std::int64_t have = GetQuantityHave(type);
  // Holding exactly what is needed is enough and stays uncoloured.
  return Format(have < need ? "<color=red>{0}</color>/{1}" : "{0}/{1}", Extensions::ToStringNumberShort(have),
                Extensions::ToStringNumberShort(need));
}

ItemType GetPaidType(ItemType type) {
  return type == GOLD_IDLE ? GOLD : type == EXP_HERO_IDLE ? EXP_HERO : type == DUST_IDLE ? DUST : type;
}

}  // namespace qm::ItemUtils
