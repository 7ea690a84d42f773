#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Service.h"

namespace qm {

struct AnalyticsParameter {
  AnalyticsParameter(std::string_view name, std::string_view text) : name(name), value(std::string(text)) {}
  AnalyticsParameter(std::string_view name, std::integral auto number)
      : name(name), value(static_cast<std::int64_t>(number)) {}
  AnalyticsParameter(std::string_view name, std::floating_point auto number)
      : name(name), value(static_cast<double>(number)) {}

  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// What the player does, and where the install came from.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SendAttributionEvent(std::string_view name, const AnalyticsParameters& values = {}) = 0;
  /// Names this install to the attribution service.
  virtual std::string AttributionId() = 0;
};

/// Writes one JSON object a line; nothing leaves the machine. A full file replaces the one that was full before it.
/// The file is opened at the first line and stays open, and each line is handed to the system as it is written.
class LocalAnalytics final : public Analytics {
 public:
  explicit LocalAnalytics(std::filesystem::path file, std::uintmax_t maxFileBytes = 1 << 20);

  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SendAttributionEvent(std::string_view name, const AnalyticsParameters& values) override;
  /// Empty, as no service knows of this install.
  std::string AttributionId() override { return {}; }

 private:
  void Append(std::string_view kind, std::string_view name, const AnalyticsParameters& parameters);
  void Write(const std::string& line);
  void Open();

  std::filesystem::path file;
  std::uintmax_t maxFileBytes;
  std::ofstream stream;
  /// Of the file, when it is open; nullopt if there was none.
  std::optional<std::uintmax_t> fileBytes;
};

}  // namespace qm
