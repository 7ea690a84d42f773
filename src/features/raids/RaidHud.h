#pragma once

#include <string>
#include <string_view>

namespace qm {

class Image;
class Text;

/// What the raid panels of the battle HUD write alike.
namespace RaidHud {

/// "120/6,000", and the bar filled to match.
void ShowHp(Text& text, Image& bar, float hp, float maxHp);
/// "Wave: 3/10", from a label already localised.
std::string Counter(std::string_view label, int index, int total);

}  // namespace RaidHud
}  // namespace qm
