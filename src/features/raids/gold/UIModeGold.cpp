/*
 * Turns the hunt's raw counts into a draining progress bar, a localized label and formatted gold
 * text.
 */
#include "features/raids/gold/UIModeGold.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(UIModeGold)

void UIModeGold::UpdateEnemyProgress(int killed, int total) {
  // With 25 of 100 killed, the bar is 0.75 full and the label ends in 75/100.
  const int left = total - killed;
  imgEnemyProgress->fillAmount = total > 0 ? static_cast<float>(left) / static_cast<float>(total) : 0;
  txEnemyProgress->SetText(Format("{0}: {1}/{2}", Localize("Remaining"), left, total));
}

void UIModeGold::UpdateGold(float quantity) { txGoldCollected->SetText(Extensions::ToStringN(quantity)); }

}  // namespace qm
