/*
 * Keeps the player's item quantities, running totals of what was earned and spent, and stamina
 * that recovers with time. Receive and Consume go through Adjust, which reads the current amount
 * and writes the new one with SetQuantity; they then add to the totals and report to analytics if
 * a source is given. Stamina lives in its own field beside a timestamp and is brought up to date
 * whenever GetQuantityHave reads it.
 */
#include "data/items/UserItemData.h"

#include <algorithm>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/items/ItemData.h"
#include "engine/core/Lists.h"
#include "engine/core/Saturating.h"
#include "engine/core/Strings.h"
#include "foundation/Extensions.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "foundation/time/TimeManager.h"

namespace qm {

REGISTER_SAVE_PART(UserItemData, 40, "items", "key_user_items", "load_items_error", Localizable("Items"))

namespace {

using enum ItemType;
using StaticValue::STAMINA_MAX;

void AddTo(std::int64_t& total, std::int64_t quantity) { total = SaturatingAdd(total, quantity); }

void Report(std::string_view event, ItemType type, std::string_view source, std::string_view sourceId,
            const AnalyticsParameters& amounts) {
  const bool isCurrency = type == CRYSTAL || type == GOLD || type == GEMS;
  AnalyticsParameters parameters{{"item_category", isCurrency ? "currency" : "consumables"},
                                 {"item_name", ToString(type)},
                                 {"item_id", ToInt(type)},
                                 {"source", source},
                                 {"source_id", sourceId}};
  Append(parameters, amounts);
  FirebaseAnalyticsHelper::LogEvent(event, parameters);
}

}  // namespace

// JSON keys are text, so the map is read with string keys and rebuilt by item number. A key that
// does not parse as an integer is skipped, and clear() makes the read replace the old contents.
void UserItemData::Quantities::ReadJson(const Json& json, const FieldReader& reader) {
  OrderedMap<std::string, std::int64_t> stored;
  ReadField(stored, json, reader);
  clear();
  for (const auto& [key, quantity] : stored) {
    if (const auto number = ParseInteger(key)) (*this)[static_cast<ItemType>(SaturateToInt(*number))] = quantity;
  }
}

void UserItemData::InitData() {
  const GameConfig& config = GameConfig::Instance();
  consumables[GOLD] = config.gold;
  consumables[GEMS] = config.gems;
  SetQuantity(DUST, config.dust);
  SetQuantity(EXP_HERO, config.expHero);
}

void UserItemData::ValidateData() {
  const auto isUnknown = [](const auto& entry) { return !StaticTable<StaticItemData>().GetData(entry.first); };
  // Types without a row in the item table are dropped, and the part is marked as changed only if
  // that removed something.
  if (consumables.EraseIf(isUnknown) > 0) isDataChanged = true;
  DropNegativeQuantities(consumables);
}

std::int64_t UserItemData::GetQuantityHave(ItemType type) {
  if (type != STAMINA) return consumables.GetOr(type);
  UpdateStamina();
  return stamina;
}

// Zero or less removes the entry of a normal item. Stamina is stored as given and may lie above
// STAMINA_MAX; UpdateStamina then leaves it alone.
void UserItemData::SetQuantity(ItemType type, std::int64_t quantity) {
  if (type == STAMINA) {
    // Time spent at full stamina does not count towards the next point.
    if (std::max(stamina, quantity) >= STAMINA_MAX) SaveTimeUpdateStamina();
    stamina = quantity;
  } else if (quantity > 0) {
    consumables[type] = quantity;
  } else {
    consumables.erase(type);
  }
  isDataChanged = true;
}

void UserItemData::Adjust(ItemType type, std::int64_t change) {
  // Reading first matters for stamina, because recovered points are added before the change: with
  // 5 stored and 2 recovered, spending 6 leaves 1.
  SetQuantity(type, SaturatingAdd(GetQuantityHave(type), change));
}

void UserItemData::Receive(ItemType type, std::int64_t quantity, std::string_view source, std::string_view sourceId,
                           std::string_view productId) {
  if (quantity < 1) return;
  Adjust(type, quantity);
  // Counted without a source too; an empty source only switches off the report below.
  AddTo(totalEarn[type], quantity);
  if (!source.empty()) {
    Report(
        "earn_resource", type, source, sourceId,
        {{"value", quantity}, {"remaining_value", GetQuantityHave(type)}, {"total_earned_value", GetTotalEarn(type)}});
  }
  // A purchase has its own event, sent with or without a source, and carries the product id in
  // place of the source id.
  if (!productId.empty()) Report("buy_resource", type, source, productId, {{"value", quantity}});
}

void UserItemData::Consume(ItemType type, std::int64_t quantity, std::string_view source, std::string_view sourceId) {
  if (quantity < 1) return;
  // The check above keeps the quantity positive, so negating it cannot overflow.
  Adjust(type, -quantity);
  AddTo(totalSpend[type], quantity);
  if (source.empty()) return;
  Report("spend_resource", type, source, sourceId,
         {{"value", quantity}, {"remaining_value", GetQuantityHave(type)}, {"total_spent_value", GetTotalSpend(type)}});
}

std::int64_t UserItemData::GetTotalEarn(ItemType type) const { return totalEarn.GetOr(type); }

std::int64_t UserItemData::GetTotalSpend(ItemType type) const { return totalSpend.GetOr(type); }

void UserItemData::AccumulateIdleRewards(ItemType type, std::int64_t quantity) {
  // Only the idle counters grow here; the quantities held stay as they are.
  if (type == GOLD) AddTo(idleGold, quantity);
  if (type == EXP_HERO) AddTo(idleExp, quantity);
  if (type == DUST) AddTo(idleDust, quantity);
  isDataChanged = true;
}

void UserItemData::UpdateStamina() {
  if (stamina >= STAMINA_MAX) return;
  const TimeSpan rested = TimeManager::GetTimeNow() - Extensions::ToDateTime(lastUpdatedTimeStamina);
  const int points = TruncateToInt(rested.TotalSeconds() / StaticValue::STAMINA_RECOVERY_RATE_SECOND);
  // Less than one point changes nothing, the timestamp included, so short waits add up across
  // calls. At 300 seconds a point, 200 seconds give 0 and 600 give 2. A clock set back gives no
  // points and also ends here.
  if (points < 1) return;
  stamina = std::min<std::int64_t>(stamina + points, STAMINA_MAX);
  SaveTimeUpdateStamina();
}

void UserItemData::SaveTimeUpdateStamina() {
  lastUpdatedTimeStamina = TimeManager::GetMilisecondsNow();
  isDataChanged = true;
}

}  // namespace qm
