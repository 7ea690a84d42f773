/*
 * Decides when a player's event record is out of date and starts it afresh. The decision compares
 * `lastPlayedTime` with the event's start; a restart stamps the current time and calls the derived
 * class's `Reset`.
 */
#include "data/events/UserEventBase.h"

#include "data/GameData.h"
#include "data/events/GameEventUtils.h"
#include "data/events/UserEventData.h"
#include "data/items/UserItemData.h"
#include "foundation/DebugCustom.h"
#include "foundation/Extensions.h"
#include "foundation/time/TimeManager.h"

namespace qm {

void UserEventBase::CheckTime() {
  if (TimeManager::GetTimeNow() < GameEventUtils::GetTimeEventStart(GetEventID())) {
    StartAfresh();
  } else {
    CheckNewRun();
  }
}

void UserEventBase::CheckNewRun() {
  const DateTime start = GameEventUtils::GetTimeEventStart(GetEventID());
  // A record reset on day 3 of a month is stale on day 12 if the run began on day 10. The new
  // stamp, day 12, then stops further resets. Without the second condition, a start still ahead
  // would cause a reset on every call.
  const bool isOfEarlierRun = Extensions::ToDateTime(lastPlayedTime) < start && start <= TimeManager::GetTimeNow();
  // The zero test is needed for a start time of 0, which no stamp can precede.
  if (lastPlayedTime == 0 || isOfEarlierRun) StartAfresh();
}

void UserEventBase::ResetPassAndItems(int startingItems) const {
  DebugCustom::Log("ResetEvent={0}", GetEventID());
  SavePart<UserEventData>().ResetBattlePass(GetEventID());
  // Sets the quantity instead of adding to it, so items left from an earlier run do not carry
  // over.
  SavePart<UserItemData>().SetQuantity(GameEventUtils::GetEventItemType(GetEventID()), startingItems);
}

void UserEventBase::MarkChanged() { SavePart<UserEventData>().isDataChanged = true; }

void UserEventBase::StartAfresh() {
  lastPlayedTime = TimeManager::GetMilisecondsNow();
  Reset();
}

}  // namespace qm
