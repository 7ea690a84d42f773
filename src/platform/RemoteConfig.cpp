#include "platform/RemoteConfig.h"

#include <fmt/format.h>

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

}  // namespace

void FileRemoteConfig::Fetch(Callback<std::optional<Json>> onAnswer) {
  World::Post({onAnswer.GetOwner(), [onAnswer, values = Read()] { onAnswer(values); }});
}

Json FileRemoteConfig::Read() const {
  Json values = ReadJsonAsset("Config/remote_config.json");
  std::ifstream file(overrideFile);
  if (!file) return values;

  if (const std::optional<Json> overrides = ParseObject(std::string(std::istreambuf_iterator<char>(file), {}))) {
    for (const auto& [key, value] : overrides->AsObject()) values.Set(key, value);
  } else {
    fmt::print(stderr, "{} is ignored, because it is not a JSON object.\n", overrideFile.string());
  }
  return values;
}

void ServerRemoteConfig::Fetch(Callback<std::optional<Json>> onAnswer) {
  const auto readAnswer = [onAnswer](const HttpResponse& response) {
    onAnswer(response.IsSuccess() ? ParseObject(response.body) : std::nullopt);
  };
  Service<Http>().Send({.url = url, .timeoutSeconds = kTimeoutSeconds}, {onAnswer.GetOwner(), readAnswer});
}

}  // namespace qm
