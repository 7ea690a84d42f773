/*
 * Writes the values that the fight hands over into the panel, keeping none itself.
 */
#include "features/world_boss/UIModeWorldBoss.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(UIModeWorldBoss)

void UIModeWorldBoss::UpdateHp(std::string_view content, float fillAmount) {
  txBossHp->SetText(content);
  imgBossHp->fillAmount = fillAmount;
}

void UIModeWorldBoss::UpdateBossRage(int rages) {
  txBossRage->SetText(std::to_string(rages));
  // Without rage the text's whole parent is hidden.
  txBossRage->GetNode().Parent()->SetActive(rages > 0);
}

}  // namespace qm
