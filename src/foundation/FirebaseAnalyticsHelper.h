#pragma once

#include <string_view>

#include "platform/Analytics.h"

namespace qm::FirebaseAnalyticsHelper {

/// `LogEvent("stage_start", {{"stage_id", stageId}})`. A failure of the service never reaches the caller.
void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters = {});

}  // namespace qm::FirebaseAnalyticsHelper
