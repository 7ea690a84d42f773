/*
 * Builds one row per prize day when the popup is created, then redraws the rows from the saved
 * event data each time it is shown or something is claimed or bought. A row keeps no claim state:
 * its buttons call back into the popup, which changes the save, hands out the rewards and redraws.
 * The static eventType picks the event, so it must be set before the popup is created. A claim
 * also posts EventItemChanged, which the popup itself listens to while shown.
 */
#include "features/events/core/LEventCheckIn.h"

#include "common/cells/CellReward.h"
#include "common/popups/LConfirmPurchase.h"
#include "data/GameData.h"
#include "data/events/GameEventUtils.h"
#include "data/events/UserEventData.h"
#include "data/items/ItemUtils.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/core/EventItem.h"
#include "features/events/core/EventWindow.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr std::string_view kSource = "event_check_in";

UserEventData& Events() { return SavePart<UserEventData>(); }

}  // namespace

REGISTER(CellRewardBattlePass)
REGISTER(ElementEventCheckIn)
REGISTER(LEventCheckIn)

void CellRewardBattlePass::Load(const RewardData& reward) {
  cellReward->Load(reward, false);
  SetActive(true);
}

void ElementEventCheckIn::Initialize(LEventCheckIn& popup, int dayIndex, const EventCheckInData& day) {
  controller = &popup;
  index = dayIndex;
  txDay->SetText(std::to_string(index + 1));
  Fill(cellFree, day.GetFreeRewards());
  Fill(cellPaid, day.GetPaidRewards());
  btClaim->OnClick(this, [this] { controller->ClaimDay(index); });
  // This button does not claim anything: it appears when the free part is taken and the pass is
  // missing, and leads to the purchase.
  btClaimMore->OnClick(this, [this] { controller->ClickBtBuyPass(); });
}

void ElementEventCheckIn::Fill(const std::vector<Ref<CellRewardBattlePass>>& cells,
                               const std::vector<RewardData>& rewards) {
  // The row has a fixed set of cells. With three cells and two rewards, the third is hidden;
  // rewards past the last cell are not drawn.
  for (int i = 0; i < Count(cells); ++i) {
    if (i < Count(rewards)) {
      cells[i]->Load(rewards[i]);
    } else {
      cells[i]->SetActive(false);
    }
  }
}

void ElementEventCheckIn::SetCompleted(const std::vector<Ref<CellRewardBattlePass>>& cells) const {
  for (CellRewardBattlePass* cell : cells) cell->SetComplete(true);
}

void ElementEventCheckIn::CheckAvailable() {
  const GameEvent event = LEventCheckIn::eventType;
  const UserEventData& events = Events();
  const bool hasPass = events.IsPurchasedBattlePass(event);
  for (CellRewardBattlePass* cell : cellPaid) cell->SetLock(!hasPass);
  // The row is redrawn many times, so its marks and buttons are first put back to the unclaimed
  // state; the branches below mostly switch things on.
  for (const auto* cells : {&cellFree, &cellPaid}) {
    for (CellRewardBattlePass* cell : *cells) cell->SetComplete(false);
  }
  for (Node* mark : {&btClaim->GetNode(), &btClaimMore->GetNode(), objClaimed.Get()}) mark->SetActive(false);
  btClaim->interactable = true;
  // A day not yet reached keeps its claim button in view but greyed out, and its claim records are
  // not looked at.
  if (!UserEventData::IsPassedDayCheckIn(event, index)) {
    btClaim->SetActive(true);
    btClaim->interactable = false;
    return;
  }
  const bool isFreeClaimed = events.IsClaimedFreeBattlePass(event, index);
  if (isFreeClaimed) SetCompleted(cellFree);
  // With both parts taken the day is marked as claimed. With the free part taken and no pass, the
  // offer to buy is shown. If the pass was bought after the free part was taken, the last branch
  // shows the claim button again, now for the paid part.
  if (isFreeClaimed && hasPass && events.IsClaimedPaidBattlePass(event, index)) {
    SetCompleted(cellPaid);
    objClaimed->SetActive(true);
  } else if (isFreeClaimed && !hasPass) {
    btClaimMore->SetActive(true);
  } else {
    btClaim->SetActive(true);
  }
}

