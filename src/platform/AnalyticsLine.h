#pragma once

#include <string>
#include <string_view>

#include "platform/Analytics.h"

namespace qm {

/// The line of `LocalAnalytics`' file for one entry: `{"time":…,"<kind>":"<name>","parameters":{…}}` and its line
/// break.
std::string AnalyticsLine(std::string_view time, std::string_view kind, std::string_view name,
                          const AnalyticsParameters& parameters);

}  // namespace qm
