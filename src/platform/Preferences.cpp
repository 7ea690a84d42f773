/*
 * Serves reads from `values` and records each change a second time in `pending`, which `Flush`
 * hands to `Store`. Numbers are kept as text, so the typed getters and setters go through the
 * string ones.
 */
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <charconv>

namespace qm {
namespace {

template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12" gives 12, while "12px", a number out of range or the
  // empty text of a missing key gives the fallback.
  return error == std::errc() && stop == end ? value : fallback;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) const { return values.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return ParseOr(GetString(key), fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return ParseOr(GetString(key), fallback); }

void Preferences::SetString(std::string_view key, std::string value) {
  // Setting the value that is already there records no change, so it causes no write.
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  pending[std::string(key)] = value;
  values[std::string(key)] = std::move(value);
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }

void Preferences::SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  // The entry without a value also replaces a pending new value, so that the next flush does not
  // bring the key back.
  if (values.erase(std::string(key)) > 0) pending[std::string(key)] = std::nullopt;
}

bool Preferences::Flush() {
  if (!HasPendingChanges()) return true;
  failure = Store(pending);
  if (HasFailedFlush()) return false;
  pending.clear();
  ++storedFlushes;
  return true;
}

}  // namespace qm
