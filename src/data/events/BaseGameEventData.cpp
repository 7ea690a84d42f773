/*
 * Registers the event settings table and turns a check-in day's item counts into rewards. The item
 * is found through `GameEventUtils`, which looks up the event's settings and asks their
 * `itemType`.
 */
#include "data/events/BaseGameEventData.h"

#include "data/ConfigTables.h"
#include "data/GameConfig.h"
#include "data/events/GameEventUtils.h"
#include "engine/core/Lists.h"

namespace qm {

REGISTER_CONFIG_TABLE(eventData, 10, "Scriptable Objects/Events.json")

std::vector<RewardData> EventCheckInData::GetFreeRewards() const {
  // A count of 0 or less gives an empty list, not a reward of zero items.
  if (freeItems <= 0) return {};
  return {RewardData(GameEventUtils::GetEventItemType(eventType), freeItems)};
}

std::vector<RewardData> EventCheckInData::GetPaidRewards() const {
  if (paidItems <= 0) return {};
  std::vector<RewardData> rewards{RewardData(GameEventUtils::GetEventItemType(eventType), paidItems)};
  Append(rewards, paidBonusReward);
  return rewards;
}

ItemType BaseGameEventData::itemType() const {
  // A new event needs a case here; otherwise its item is `NONE`, which its check-in rewards and
  // its reset would then use.
  switch (id) {
    case GameEvent::TREASURE_HUNT: return ItemType::EVENT_TREASURE_HUNT_ITEM;
    case GameEvent::LUCKY_MACHINE: return ItemType::EVENT_LUCKY_MACHINE_ITEM;
    case GameEvent::LEGION_WAR: return ItemType::EVENT_LEGION_WAR_ITEM;
    default: return ItemType::NONE;
  }
}

}  // namespace qm
