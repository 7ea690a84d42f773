/*
 * Turns events, user properties and attribution events into lines stamped with the clock's UTC
 * time, and appends them to one local file. The public calls differ in the kind that they hand to
 * Append; Write then opens, rotates and flushes the file. It keeps fileBytes up to date itself, so
 * the size is looked up only on opening.
 */
#include "platform/Analytics.h"

#include "platform/AnalyticsLine.h"
#include "platform/Clock.h"
#include "platform/PrivateFiles.h"

namespace qm {

LocalAnalytics::LocalAnalytics(std::filesystem::path file, std::uintmax_t maxFileBytes)
    : file(std::move(file)), maxFileBytes(maxFileBytes) {}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  Append("event", name, parameters);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Append("property", name, {{"value", value}});
}

void LocalAnalytics::SendAttributionEvent(std::string_view name, const AnalyticsParameters& values) {
  Append("attribution", name, values);
}

void LocalAnalytics::Append(std::string_view kind, std::string_view name, const AnalyticsParameters& parameters) {
  Write(AnalyticsLine(Service<Clock>().UtcNow().ToString(), kind, name, parameters));
}

void LocalAnalytics::Write(const std::string& line) {
  if (!stream.is_open()) Open();
  // With a limit of 1000 and 950 bytes written, a line of 60 rotates first, while one of 50 still
  // fits. A file that did not exist before has no count and takes a line of whatever length.
  if (fileBytes && *fileBytes + line.size() > maxFileBytes) {
    stream.close();
    std::error_code error;
    std::filesystem::rename(file, file.string() + ".old", error);
    Open();
  }
  stream << line << std::flush;
  if (!stream) {
    // Tried afresh with the next line.
    stream.close();
    return;
  }
  fileBytes = fileBytes.value_or(0) + line.size();
}

void LocalAnalytics::Open() {
  std::error_code error;
  // Measured before the file is created, or a new one could not be told from an empty one.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  fileBytes = error ? std::nullopt : std::optional(size);
  stream.clear();
  CreatePrivateFile(file);
  stream.open(file, std::ios::app);
}

}  // namespace qm
