/*
 * Shows an event's lobby button while the event is on and opens the matching screen on a click.
 * CheckAvailable decides visibility and can be called from outside; the button also repeats it
 * after a language change or a return to the foreground.
 */
#include "features/events/core/BaseButtonEvent.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/core/EventWindow.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// An empty key means the event has no screen here, and Click then does nothing.
std::string_view ScreenOf(GameEvent event) {
  switch (event) {
    case GameEvent::TREASURE_HUNT: return UIKey::EVENT_TREASURE_HUNT;
    case GameEvent::LUCKY_MACHINE: return UIKey::EVENT_SLOT_MACHINE;
    case GameEvent::LEGION_WAR: return UIKey::EVENT_LEGION_WAR;
    default: return {};
  }
}

}  // namespace

REGISTER(BaseButtonEvent)

void BaseButtonEvent::OnCreate() { Get<Button>()->OnClick(this, &BaseButtonEvent::Click); }

void BaseButtonEvent::OnShow() {
  ListenWhileShown(EventID::ChangeLanguage, this, [this] { CheckAvailable(); });
  ListenWhileShown(EventID::ReturnToForeground, this, [this] { CheckAvailable(); });
}

bool BaseButtonEvent::CheckAvailable() {
  // An event listed in the configuration is shown whatever its dates, with no time left to
  // display.
  if (Contains(GameConfig::Instance().activeEvents, eventType)) {
    txTimeLeft->SetText("");
    SetActive(true);
    return true;
  }
  const bool isRunning = EventWindow::TimeLeft(eventType).has_value();
  if (isRunning) txTimeLeft->SetText(EventWindow::EndsIn(eventType));
  SetActive(isRunning);
  return isRunning;
}

void BaseButtonEvent::Click() {
  // The button stays visible below stage 201, but a click then only tells which stage unlocks it.
  if (CampaignUtils::GetCurrentStageId() < kStageUnlockEvents)
    return UIManager::ShowToastMessageUnlock(kStageUnlockEvents);
  if (const std::string_view key = ScreenOf(eventType); !key.empty()) UIManager::LoadUI(key);
}

}  // namespace qm
