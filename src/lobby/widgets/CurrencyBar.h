#pragma once

#include "engine/scene/Component.h"
#include "foundation/enums/ItemType.h"

namespace qm {

class Button;
class Image;
class Text;

/// How much of one item the player holds. It keeps itself up to date, so a screen's currency bar is just a row of
/// `<use template="UI/Lobby/Currency" item="GOLD"/>`.
class CurrencyBar final : public Component {
 public:
  void OnShow() override;
  void SetItem(ItemType type);
  void Reload();

 private:
  ItemType item = ItemType::GOLD;
  Ref<Image> imgCurrency;
  Ref<Text> txCurrency;
  FIELDS(item, imgCurrency, txCurrency)
};

/// "UI/Lobby/BoxStamina": the stamina, the time to its next point, and the way to buy more.
class BoxStamina final : public Component {
 public:
  void OnCreate() override;
  void OnShow() override;
  void Reload();

 private:
  Routine ReloadEverySecond();

  bool hideButtonBuy = false;
  Ref<Text> txStamina;
  Ref<Text> txRecoverStamina;
  Ref<Button> btBuyStamina;
  Ref<Node> objNotifyStamina;
  FIELDS(hideButtonBuy, txStamina, txRecoverStamina, btBuyStamina, objNotifyStamina)
};

}  // namespace qm
