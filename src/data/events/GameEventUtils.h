#pragma once

#include <vector>

#include "foundation/RunState.h"
#include "foundation/enums/GameEvent.h"
#include "foundation/enums/ItemType.h"
#include "platform/DateTime.h"

namespace qm {

class BaseGameEventData;

namespace GameEventUtils {

// The schedule, which the remote configuration sets. Starts are epoch milliseconds, so an event at 0 is long over.
inline PerRun<int> DURATION_BY_DAYS{10};
inline PerRun<double> TIME_START_TREASURE_HUNT{0};
inline PerRun<double> TIME_START_SLOT_MACHINE{0};
inline PerRun<double> TIME_START_LEGION_WAR{0};

const BaseGameEventData* GetEventData(GameEvent id);
ItemType GetEventItemType(GameEvent id);
DateTime GetTimeEventStart(GameEvent id);
DateTime GetTimeEventEnd(GameEvent id);
/// Within its time, or forced on by `GameConfig::activeEvents`.
bool IsEventActive(GameEvent id);
std::vector<GameEvent> GetActiveEvents();

}  // namespace GameEventUtils

}  // namespace qm
