/*
 * Looks up named colours and gradients in a table that is loaded at the first lookup and then
 * kept. Each hit is parsed again from its text, so an entry such as "ink/0.5" can lead to another
 * lookup here.
 */
#include "engine/core/Color.h"

#include <map>

#include "engine/core/Fields.h"

namespace qm {
namespace {

/// Entries stay text, so that one can name another.
struct Palette {
  std::map<std::string, std::string, std::less<>> colors;
  std::map<std::string, std::string, std::less<>> gradients;
  FIELDS(colors, gradients)
};

const Palette& GetPalette() {
  // A load that throws leaves this unset, so the next lookup tries again.
  static const Palette palette = [] {
    Palette loaded;
    LoadTable("Theme/palette.json", loaded);
    return loaded;
  }();
  return palette;
}

}  // namespace

std::optional<Color> ColorPalette::FindColor(std::string_view name) {
  const auto found = GetPalette().colors.find(name);
  return found == GetPalette().colors.end() ? std::nullopt : Color::Parse(found->second);
}

std::optional<Gradient> ColorPalette::FindGradient(std::string_view name) {
  const auto found = GetPalette().gradients.find(name);
  if (found == GetPalette().gradients.end()) return std::nullopt;
  return Gradient::FromText(found->second);
}

}  // namespace qm
