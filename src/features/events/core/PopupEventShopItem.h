#pragma once

#include <vector>

#include "data/events/BaseGameEventData.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Image;
class PopupEventShopItem;
class Text;

/// An offer of the event shop: items for a watched ad, up to a daily limit, or for crystals.
class CardBuyEventItem final : public Component {
 public:
  void Initialize(PopupEventShopItem& panel, GameEvent idEvent);
  void ReloadAds();
  std::vector<RewardData> GetRewards() const;

 private:
  bool isFree() const { return cost < 1; }
  void OnClick();
  void BuyWithCrystals();
  void WatchAdDone();
  std::string Source() const;

  Ref<PopupEventShopItem> popupController;
  const BaseGameEventData* eventData = nullptr;

  int itemReceive = 0;
  int cost = 0;  ///< In crystals; a card without a cost is paid by an ad.
  float bonus = 0;
  Ref<Image> icItem;
  Ref<Text> txItemReceive, txBonus, txAd, txPrice;
  Ref<Button> btBuy;
  Ref<Node> objBonus, objAd, objPrice;
  FIELDS(itemReceive, cost, bonus, icItem, txItemReceive, txBonus, txAd, txPrice, btBuy, objBonus, objAd, objPrice)
};

/// The event shop, a panel inside the event's screen.
class PopupEventShopItem final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void Back() override { Hide(); }
  void ReloadResources();
  /// While today's ads are not used up.
  static bool HasAdsLeft(GameEvent event);
  /// Says that the event's items are short, and shows the shop a moment later, as the event's `screen` waits.
  void OfferWhenShort(Component& screen);

 private:
  GameEvent idEvent = GameEvent::NONE;
  Ref<Image> imgItem;
  Ref<Text> txTickets, txCrystals;
  std::vector<Ref<CardBuyEventItem>> cards;
  FIELDS(idEvent, imgItem, txTickets, txCrystals, cards)
};

}  // namespace qm
