/*
 * Draws one day of the 30-day calendar from the player profile and passes its clicks to the owning
 * screen. Initialize must come first, as it sets the owner and the index the other methods use;
 * CheckAvailable can then be repeated after each claim or purchase. CheckNextDay is separate and
 * starts the countdown on tomorrow's row.
 */
#include "features/events/login/ElementDailyLogin.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/profile/UserProfileData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/login/LLogin30Day.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"

namespace qm {

REGISTER(ElementDailyLogin)

void ElementDailyLogin::Initialize(LLogin30Day& screen, int dayIndex, const Login30DayData& day) {
  owner = &screen;
  index = dayIndex;
  data = &day;
  txDay->SetText(std::to_string(index + 1));
  cellFree->Load(day.GetRewards(true));
  cellPaid->Load(day.paidRewards);
  btClaim->OnClick(this, &ElementDailyLogin::ClickBtClaim);
  btClaimMore->OnClick(this, [this] { owner->ClickBtBuyBattlePass(); });
}

void ElementDailyLogin::CheckAvailable() {
  const UserProfileData& profile = SavePart<UserProfileData>();
  const bool hasPass = profile.isPurchasedBattlePass;
  objLockPaid->SetActive(!hasPass);
  // Everything is switched off first, so the branches below only turn on what applies and a future
  // day ends with no button at all.
  for (Node* mark : {&btClaim->GetNode(), &btClaimMore->GetNode(), objClaimed.Get()}) mark->SetActive(false);
  cellFree->SetTick(false);
  cellPaid->SetTick(false);
  const bool isToday = index == profile.loginDayIndex;
  // With loginDayIndex 5, rows 0 to 4 count their free reward as taken, and row 5 does so once
  // today's claim is recorded. What is left for such a row is the pass reward: claimed, claimable,
  // or offered through the purchase button.
  if (index < profile.loginDayIndex || (isToday && profile.isClaimedLoginReward)) {
    cellFree->SetTick(true);
    const bool isPassClaimed = Contains(profile.claimedBattlePassRewards, index);
    cellPaid->SetTick(hasPass && isPassClaimed);
    objClaimed->SetActive(hasPass && isPassClaimed);
    btClaim->SetActive(hasPass && !isPassClaimed);
    btClaimMore->SetActive(!hasPass);
  } else if (isToday) {
    btClaim->SetActive(true);
  }
  // Must stay last, since it copies the final state of the claim button.
  notifyClaim->SetActive(btClaim->IsActive());
}

void ElementDailyLogin::CheckNextDay() {
  const bool isNextDay = index == SavePart<UserProfileData>().loginDayIndex + 1;
  txTime->SetActive(isNextDay);
  if (isNextDay) Start(CountDown());
}

Routine ElementDailyLogin::CountDown() {
  // The loop has no exit of its own; it writes the text at once and then every second.
  while (true) {
    ShowTime();
    co_await RealSeconds(1);
  }
}

void ElementDailyLogin::ShowTime() const {
  txTime->SetText(Format("{0} {1}", Localize("Available in"), TimeManager::FormattedTimeLeftNewDay()));
}

void ElementDailyLogin::ClickBtClaim() { owner->ClaimDay(index); }

}  // namespace qm
