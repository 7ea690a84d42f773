/*
 * Forwards events to the analytics service; fetching the service is inside the `try` too, so its
 * exceptions also end as log lines.
 */
#include "foundation/FirebaseAnalyticsHelper.h"

#include "foundation/DebugCustom.h"

namespace qm::FirebaseAnalyticsHelper {

void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
  try {
    Service<Analytics>().LogEvent(eventName, parameters);
  } catch (const std::exception& error) {
    DebugCustom::LogError("[Analytics] {0}", error.what());
  }
}

}  // namespace qm::FirebaseAnalyticsHelper