void LEventCheckIn::OnCreate() {
  const BaseGameEventData* settings = GameEventUtils::GetEventData(eventType);
  // Without settings for the event the popup gets no rows and no click handlers.
  if (!settings) return;
  EventItem::ShowIcon(*icItem, eventType);
  // Worked out once and kept, so that the price on the label and the one asked for in
  // ClickBtBuyPass are the same number.
  priceCrystal = VipUtils::GetValueByPrice(settings->pricePass);
  txPricePass->SetText(std::to_string(priceCrystal));
  for (int day = 0; day < Count(settings->checkinPrizes); ++day) {
    ElementEventCheckIn& element = elementPrefab.Instantiate<ElementEventCheckIn>(groupElements);
    element.GetNode().SetName(Format("day{0}", day + 1));
    element.Initialize(*this, day, settings->checkinPrizes[day]);
    elements.push_back(&element);
  }
  btBuyPass->OnClick(this, &LEventCheckIn::ClickBtBuyPass);
  btClaimAll->OnClick(this, &LEventCheckIn::ClickBtClaimAll);
}

void LEventCheckIn::OnShow() {
  ReloadItemHave();
  ReloadElements();
  Start(RunTimer());
  ListenWhileShown(EventID::EventItemChanged, this, &LEventCheckIn::ReloadItemHave);
}

void LEventCheckIn::ReloadItemHave() {
  txItemHave->SetText(std::to_string(ItemUtils::GetQuantityHave(GameEventUtils::GetEventItemType(eventType))));
}

// Has to run after every change to the claims or the pass, since the rows do not watch the save
// themselves.
void LEventCheckIn::ReloadElements() {
  btBuyPass->SetActive(!Events().IsPurchasedBattlePass(eventType));
  btClaimAll->SetActive(!Events().GetUnclaimedRewards(eventType).empty());
  for (ElementEventCheckIn* element : elements) element->CheckAvailable();
}

Routine LEventCheckIn::RunTimer() {
  while (true) {
    // Asked anew each second, so the text goes blank by itself once the run is over. The first
    // pass sets the text before any waiting.
    const std::optional<TimeSpan> left = EventWindow::TimeLeft(eventType);
    txTimeLeft->SetText(left ? Localize("Ends in: {0}", Extensions::GetFormattedTimerShort(*left)) : "");
    co_await RealSeconds(1);
  }
}

void LEventCheckIn::ClaimDay(int dayIndex) {
  // Taken before the claim is recorded, because recording it is what removes these rewards from
  // the unclaimed ones.
  const std::vector<RewardData> rewards = Events().GetUnclaimedRewards(eventType, dayIndex);
  // Nothing is left to give, for example on a second press after the claim went through, so only
  // the rows are redrawn.
  if (rewards.empty()) return ReloadElements();
  Events().ClaimCheckInRewards(eventType, dayIndex);
  ItemUtils::Receive(rewards, true, true, kSource);
  ReloadElements();
  PostEvent(EventID::EventItemChanged);
}

// The list is made at the click, and the days recorded are those of the same instant: a day that began while the
// popup stood open is paid too.
void LEventCheckIn::ClickBtClaimAll() {
  const std::vector<RewardData> rewards = Events().GetUnclaimedRewards(eventType);
  if (rewards.empty()) return ReloadElements();
  ItemUtils::Receive(rewards, true, true, kSource);
  Events().ClaimAllCheckInRewards(eventType);
  PostEvent(EventID::EventItemChanged);
  ReloadElements();
}

void LEventCheckIn::ClickBtBuyPass() {
  // The pass is recorded in the callback, not here. The redraw then unlocks the paid cells and
  // reopens days whose free part was already taken.
  UIManager::ConfirmPurchaseByCrystal({}, priceCrystal, "battle_pass_event", ToString(eventType.Get()),
                                      {this, [this] {
                                         Events().PurchaseBattlePass(eventType);
                                         ReloadElements();
                                       }});
}

}  // namespace qm
