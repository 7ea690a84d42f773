/*
 * Tells whether an event is running and words its remaining time.
 */
#include "features/events/core/EventWindow.h"

#include "data/events/GameEventUtils.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"

namespace qm::EventWindow {

std::optional<TimeSpan> TimeLeft(GameEvent event) {
  const DateTime now = TimeManager::GetTimeNow();
  const DateTime end = GameEventUtils::GetTimeEventEnd(event);
  // The start belongs to the window and the end does not, so the time returned is always above
  // zero.
  if (now < GameEventUtils::GetTimeEventStart(event) || now >= end) return std::nullopt;
  return end - now;
}

std::string EndsIn(GameEvent event) {
  const std::optional<TimeSpan> left = TimeLeft(event);
  // Empty outside the window.
  return left ? Format("{0}: {1}", Localize("Ends in"), Extensions::GetFormattedTimerLong(*left)) : "";
}

}  // namespace qm::EventWindow
