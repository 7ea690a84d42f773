/*
 * Looks up a live event's settings, item and time window, and decides which events are active.
 * Start times and the duration are read afresh on each call, so a change to the schedule takes
 * effect at once.
 */
#include "data/events/GameEventUtils.h"

#include "data/GameConfig.h"
#include "data/events/BaseGameEventData.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/time/TimeManager.h"

namespace qm {

namespace GameEventUtils {

const BaseGameEventData* GetEventData(GameEvent id) {
  const BaseGameEventData* settings = GameConfig::Instance().GetEventData(id);
  // The missing settings are only logged, and null is returned, so callers must check the result.
  if (!settings) DebugCustom::Log("[GetEventData] Not implements={0}", id);
  return settings;
}

ItemType GetEventItemType(GameEvent id) {
  const BaseGameEventData* settings = GameConfig::Instance().GetEventData(id);
  if (!settings) DebugCustom::Log("[GetEventItemType] Not implements={0}", id);
  return settings ? settings->itemType() : ItemType::NONE;
}

DateTime GetTimeEventStart(GameEvent id) {
  switch (id) {
    case GameEvent::TREASURE_HUNT: return Extensions::ToDateTime(TIME_START_TREASURE_HUNT);
    case GameEvent::LUCKY_MACHINE: return Extensions::ToDateTime(TIME_START_SLOT_MACHINE);
    case GameEvent::LEGION_WAR: return Extensions::ToDateTime(TIME_START_LEGION_WAR);
    // An event without a schedule starts at the default date, and its end is counted from there.
    default: DebugCustom::Log("[GetTimeEventStart] Not implements={0}", id); return StaticValue::defaultDate;
  }
}

DateTime GetTimeEventEnd(GameEvent id) { return GetTimeEventStart(id).AddDays(DURATION_BY_DAYS); }

bool IsEventActive(GameEvent id) {
  const DateTime now = TimeManager::GetTimeNow();
  // Forcing an event on does not move its start, so its check-in days still count from the
  // schedule. The start belongs to the window and the end does not: ten days from midnight on the
  // 1st end at midnight on the 11th.
  return Contains(GameConfig::Instance().activeEvents, id) ||
         (GetTimeEventStart(id) <= now && now < GetTimeEventEnd(id));
}

// Asks about every enum value, so one without a schedule is logged on each call unless it is
// forced on.
std::vector<GameEvent> GetActiveEvents() { return Filtered(EnumValues<GameEvent>(), IsEventActive); }

}  // namespace GameEventUtils

}  // namespace qm
