/*
 * Runs the normal wheel's screen, where a spin is paid for with a ticket or a rewarded ad. Both
 * ways set the wheel's isSpinByAds and then call the shared StartSpin; the wheel reads that flag
 * when it takes payment. Ads have two separate limits: a daily count kept in the save, which
 * disables the button, and a 15-second gap kept in a static, which outlives the popup and is
 * checked on the press. Two routines keep the matching countdown texts current.
 */
#include "features/events/spin/LSpinNormal.h"

#include <cmath>

#include "common/cells/CellReward.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserAdData.h"
#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/spin/SpinData.h"
#include "features/events/spin/SpinWheel.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/RewardedAdRequest.h"
#include "foundation/StaticValue.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// With a daily limit of 10 and 3 ad spins used, 7 are left.
int AdSpinsLeft() { return StaticValue::DAILY_LIMIT_WATCH_ADS_SPIN - SavePart<UserAdData>().dailyAdSpin; }

const bool kIsNormalSpinDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::SPIN_NORMAL), &SpinPopup::DressAhead);

}  // namespace

REGISTER(LSpinNormal)

void LSpinNormal::OnCreate() {
  SpinPopup::OnCreate();
  // Zero means no ad spin yet in this run. Moving the time back one interval makes the first ad
  // available at once: opened at second 5, it becomes -10, and the wait is -10 + 15 - 5 = 0
  // instead of 10.
  if (lastTimeWatchAds == 0) lastTimeWatchAds = Time::RealNow() - INTERVAL_WATCH_ADS;
  btSpinByTicket->OnClick(this, &LSpinNormal::ClickBtSpinByTicket);
  btSpinByAds->OnClick(this, &LSpinNormal::ClickBtSpinByAds);
  btGoldenSpin->OnClick(this, [this] { SwapTo(UIKey::SPIN_GOLDEN); });
  HandNavigation::Offer(HandNavigationType::SpinByAd, btSpinByAds);
}

void LSpinNormal::OnShow() {
  SpinPopup::OnShow();
  ReloadCooldown();
  objNotifyGolden->SetActive(ItemUtils::GetQuantityHave(ItemType::TICKET_SPIN_GOLDEN) > 0);
  ListenWhileShown(EventID::HandNavigation, this, &LSpinNormal::OnNextHandNavigation);
}

const SpinData& LSpinNormal::Wheel() const { return SpinData::Normal(); }

// Zero or less means an ad may be watched. Granted at second 100 and asked at 106, it gives 100 +
// 15 - 106 = 9.
double LSpinNormal::SecondsToWait() { return lastTimeWatchAds + INTERVAL_WATCH_ADS - Time::RealNow(); }

// While the wheel turns neither button may start another spin, whatever refreshes them: a press then would pay for a
// spin that the turning wheel ignores.
void LSpinNormal::EnableSpinButtons(bool isOn) {
  const bool isPressable = isOn && !IsSpinning();
  btSpinByTicket->interactable = isPressable && ItemUtils::GetQuantityHave(ItemType::TICKET_SPIN_NORMAL) > 0;
  btSpinByAds->interactable = isPressable && AdSpinsLeft() > 0;
}

void LSpinNormal::ReloadButtons() {
  txTickets->SetText(Extensions::ToStringNumberShort(ItemUtils::GetQuantityHave(ItemType::TICKET_SPIN_NORMAL)));
  btSpinByAds->SetActive(true);
  txDailyRemaining->SetText(Format("{0}/{1}", AdSpinsLeft(), StaticValue::DAILY_LIMIT_WATCH_ADS_SPIN));
  EnableSpinButtons(true);
  txTimeRefresh->SetActive(AdSpinsLeft() <= 0);
  // ReloadButtons runs many times while the popup is open, so the routine starts only if it isn't
  // already running.
  if (AdSpinsLeft() <= 0) StartUnlessRunning(routineRefreshAds, RunTimeRefresh());
}

Routine LSpinNormal::RunTimeRefresh() {
  while (true) {
    txTimeRefresh->SetText(Format("{0}: {1}", Localize("Refresh in"), TimeManager::FormattedTimeLeftNewDay()));
    co_await RealSeconds(1);
  }
}

void LSpinNormal::ReloadCooldown() {
  const double wait = SecondsToWait();
  const bool isCooling = wait > 0;
  txDailyRemaining->SetActive(!isCooling);
  txCooldownAds->SetActive(isCooling);
  // Rounded up so that the countdown outlasts the real wait: 8.2 seconds left gives 9 one-second
  // steps. A countdown still under way is replaced, so two never write the same text.
  if (isCooling) Restart(routineCooldown, CountDownCooldown(std::ceil(wait)));
}

Routine LSpinNormal::CountDownCooldown(double seconds) {
  for (; seconds > 0; --seconds) {
    txCooldownAds->SetText(Extensions::ToStringTimer(seconds));
    co_await RealSeconds(1);
  }
  ReloadButtons();
  ReloadCooldown();
}

void LSpinNormal::ClickBtSpinByTicket() {
  // Must be set before StartSpin. A value left over from an ad spin would make the wheel count
  // another ad instead of taking a ticket.
  spinWheel->isSpinByAds = false;
  StartSpin();
  PostEvent(EventID::ReloadGuideQuest);
}

void LSpinNormal::ClickBtSpinByAds() {
  HandNavigation::Next();
  // The button stays pressable during the gap between ads, since EnableSpinButtons checks only the
  // daily limit; the wait is enforced here.
  if (const double wait = SecondsToWait(); wait > 0) {
    return UIManager::ShowToastMessage(Localize("Please wait {0} seconds", RoundToInt(wait)), false);
  }
  PostEvent(EventID::WatchRewardedAd,
            RewardedAdRequest{.placement = "rewarded_lucky_spin", .onFinished = {this, &LSpinNormal::OnAdWatched}});
}

void LSpinNormal::OnAdWatched() {
  // The gap counts from the end of the ad, not from the press. It has to be stored before
  // ReloadCooldown, which works out the wait from it.
  lastTimeWatchAds = Time::RealNow();
  spinWheel->isSpinByAds = true;
  StartSpin();
  PostEvent(EventID::ReloadGuideQuest);
  ReloadCooldown();
}

void LSpinNormal::OnNextHandNavigation() {
  if (HandNavigation::currentType == HandNavigationType::SpinByAd) HandNavigation::Active(btSpinByAds);
}

}  // namespace qm
