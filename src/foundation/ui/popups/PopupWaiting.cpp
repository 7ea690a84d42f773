/*
 * Holds input behind a shield for the first two seconds of a wait, then trades the shield for the
 * popup.
 */
#include "foundation/ui/popups/PopupWaiting.h"

#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(PopupWaiting)

void PopupWaiting::Show(int timeOut) {
  UIManager::ActiveShield(true);
  UIManager::Instance().Restart(wait, DelayShow(timeOut));  // The popup itself is still hidden.
}

void PopupWaiting::Close() {
  // A pending DelayShow would otherwise open the popup after the wait is over.
  wait.Stop();
  UIManager::ActiveShield(false);
  BaseUI::Close();
}

Routine PopupWaiting::DelayShow(int timeOut) {
  co_await RealSeconds(2);
  SetActive(true);
  UIManager::ActiveShield(false);
  co_await RealSeconds(static_cast<float>(timeOut));
  Close();
}

}  // namespace qm
