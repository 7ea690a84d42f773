/*
 * Builds the JSON object for one analytics entry, with the kind itself as the key under which the
 * name stands.
 */
#include "platform/AnalyticsLine.h"

#include "engine/core/Json.h"

namespace qm {

std::string AnalyticsLine(std::string_view time, std::string_view kind, std::string_view name,
                          const AnalyticsParameters& parameters) {
  Json entry = Json::MakeObject();
  entry.Set("time", time);
  entry.Set(kind, name);
  if (!parameters.empty()) {
    Json& values = entry.Set("parameters", Json::MakeObject());
    for (const AnalyticsParameter& parameter : parameters) {
      // The visitor passes on the type that the variant holds, so a number is not turned into text
      // first.
      values.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    }
  }
  return entry.Dump() + '\n';
}

}  // namespace qm
