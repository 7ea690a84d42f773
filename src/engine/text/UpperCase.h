#pragma once

#include <string>
#include <string_view>

namespace qm {

/// For text that the player reads: it knows the capitals of every script.
std::string UpperCase(std::string_view utf8);

}  // namespace qm
