/*
 * Lists the stages as boxes and sends the player's choice on to the conquest screen. Each showing
 * reloads the boxes, so locks and stars follow the current progress. A click goes from the box to
 * the popup, which closes and then passes the index to its controller.
 */
#include "features/conquest/PopupConquestStagePortal.h"

#include <exception>

#include "features/conquest/LConquest.h"

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(ConquestBoxStagePortal)
REGISTER(PopupConquestStagePortal)

void ConquestBoxStagePortal::OnCreate() { btTeleport->OnClick(this, &ConquestBoxStagePortal::ClickBtTeleport); }

void ConquestBoxStagePortal::Load(PopupConquestStagePortal& popup, int stageIndex) {
  popupController = &popup;
  index = stageIndex;
  // Any condition but Locked opens the stage, and this one flag drives both the colour and the
  // button.
  const bool isOpen = GetStageCondition(index) != ConquestStageCondition::Locked;
  const int stars = GetStageStars(index);
  txStage->SetText(Localize("Stage") + Format(" {0}", index + 1));
  imgStage->color = isOpen ? colorUnlock : colorLock;
  btTeleport->interactable = isOpen;
  for (int star = 0; star < Count(objStars); ++star) objStars[star]->SetActive(star < stars);
}

void ConquestBoxStagePortal::ClickBtTeleport() {
  AudioManager::PlaySfxClick();
  // An exception from closing or teleporting is logged here and does not leave the click handler.
  try {
    if (!popupController) return;
    popupController->Close();
    popupController->Teleport(index);
  } catch (const std::exception& error) {
    DebugCustom::Log("[ConquestPortal] {0}", error.what());
  }
}

void PopupConquestStagePortal::OnCreate() {
  btClose->OnClick(this, &PopupConquestStagePortal::Back);
  btBackground->OnClick(this, &PopupConquestStagePortal::Back);
}

void PopupConquestStagePortal::OnShow() { Reload(); }

void PopupConquestStagePortal::Reload() {
  // A box's place in the list is its stage index, so the boxes must be arranged in stage order.
  for (int index = 0; index < Count(boxes); ++index) boxes[index]->Load(*this, index);
}

void PopupConquestStagePortal::Teleport(int index) {
  // Without a prior SetController the choice has no effect.
  if (uiController) uiController->Teleport(index);
}

}  // namespace qm
