/*
 * Shows the faction boss's identity, loaded once from its data, and its health as it changes.
 */
#include "battle/play/hud/UIModeFactionBoss.h"

#include "data/challenges/faction_boss/ModeFactionBossData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"

namespace qm {

REGISTER(UIModeFactionBoss)

void UIModeFactionBoss::LoadBossInfo(const FactionBossData& bossData) {
  icBoss->SetPicture(bossData.icBoss);
  icBoss->Show();
  txBossName->SetText(bossData.Name);
}

// Not an override: this class is no `UIModeBossPanel`, so `UIModeBossPanel::Find` does not return
// it.
void UIModeFactionBoss::UpdateHpBoss(float hp, float maxHp) {
  imgHp->SetFill(hp, maxHp);
  Reveal(*txHp, Format("{0} / {1}", Extensions::ToStringN(hp), Extensions::ToStringN(maxHp)));
}

}  // namespace qm
