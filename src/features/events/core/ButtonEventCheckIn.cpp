/*
 * Opens the check-in screen for this button's event and keeps its red dot up to date.
 */
#include "features/events/core/ButtonEventCheckIn.h"

#include "data/GameData.h"
#include "data/events/UserEventData.h"
#include "engine/ui/Button.h"
#include "features/events/core/LEventCheckIn.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(ButtonEventCheckIn)

void ButtonEventCheckIn::OnCreate() { Get<Button>()->OnClick(this, &ButtonEventCheckIn::OnClick); }

void ButtonEventCheckIn::OnShow() { Start(CheckNotify()); }

// Asks the save again every real second, so the dot follows changes without an event.
Routine ButtonEventCheckIn::CheckNotify() {
  while (true) {
    objNotify->SetActive(SavePart<UserEventData>().IsNotifyDailyRewards(eventType));
    co_await RealSeconds(1);
  }
}

void ButtonEventCheckIn::OnClick() {
  // Set before loading, so the screen finds its event.
  LEventCheckIn::eventType = eventType;
  UIManager::LoadUI(UIKey::EVENT_CHECK_IN);
}

}  // namespace qm
