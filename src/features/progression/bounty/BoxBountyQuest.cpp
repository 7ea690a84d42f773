/*
 * Draws one quest of the bounty board and handles its two buttons. Load sets everything that
 * depends on the quest's state, and a routine then repeats CheckComplete each second so the
 * countdown moves and the claim button appears without a reload. Claiming pays the reward and
 * reloads the board, while dispatching hands the quest back to the board, which opens the hero
 * picker.
 */
#include "features/progression/bounty/BoxBountyQuest.h"

#include <utility>

#include "common/cells/CellReward.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "data/GameData.h"
#include "data/bounty/UserBountyData.h"
#include "data/items/ItemUtils.h"
#include "data/units/RarityData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/progression/bounty/LBounty.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(BoxBountyQuest)

void BoxBountyQuest::OnCreate() {
  btClaim->OnClick(this, &BoxBountyQuest::ClickBtClaim);
  btDispatch->OnClick(this, &BoxBountyQuest::ClickBtDispatch);
}

void BoxBountyQuest::OnShow() { Start(RoutineTimer()); }

void BoxBountyQuest::Load(LBounty& owner, std::shared_ptr<UserBounty> quest) {
  board = &owner;
  uBounty = std::move(quest);
  cellReward->Load(uBounty->GetReward(), false);
  const RarityData& rarity = *uBounty->rarityData()->GetConvertedRarityData();
  txRarity->SetText(rarity.GetRarityName());
  txRarity->color = rarity.textColor;
  // The lowest rarity still has one star: a rarity of value 2 lights stars 0, 1 and 2.
  for (int i = 0; i < Count(stars); ++i) stars[i]->SetActive(i <= ToInt(uBounty->rarity));
  txDuration->SetText(Format("{0}: {1}", Localize("Duration"), Localize("{0} Hours", uBounty->rarityData()->duration)));

  const bool isOpen = !uBounty->claimed && !uBounty->isDispatching();
  txDuration->SetActive(isOpen);
  btDispatch->SetActive(isOpen);
  groupDispatching->SetActive(uBounty->isDispatching());
  objCompleted->SetActive(uBounty->claimed);
  CheckComplete();
}

void BoxBountyQuest::CheckComplete() {
  const bool isReady = uBounty->IsReady();
  btClaim->SetActive(isReady);
  objReady->SetActive(isReady);
  // The countdown widgets matter just for a quest that is under way; the claim button above must
  // be set in any state.
  if (!uBounty->isDispatching()) return;
  const double total = TimeSpan::FromHours(uBounty->rarityData()->duration).TotalSeconds();
  const double remaining = isReady ? 0 : (uBounty->GetTimeEnd() - TimeManager::GetTimeNow()).TotalSeconds();
  txCountdown->SetText(isReady ? "" : Extensions::ToStringTimer(remaining));
  imgCountdown->color = isReady ? colorReady : colorProgressing;
  // The bar fills with elapsed time. For 8 hours, total is 28800; with 7200 seconds remaining it
  // stands at 21600 of 28800.
  imgCountdown->SetFill(total - remaining, total);
}

Routine BoxBountyQuest::RoutineTimer() {
  while (true) {
    co_await RealSeconds(1);
    // The routine starts when the box is shown, which may be before Load has given it a quest.
    if (uBounty) CheckComplete();
  }
}

void BoxBountyQuest::ClickBtClaim() {
  if (!uBounty->IsReady()) return;
  ItemUtils::Receive(uBounty->GetReward(), true, true, "bounty_quest");
  uBounty->Claim();
  // Comes after the claim, so that the board sorts and draws the quest in its new state. This box
  // may be given another quest by it.
  board->ReloadBoxes();
}

void BoxBountyQuest::ClickBtDispatch() {
  HandNavigation::NextIf(HandNavigationType::BountyOpenDispatch);
  const UserBountyData& bounty = SavePart<UserBountyData>();
  // The limit is tested before the picker opens: with 3 dispatched and a limit of 3, the player
  // gets the message instead.
  if (bounty.todayDispatched >= bounty.GetDailyLimit()) {
    return UIManager::ShowToastMessage(MessageTemplateType::COMEBACK_TOMORROW);
  }
  board->Dispatch(uBounty);
}

}  // namespace qm
