#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "platform/DateTime.h"
#include "platform/Service.h"

namespace qm {

/// The settings that the game's operator can change without a new build.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  /// Answers on a later frame with an object of all values by key, or with none after a failure.
  virtual void Fetch(Callback<std::optional<Json>> onAnswer) = 0;
};

/// The keys of the live events' schedule. Each start is in epoch milliseconds, and 0 means no run.
namespace EventScheduleKeys {
inline constexpr std::string_view kDurationDays = "event_duration";
inline constexpr std::string_view kRepeatDays = "event_repeat_days";
inline constexpr std::string_view kStartTreasureHunt = "time_event_treasure_hunt";
inline constexpr std::string_view kStartSlotMachine = "time_event_slot_machine";
inline constexpr std::string_view kStartLegionWar = "time_event_legion_war";
inline constexpr std::array kStarts = {kStartTreasureHunt, kStartSlotMachine, kStartLegionWar};
}  // namespace EventScheduleKeys

/// With `event_repeat_days` above 0, answers each event start that lies before `now` as the latest start that whole
/// repeats after it reach without passing `now`, so that the game sees only the run that is on. A start of 0 stays 0.
void ResolveRepeatingEvents(Json& values, DateTime now);

/// The values that ship with the game, overridden key by key by a file of the player's, if there is one. `now` tells
/// the repeating events where they stand.
class FileRemoteConfig final : public RemoteConfig {
 public:
  FileRemoteConfig(std::filesystem::path overrideFile, std::function<DateTime()> now)
      : overrideFile(std::move(overrideFile)), now(std::move(now)) {}

  void Fetch(Callback<std::optional<Json>> onAnswer) override;
  /// An override that is no JSON object is ignored, with a line on stderr.
  Json Read() const;

 private:
  std::filesystem::path overrideFile;
  std::function<DateTime()> now;
};

class ServerRemoteConfig final : public RemoteConfig {
 public:
  explicit ServerRemoteConfig(std::string url) : url(std::move(url)) {}

  void Fetch(Callback<std::optional<Json>> onAnswer) override;

 private:
  std::string url;
};

}  // namespace qm
