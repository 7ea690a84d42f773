/*
 * Offers the event's item on cards, each paid either by crystals or by a watched ad depending on
 * its cost. Cards are set up once in OnCreate, while totals and remaining ads are read again at
 * each showing. Both ways of paying end alike: the rewards are received, the panel's totals are
 * redrawn and EventItemChanged is posted for listeners such as the event's screen.
 */
#include "features/events/core/PopupEventShopItem.h"

#include "data/GameData.h"
#include "data/events/GameEventUtils.h"
#include "data/events/UserEventData.h"
#include "data/items/ItemUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/core/EventItem.h"
#include "foundation/EventDispatcher.h"
#include "foundation/RewardedAdRequest.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(CardBuyEventItem)
REGISTER(PopupEventShopItem)

void CardBuyEventItem::Initialize(PopupEventShopItem& panel, GameEvent idEvent) {
  popupController = &panel;
  eventData = GameEventUtils::GetEventData(idEvent);
  // The card hides itself and keeps a null eventData, which ReloadAds checks for before reading
  // the limit.
  if (!eventData) return SetActive(false);
  EventItem::ShowIcon(*icItem, idEvent);
  objAd->SetActive(isFree());
  objPrice->SetActive(!isFree());
  // The bonus is a fraction: 0.25 is shown as 25%, and 0 hides the badge.
  txBonus->SetText(Format("{0}%", RoundToInt(bonus * 100)));
  objBonus->SetActive(bonus > 0);
  if (isFree()) {
    // An ad card takes its amount from the event's settings in place of its own field, so this
    // must come before the amount is written below.
    itemReceive = eventData->itemPerAd;
  } else {
    txPrice->SetText(std::to_string(cost));
  }
  txItemReceive->SetText(Format("x{0}", itemReceive));
  btBuy->OnClick(this, &CardBuyEventItem::OnClick);
  SetActive(true);
}

void CardBuyEventItem::ReloadAds() {
  if (!eventData || !isFree()) return;
  const int limit = eventData->limitDailyAd;
  const int watched = SavePart<UserEventData>().GetDailyAdWatched(eventData->id);
  // With a limit of 5 and 2 ads watched the text is 3/5. Should the count exceed the limit, it
  // stays at 0/5 and the button is off.
  txAd->SetText(Format("{0}/{1}", std::max(0, limit - watched), limit));
  btBuy->interactable = limit - watched > 0;
}

std::vector<RewardData> CardBuyEventItem::GetRewards() const {
  return {RewardData(eventData->itemType(), itemReceive)};
}

std::string CardBuyEventItem::Source() const { return Format("buy_mini_event_item_{0}", ToInt(eventData->id)); }

void CardBuyEventItem::OnClick() {
  if (!isFree()) return BuyWithCrystals();
  // Nothing is given here; the reward comes in WatchAdDone, once the request reports that the ad
  // is finished.
  PostEvent(EventID::WatchRewardedAd,
            RewardedAdRequest{.placement = Format("rewarded_mini_event_item_{0}", ToInt(eventData->id)),
                              .onFinished = {this, &CardBuyEventItem::WatchAdDone}});
}

void CardBuyEventItem::BuyWithCrystals() {
  // When crystals are short nothing is spent, and the player is taken to the crystal shop.
  if (ItemUtils::GetQuantityHave(ItemType::CRYSTAL) < cost) {
    UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
    UIManager::LoadUI(UIKey::SHOP_CRYSTAL);
    return;
  }
  const std::string sourceId = std::to_string(itemReceive);
  ItemUtils::Consume(ItemType::CRYSTAL, cost, Source(), sourceId);
  ItemUtils::Receive(GetRewards(), true, true, Source(), sourceId);
  popupController->ReloadResources();
  PostEvent(EventID::EventItemChanged);
}

void CardBuyEventItem::WatchAdDone() {
  ItemUtils::Receive(GetRewards(), true, true, "rewarded_mini_event_item", ToString(eventData->id));
  // The ad must be counted before ReloadAds, which reads this counter for the text and the button.
  SavePart<UserEventData>().WatchDailyAd(eventData->id);
  ReloadAds();
  popupController->ReloadResources();
  PostEvent(EventID::EventItemChanged);
}

void PopupEventShopItem::OnCreate() {
  EventItem::ShowIcon(*imgItem, idEvent);
  for (CardBuyEventItem* card : cards) card->Initialize(*this, idEvent);
}

void PopupEventShopItem::OnShow() {
  ReloadResources();
  for (CardBuyEventItem* card : cards) card->ReloadAds();
}

void PopupEventShopItem::ReloadResources() {
  txTickets->SetText(std::to_string(ItemUtils::GetQuantityHave(GameEventUtils::GetEventItemType(idEvent))));
  txCrystals->SetText(std::to_string(ItemUtils::GetQuantityHave(ItemType::CRYSTAL)));
}

void PopupEventShopItem::OfferWhenShort(Component& screen) {
  constexpr float kShopDelay = 0.3f;
  UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
  UIManager::ActiveShield(true);
  // The wait runs on the caller's screen, not on this panel, which appears only at its end. The
  // shield raised for these 0.3 seconds is lowered just before.
  screen.Delay(kShopDelay, [this] {
    UIManager::ActiveShield(false);
    Show();
  });
}

bool PopupEventShopItem::HasAdsLeft(GameEvent event) {
  const BaseGameEventData* settings = GameEventUtils::GetEventData(event);
  // An event without settings counts as having no ads left. With a limit of 3, the third ad
  // watched makes this false.
  return settings && settings->limitDailyAd - SavePart<UserEventData>().GetDailyAdWatched(event) > 0;
}

}  // namespace qm
