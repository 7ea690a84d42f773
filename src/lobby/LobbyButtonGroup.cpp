/*
 * Folds a column of lobby buttons and keeps its arrows and dots up to date. Both arrows and
 * outside refreshes go through CheckNotify, which settles who is offered and visible before it
 * asks the visible buttons for news.
 */
#include "lobby/LobbyButtonGroup.h"

#include "engine/ui/Button.h"
#include "lobby/LobbyButton.h"

namespace qm {

REGISTER(LobbyButtonGroup)

void LobbyButtonGroup::Initialize() {
  arrowShow->OnClick(this, [this] { SetExpanded(true); });
  arrowHide->OnClick(this, [this] { SetExpanded(false); });
  CheckNotify();
}

void LobbyButtonGroup::CheckNotify() {
  CheckActiveButtons();
  for (LobbyButton* button : buttons) {
    if (button->IsActiveSelf()) button->CheckNotify();
  }
  notifyShow->SetActive(CountIf(buttons, &LobbyButton::HasDot) > 1);
}

void LobbyButtonGroup::SetExpanded(bool isOn) {
  isExpanded = isOn;
  CheckNotify();
}

void LobbyButtonGroup::CheckActiveButtons() {
  int countActiveButtons = 0;
  for (LobbyButton* button : buttons) {
    button->CheckActive();
    // The count does not include this button yet, so in a folded group the first offered one meets
    // 0 and stays, while those after it are hidden.
    button->Active(isExpanded || countActiveButtons == 0);
    countActiveButtons += button->isActive ? 1 : 0;
  }
  SetActive(countActiveButtons > 0);
  arrowShow->SetActive(countActiveButtons > 1 && !isExpanded);
  arrowHide->SetActive(countActiveButtons > 1 && isExpanded);
}

}  // namespace qm
