/*
 * Shows a boss's health as a bar and as numbers, and lets battle code find that panel.
 */
#include "battle/play/hud/UIModeBossPanel.h"

#include "battle/play/hud/UIGamePlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"

namespace qm {

REGISTER(UIModeBossPanel)

void UIModeBossPanel::UpdateHpBoss(float hp, float maxHp) {
  imgHp->SetFill(hp, maxHp);
  Reveal(*txHp, Format("{0} / {1}", Extensions::ToStringN(hp), Extensions::ToStringN(maxHp)));
}

// Null without a HUD, without a panel, or with a panel of another type.
UIModeBossPanel* UIModeBossPanel::Find() {
  if (!UIGamePlay::Exists()) return nullptr;
  return dynamic_cast<UIModeBossPanel*>(UIGamePlay::Instance().GetPanel());
}

}  // namespace qm
