#include "platform/AnalyticsLine.h"

#include <nlohmann/json.hpp>

namespace qm {

std::string AnalyticsLine(std::string_view time, std::string_view kind, std::string_view name,
                          const AnalyticsParameters& parameters) {
  nlohmann::ordered_json entry;
  entry["time"] = time;
  entry[std::string(kind)] = name;
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { entry["parameters"][parameter.name] = value; }, parameter.value);
  }
  return entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace qm
