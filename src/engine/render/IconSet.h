#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// Turns the icons of the icon package into SVG documents; none for an unknown icon.
namespace qm::IconSet {

/// The view box of every document made here.
Rect ViewBox();

/// Filled with the gradient, over an ink outline.
std::optional<std::string> Outlined(std::string_view icon, const Gradient& fill);
std::optional<std::string> PlainWhite(std::string_view icon);

/// The icon's shapes as the package holds them, from its file, whose names are found on the first call.
std::optional<std::string> Body(std::string_view icon);

}  // namespace qm::IconSet
