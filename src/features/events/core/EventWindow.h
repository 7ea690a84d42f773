#pragma once

#include <optional>
#include <string>

#include "foundation/enums/GameEvent.h"
#include "platform/DateTime.h"

namespace qm::EventWindow {

/// What is left of the event's current run by the server clock; none before its start or from its end on.
std::optional<TimeSpan> TimeLeft(GameEvent event);
/// "Ends in: " and the time left in the long timer form; empty outside the run.
std::string EndsIn(GameEvent event);

}  // namespace qm::EventWindow
