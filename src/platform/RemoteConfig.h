#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "platform/Service.h"

namespace qm {

/// The settings that the game's operator can change without a new build.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  /// Answers on a later frame with an object of all values by key, or with none after a failure.
  virtual void Fetch(Callback<std::optional<Json>> onAnswer) = 0;
};

/// The values that ship with the game, overridden key by key by a file of the player's, if there is one.
class FileRemoteConfig final : public RemoteConfig {
 public:
  explicit FileRemoteConfig(std::filesystem::path overrideFile = {}) : overrideFile(std::move(overrideFile)) {}

  void Fetch(Callback<std::optional<Json>> onAnswer) override;
  /// An override that is no JSON object is ignored, with a line on stderr.
  Json Read() const;

 private:
  std::filesystem::path overrideFile;
};

class ServerRemoteConfig final : public RemoteConfig {
 public:
  explicit ServerRemoteConfig(std::string url) : url(std::move(url)) {}

  void Fetch(Callback<std::optional<Json>> onAnswer) override;

 private:
  std::string url;
};

}  // namespace qm
