/*
 * Runs the bounty board: it lists the quests, sells a refresh for gems and opens the popups for
 * dispatching, board level and guide. ReloadBoxes is the single place that redraws the list and
 * counters, and it runs on show, after a dispatch event, after a claim and after a bought refresh.
 * The boxes call back into the board, which passes the quest to be dispatched on to the picker.
 */
#include "features/progression/bounty/LBounty.h"

#include <utility>

#include "common/tutorial_guide/HandNavigation.h"
#include "data/GameData.h"
#include "data/bounty/UserBountyData.h"
#include "data/items/ItemUtils.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "features/progression/bounty/BoxBountyQuest.h"
#include "features/progression/bounty/PopupBountyDispatch.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr int kBoxesInSight = 5;

UserBountyData& Board() { return SavePart<UserBountyData>(); }

}  // namespace

REGISTER(LBounty)

void LBounty::OnCreate() {
  btRefresh->OnClick(this, &LBounty::ClickBtRefresh);
  btBoardLevel->OnClick(this, &LBounty::ClickBtBoardLevel);
  btGuide->OnClick(this, &LBounty::ClickBtGuide);
}

void LBounty::OnShow() {
  ListenWhileShown(EventID::NewDay, this, [this] { Close(); });
  ListenWhileShown(EventID::StartBountyQuest, this, &LBounty::ReloadBoxes);
  ListenWhileShown(EventID::HandNavigation, this, &LBounty::OnNextHandNavigation);
  Start(RunTimer());
  ReloadBoxes();
}

void LBounty::Back() {
  // Going back closes one open popup at a time, and the board itself just when none of the three
  // is open.
  for (BaseUI* popup : std::initializer_list<BaseUI*>{popupDispatch, popupBoardLevel, popupGuide}) {
    if (popup->IsActive()) return popup->Close();
  }
  Close();
}

void LBounty::ReloadBoxes() {
  // A board without quests is filled before it is listed, at no gem cost.
  if (Board().quests.empty()) Board().Refresh();
  quests = Board().GetSorted();
  // The callback reads the member list, so `quests` must be replaced before the rows are shown. A
  // box and its row number then refer to the same entry.
  scroller->Show<BoxBountyQuest>(this, quests.size(),
                                 [this](BoxBountyQuest& box, int i) { box.Load(*this, quests[i]); });
  scroller->scrolls = Count(quests) > kBoxesInSight;
  txBoardLevel->SetText(Localize("Lv.{0}", Board().GetBoardLevel()));
  txDispatched->SetText(
      Format("{0}: {1}/{2}", Localize("Daily Limit"), Board().todayDispatched, Board().GetDailyLimit()));
}

void LBounty::Dispatch(std::shared_ptr<UserBounty> uBounty) { popupDispatch->Open(std::move(uBounty)); }

void LBounty::ClickBtRefresh() {
  UIManager::ShowNotice({.content = Localize("Spend {0} gems to refresh quests?", StaticValue::BOUNTY_REFRESH_GEM_COST),
                         .isLocalizeContent = false,
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, [this] { BuyRefresh(); }}});
}

void LBounty::ClickBtBoardLevel() { popupBoardLevel->Show(); }

void LBounty::ClickBtGuide() { popupGuide->Show(); }

void LBounty::BuyRefresh() {
  // The balance is tested on confirming, not when the question is asked, so it is the amount held
  // at the moment of payment that counts.
  if (ItemUtils::GetQuantityHave(ItemType::GEMS) < StaticValue::BOUNTY_REFRESH_GEM_COST) {
    return UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
  }
  ItemUtils::Consume(ItemType::GEMS, StaticValue::BOUNTY_REFRESH_GEM_COST, "bounty_quest_refresh");
  Board().Refresh();
  ReloadBoxes();
}

// Points the tutorial hand at the first quest that can still be dispatched, passing over those
// under way or claimed. If no such quest has a cell, the hand is put away.
void LBounty::OnNextHandNavigation() {
  if (HandNavigation::currentType != HandNavigationType::BountyOpenDispatch) return;
  for (int i = 0; i < Count(quests); ++i) {
    if (quests[i]->isDispatching() || quests[i]->claimed) continue;
    // Scrolling comes first, to bring the row into view before its cell is asked for; the cell may
    // still be null, and then the next quest is tried.
    scroller->ScrollToIndex(i);
    if (const Node* box = scroller->CellAt(i)) return HandNavigation::Active(box->Get<BoxBountyQuest>()->btDispatch);
  }
  HandNavigation::Deactive();
}

Routine LBounty::RunTimer() {
  while (true) {
    // Written before the wait, so the label is right at once and not a second late.
    txRefreshTime->SetText(Format("{0}: {1}", Localize("Refresh in"), TimeManager::FormattedTimeLeftNewDay()));
    co_await RealSeconds(1);
  }
}

}  // namespace qm
