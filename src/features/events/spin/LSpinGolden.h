#pragma once

#include "data/shop/InAppPrice.h"
#include "features/events/spin/SpinPopup.h"

namespace qm {

/// The golden wheel: a spin for a golden ticket, bought with crystals one or twelve at a time.
class LSpinGolden final : public SpinPopup {
 public:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  /// Sets the sectors, the prices, the tickets and the other wheel's notice on a hidden copy, as the opening does.
  static void DressAhead(Node& copy);

 protected:
  const SpinData& Wheel() const override;
  void ReloadButtons() override;
  void EnableSpinButtons(bool isOn) override;

 private:
  void ClickBtSpinByTicket();
  void OnOnline();
  void BuyTickets(int quantity, InAppPrice price);
  void ShowPrices();
  void ShowNotifySpinNormal();

  int priceX1 = 0;
  int priceX12 = 0;
  /// Set between asking whether the game is online and the answer; a closed popup drops the answer.
  bool isWaitingForPing = false;

  Ref<Button> btLuckySpin, btBuyTicketX1, btBuyTicketX12;
  Ref<Text> txPriceX1, txPriceX12;
  Ref<Node> objNotifySpinNormal;
  FIELDS(btLuckySpin, btBuyTicketX1, btBuyTicketX12, txPriceX1, txPriceX12, objNotifySpinNormal)
};

}  // namespace qm
