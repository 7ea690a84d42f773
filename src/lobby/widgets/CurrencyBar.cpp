/*
 * Keeps the lobby's item and stamina displays in step with what the player holds. Both widgets
 * redraw when items are adjusted while they are shown, and the stamina box also redraws every
 * second, because its countdown moves without any event.
 */
#include "lobby/widgets/CurrencyBar.h"

#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/PlayerProfile.h"
#include "data/profile/UserAdData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/ui/UIManager.h"
#include "lobby/LobbyManager.h"
#include "lobby/session/TrackerController.h"
#include "lobby/session/Trackers.h"

namespace qm {

REGISTER(CurrencyBar)
REGISTER(BoxStamina)

void CurrencyBar::OnShow() {
  ListenWhileShown(EventID::AdjustItems, this, &CurrencyBar::Reload);
  Reload();
}

void CurrencyBar::SetItem(ItemType type) {
  // The new type is drawn at once, so callers need no Reload of their own.
  item = type;
  Reload();
}

void CurrencyBar::Reload() {
  // An item without data leaves the picture as it was, while the amount is still updated.
  if (const ItemData* data = StaticTable<StaticItemData>().GetData(item)) imgCurrency->SetPicture(data->icon);
  txCurrency->SetText(Extensions::ToStringNumberShort(static_cast<double>(ItemUtils::GetQuantityHave(item))));
}

void BoxStamina::OnCreate() {
  btBuyStamina->OnClick(this, [] {
    UIManager::LoadUI(UIKey::BUY_STAMINA);
    LobbyManager::LogButtonClick("more_stamina", 8);
  });
}

void BoxStamina::OnShow() {
  btBuyStamina->SetActive(!hideButtonBuy && CampaignUtils::IsTownOpen());
  ListenWhileShown(EventID::AdjustItems, this, &BoxStamina::Reload);
  Start(ReloadEverySecond());
}

void BoxStamina::Reload() {
  TrackerStamina& tracker = *TrackerController::Instance().stamina;
  // The tracker is reloaded before the amount and the time are read, so that both texts follow its
  // latest state.
  tracker.Reload();
  txStamina->SetText(
      Format("{0}/{1}", ItemUtils::GetQuantityHave(ItemType::STAMINA), PlayerProfile::GetStaminaCapacity()));
  txRecoverStamina->SetText(tracker.FormattedTimeRecover());
  // The dot stays on while today's stamina ads are below their limit.
  objNotifyStamina->SetActive(SavePart<UserAdData>().dailyAdStamina < StaticValue::DAILY_LIMIT_WATCH_AD_STAMINA);
}

Routine BoxStamina::ReloadEverySecond() {
  while (true) {
    // Comes before the wait, so the box is filled without a second's delay.
    Reload();
    co_await RealSeconds(1);
  }
}

}  // namespace qm
