/*
 * Fetches the operator's settings as one JSON object, either from the shipped asset with the
 * override file on top or from a server. Both ways answer through a callback with the same owner
 * as the one passed in. Only the file way moves repeating event starts forward here; a server's
 * object is passed on as it came.
 */
#include "platform/RemoteConfig.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/scene/World.h"
#include "platform/Http.h"

namespace qm {
namespace {

constexpr float kTimeoutSeconds = 5;

std::optional<Json> ParseObject(std::string_view text) {
  std::optional<Json> json = Json::TryParse(text);
  return json && json->IsObject() ? json : std::nullopt;
}

/// A number, or a number written as text, as the game also reads it.
std::optional<double> NumberOf(const Json* value) {
  if (value && value->IsString()) {
    const std::optional<Json> parsed = Json::TryParse(value->AsString());
    return parsed && parsed->IsNumber() ? std::optional(parsed->AsNumber()) : std::nullopt;
  }
  return value && value->IsNumber() ? std::optional(value->AsNumber()) : std::nullopt;
}

}  // namespace

void ResolveRepeatingEvents(Json& values, DateTime now) {
  const double repeatDays = NumberOf(values.Find(EventScheduleKeys::kRepeatDays)).value_or(0);
  // Rounded to whole milliseconds, so a tiny repeat can become 0; returning then also keeps the
  // division below from dividing by zero.
  const auto repeat = std::llround(TimeSpan::FromDays(repeatDays).TotalMilliseconds());
  if (repeat <= 0) return;

  const auto nowMilliseconds = static_cast<int64_t>(std::floor(now.SinceEpoch().TotalMilliseconds()));
  for (const std::string_view key : EventScheduleKeys::kStarts) {
    const std::optional<double> written = NumberOf(values.Find(key));
    if (!written || *written == 0 || *written >= static_cast<double>(nowMilliseconds)) continue;
    const auto start = static_cast<int64_t>(*written);
    // Integer division drops the unfinished repeat: start 1000, repeat 300 and now 1950 give 950 /
    // 300 = 3 whole repeats, hence 1900.
    values.Set(key, Json(start + (nowMilliseconds - start) / repeat * repeat));
  }
}

void FileRemoteConfig::Fetch(Callback<std::optional<Json>> onAnswer) {
  // The files are read at once, as the task is made; only the answer waits for the posted task to
  // run.
  World::Post({onAnswer.GetOwner(), [onAnswer, values = Read()] { onAnswer(values); }});
}

Json FileRemoteConfig::Read() const {
  Json values = ReadJsonAsset("Config/remote_config.json");
  if (std::ifstream file(overrideFile); file) {
    if (const std::optional<Json> overrides = ParseObject(std::string(std::istreambuf_iterator<char>(file), {}))) {
      for (const auto& [key, value] : overrides->AsObject()) values.Set(key, value);
    } else {
      fmt::print(stderr, "{} is ignored, because it is not a JSON object.\n", overrideFile.string());
    }
  }
  // Comes after the overrides, since these can change both the starts and the repeat.
  ResolveRepeatingEvents(values, now());
  return values;
}

void ServerRemoteConfig::Fetch(Callback<std::optional<Json>> onAnswer) {
  const auto readAnswer = [onAnswer](const HttpResponse& response) {
    onAnswer(response.IsSuccess() ? ParseObject(response.body) : std::nullopt);
  };
  Service<Http>().Send({.url = url, .timeoutSeconds = kTimeoutSeconds}, {onAnswer.GetOwner(), readAnswer});
}

}  // namespace qm
