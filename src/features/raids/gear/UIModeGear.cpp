/*
 * Shows the boss's hp as a pair of shortened numbers and as a bar.
 */
#include "features/raids/gear/UIModeGear.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"

namespace qm {

REGISTER(UIModeGear)

void UIModeGear::UpdateBossHp(float hp, float maxHp) {
  // A last blow can take hp below zero; both the text and the bar then show 0.
  const float shown = std::max(hp, 0.0f);
  txBossHp->SetText(Format(FORMAT_HP, Extensions::ToStringNumberShort(shown), Extensions::ToStringNumberShort(maxHp)));
  // 300 of 1200 fills a quarter; a maximum of 0 gives an empty bar instead of a division by zero.
  imgBossHp->fillAmount = maxHp > 0 ? shown / maxHp : 0;
}

}  // namespace qm
