/*
 * Runs the golden wheel's screen on top of the shared spin popup: it supplies the golden sectors,
 * sells golden tickets for crystals and points to free spins on the normal wheel. A ticket press
 * doesn't turn the wheel directly; it raises a flag, asks for a ping, and the answer starts the
 * spin if the flag still stands and the popup is active. Prices are computed once into members, so
 * the label and the charge use the same number.
 */
#include "features/events/spin/LSpinGolden.h"

#include <utility>

#include "common/cells/CellReward.h"
#include "common/popups/LConfirmPurchase.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserAdData.h"
#include "data/vip/VipUtils.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/spin/SpinData.h"
#include "features/events/spin/SpinWheel.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/time/PingManager.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// The constant exists for its initialiser, which registers DressAhead for this screen's UI path
// during static initialisation.
const bool kIsGoldenSpinDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::SPIN_GOLDEN), &LSpinGolden::DressAhead);

}  // namespace

REGISTER(LSpinGolden)

void LSpinGolden::OnCreate() {
  SpinPopup::OnCreate();
  ShowPrices();
  btSpinByTicket->OnClick(this, &LSpinGolden::ClickBtSpinByTicket);
  btLuckySpin->OnClick(this, [this] { SwapTo(UIKey::SPIN_NORMAL); });
  btBuyTicketX1->OnClick(this, [this] { BuyTickets(1, InAppPrice::USD_1); });
  btBuyTicketX12->OnClick(this, [this] { BuyTickets(12, InAppPrice::USD_10); });
}

// Click handlers are not attached here; OnCreate does that. The base call fills the sectors, and
// the rest needs this class, so a copy without it stops there.
void LSpinGolden::DressAhead(Node& copy) {
  SpinPopup::DressAhead(copy);
  LSpinGolden* screen = copy.Get<LSpinGolden>();
  if (!screen) return;
  screen->ShowPrices();
  screen->ReloadButtons();
  screen->ShowNotifySpinNormal();
}

// Must run before BuyTickets, which charges these stored prices; until then they are 0.
void LSpinGolden::ShowPrices() {
  priceX1 = VipUtils::GetValueByPrice(InAppPrice::USD_1);
  priceX12 = VipUtils::GetValueByPrice(InAppPrice::USD_10);
  txPriceX1->SetText(std::to_string(priceX1));
  txPriceX12->SetText(std::to_string(priceX12));
}

void LSpinGolden::OnShow() {
  SpinPopup::OnShow();
  ShowNotifySpinNormal();
}

void LSpinGolden::ShowNotifySpinNormal() {
  // Either source is enough: an ad spin left today or at least one normal ticket. The wait between
  // two ads is not considered.
  const bool hasNormalSpins = SavePart<UserAdData>().dailyAdSpin < StaticValue::DAILY_LIMIT_WATCH_ADS_SPIN ||
                              ItemUtils::GetQuantityHave(ItemType::TICKET_SPIN_NORMAL) > 0;
  objNotifySpinNormal->SetActive(hasNormalSpins);
}

void LSpinGolden::OnHide() {
  SpinPopup::OnHide();
  // An answer that arrives after hiding finds the flag down and is dropped.
  isWaitingForPing = false;
}

const SpinData& LSpinGolden::Wheel() const { return SpinData::Golden(); }

void LSpinGolden::EnableSpinButtons(bool isOn) {
  btSpinByTicket->interactable = isOn && ItemUtils::GetQuantityHave(ItemType::TICKET_SPIN_GOLDEN) > 0;
}

void LSpinGolden::ReloadButtons() {
  txTickets->SetText(Extensions::ToStringNumberShort(ItemUtils::GetQuantityHave(ItemType::TICKET_SPIN_GOLDEN)));
  EnableSpinButtons(true);
}

void LSpinGolden::ClickBtSpinByTicket() {
  // Raised before the request, so that even an immediate answer is accepted.
  isWaitingForPing = true;
  PingManager::CheckPing({this, &LSpinGolden::OnOnline});
}

// The answer may come after the popup was closed, or swapped for the other wheel, which would then turn for free.
void LSpinGolden::OnOnline() {
  // The exchange reads and clears the flag in one step. Two presses before the first answer
  // therefore start one spin: the second answer finds the flag already down.
  if (!std::exchange(isWaitingForPing, false) || !IsActive()) return;
  StartSpin();
}

void LSpinGolden::BuyTickets(int quantity, InAppPrice price) {
  const std::vector<RewardData> rewards{RewardData(ItemType::TICKET_SPIN_GOLDEN, quantity),
                                        RewardData(ItemType::VIP_POINT, VipUtils::GetVipPointByPrice(price))};
  // Any quantity other than 1 is charged the price of twelve, so a new pack size needs its own
  // price here.
  UIManager::ConfirmPurchaseByCrystal(rewards, quantity == 1 ? priceX1 : priceX12, "spin_gold", "",
                                      {this, &LSpinGolden::ReloadButtons});
}

}  // namespace qm
