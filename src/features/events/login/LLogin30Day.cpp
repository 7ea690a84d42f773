/*
 * Runs the 30-day login calendar: it builds a row per day, grants free and pass rewards, and sells
 * the pass for crystals. Claims and purchases change the profile and then call ReloadElements,
 * which redraws the buttons and rows from it. The rows hold no claim state of their own and call
 * back into ClaimDay and ClickBtBuyBattlePass.
 */
#include "features/events/login/LLogin30Day.h"

#include "common/popups/LConfirmPurchase.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserProfileData.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "features/events/login/ElementDailyLogin.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr std::string_view kSource = "login_30_day";
constexpr int kDaysInAWeek = 7;
/// The height of a week of rows.
constexpr float kWeekHeight = 700;
constexpr int kLastWeekStart = 28;
constexpr float kLastWeekScroll = 2300;

UserProfileData& Profile() { return SavePart<UserProfileData>(); }

void Grant(const std::vector<RewardData>& rewards, std::string_view sourceId) {
  ItemUtils::Receive(rewards, true, true, kSource, sourceId);
}

}  // namespace

REGISTER(LLogin30Day)

void LLogin30Day::OnCreate() {
  const auto& days = StaticTable<std::vector<Login30DayData>>();
  for (int day = 0; day < Count(days); ++day) {
    ElementDailyLogin& element = elementPrefab.Instantiate<ElementDailyLogin>(scrollRect);
    element.GetNode().SetName(Format("day{0}", day + 1));
    element.Initialize(*this, day, days[day]);
    elements.push_back(&element);
  }
  // The price is worked out once here, so the label and the purchase use the same number.
  priceCrystal = VipUtils::GetValueByPrice(InAppPrice::USD_10);
  txPriceBattlePass->SetText(std::to_string(priceCrystal));
  btClaimAll->OnClick(this, &LLogin30Day::ClickBtClaimAll);
  btBuyBattlePass->OnClick(this, &LLogin30Day::ClickBtBuyBattlePass);
}

void LLogin30Day::OnShow() { ReloadElements(); }

void LLogin30Day::ReloadElements() {
  const bool hasPass = Profile().isPurchasedBattlePass;
  btBuyBattlePass->SetActive(!hasPass);
  objPurchased->SetActive(hasPass);
  btClaimAll->SetActive(!Login30DayData::GetUnclaimedRewards().empty());
  for (ElementDailyLogin* element : elements) element->CheckAvailable();
}

void LLogin30Day::OnAnimationDone() {
  // Scrolling stays off until PlaceRows has waited for the end of the frame and is about to set
  // the position.
  scrollRect->scrolls = false;
  for (ElementDailyLogin* element : elements) element->CheckNextDay();
  Start(PlaceRows());
}

Routine LLogin30Day::PlaceRows() {
  co_await EndOfFrame();
  scrollRect->scrolls = true;
  const int today = Profile().loginDayIndex;
  // The integer division comes first and picks the week: day index 15 gives 15 / 7 = 2, so 1400.
  // Index 27 gives 2100, and from 28 on the fixed last position is used.
  scrollRect->SetScroll(today < kLastWeekStart ? today / kDaysInAWeek * kWeekHeight : kLastWeekScroll);
}

void LLogin30Day::ClaimDay(int dayIndex) {
  // Collected before anything is recorded, because the claims below change what counts as
  // unclaimed.
  const std::vector<RewardData> rewards = Login30DayData::GetUnclaimedRewards(dayIndex);
  if (rewards.empty()) return ReloadElements();
  UserProfileData& profile = Profile();
  // The free reward is recorded only for today's row; claiming an earlier row records just the
  // pass reward, if the pass is owned.
  if (dayIndex == profile.loginDayIndex && !profile.isClaimedLoginReward) profile.ClaimLoginReward();
  if (profile.isPurchasedBattlePass) profile.ClaimBattlePassReward(dayIndex);
  Grant(rewards, std::to_string(dayIndex + 1));
  ReloadElements();
}

// The list is made at the click: a day may have begun while the calendar was open.
void LLogin30Day::ClickBtClaimAll() {
  const std::vector<RewardData> rewards = Login30DayData::GetUnclaimedRewards();
  if (rewards.empty()) return ReloadElements();
  // Uses the list taken above, so marking everything as claimed afterwards cannot empty it.
  Grant(rewards, "claim_all");
  Profile().ClaimAllRewards();
  ReloadElements();
}

void LLogin30Day::ClickBtBuyBattlePass() {
  UIManager::ConfirmPurchaseByCrystal({}, priceCrystal, std::string(kSource), "",
                                      {this, [this] {
                                         // The pass is recorded in the callback handed to the
                                         // confirmation, not at the click, and the reload then
                                         // unlocks the pass rewards in the rows.
                                         Profile().PurchaseLoginBattlePass();
                                         ReloadElements();
                                       }});
}

}  // namespace qm
