#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace qm {

/// The English text `key` in the player's language. Write the text as a literal, so that it is collected for
/// translation.
std::string Localize(std::string_view key);

/// Localises the pattern, then fills it: `Localize("{0} Hours", 8)`.
template <class First, class... Rest>
std::string Localize(std::string_view pattern, const First& first, const Rest&... rest) {
  return Format(Localize(pattern), first, rest...);
}

std::string LocalizeUpper(std::string_view key);

/// Marks a literal for the collector where it is localised only later, as in a table of texts.
constexpr std::string_view Localizable(std::string_view key) { return key; }

}  // namespace qm
