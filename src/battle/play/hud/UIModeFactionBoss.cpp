#include "battle/play/hud/UIModeFactionBoss.h"

#include "data/challenges/faction_boss/ModeFactionBossData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(UIModeFactionBoss)

void UIModeFactionBoss::LoadBossInfo(const FactionBossData& bossData) {
  icBoss->SetPicture(bossData.icBoss);
  icBoss->Show();
  txBossName->SetText(bossData.Name);
}

}  // namespace qm
