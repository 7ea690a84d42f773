#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Enum.h"

namespace qm {

struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(NamedEnum auto name) : value(ToString(name)) {}
  FormatArgument(bool flag) : value(flag ? "True" : "False") {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(text) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(std::string text) : value(std::move(text)) {}

  /// Compiled once, rather than the variant's comparisons in every file that compares arguments.
  bool operator==(const FormatArgument&) const;

  std::variant<int64_t, float, double, std::string> value;
};

/// Fills a format that may be known only at run time, such as a translated text.
///
/// `{0}` plain (a float with at most 7 digits), `{0:00}` or `{0:d2}` padded, `{0:0.##}` optional decimals, `{0:f1}`
/// fixed decimals, `{0:n0}` grouped thousands, `{0:p0}` per cent. Halves round away from zero. `{{` and `}}` are
/// braces. A placeholder without an argument stays as it is, so that a faulty translation cannot break a screen.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class First, class... Rest>
std::string Format(std::string_view format, const First& first, const Rest&... rest) {
  const FormatArgument arguments[] = {first, rest...};
  return FormatList(format, arguments);
}

}  // namespace qm
