/*
 * Formats hit points and counters for the raid panels.
 */
#include "features/raids/RaidHud.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"

namespace qm::RaidHud {

void ShowHp(Text& text, Image& bar, float hp, float maxHp) {
  text.SetText(Format("{0}/{1}", Extensions::ToStringN(hp), Extensions::ToStringN(maxHp)));
  // A maximum of 0 gives an empty bar instead of a division by zero.
  bar.fillAmount = maxHp > 0 ? std::clamp(hp / maxHp, 0.0f, 1.0f) : 0;
}

std::string Counter(std::string_view label, int index, int total) {
  // The index counts from 0, so 2 of 10 reads 3/10.
  return Format("{0}: {1}/{2}", label, index + 1, total);
}

}  // namespace qm::RaidHud
