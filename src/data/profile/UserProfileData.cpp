/*
 * Keeps the player's identity, account level, VIP points, calendars and one-time marks.
 * `ValidateData` mends the stored instants and has to run before `RefreshNewDay`, which derives
 * the calendar from them. Neither works on dates here until the server's time is known. Claims go
 * into lists without duplicates, and a change sets `isDataChanged`. Experience and VIP points
 * reach beyond the profile: gained levels hand out items, and VIP points feed the purchase record.
 */
#include "data/profile/UserProfileData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/items/ItemUtils.h"
#include "data/online/ProfileDataModel.h"
#include "data/profile/LevelUpData.h"
#include "data/profile/StaticAccountLevelData.h"
#include "data/shop/UserPurchaseData.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"

namespace qm {

REGISTER_SAVE_PART(UserProfileData, 10, "profile", "key_user_profile", "load_profile_error", Localizable("Profile"))

namespace {

using Extensions::ToDateTime;
using Extensions::ToMiliseconds;

constexpr int kGemsPerLevel = 10;
constexpr int kStaminaPerLevel = 10;
constexpr int kStarterRewardDays = 7;
constexpr int kMaxRatePrompts = 3;
/// Far enough back to lie in another week and month.
constexpr int kDaysBeforeFirstRollover = 31;

const StaticAccountLevelData& Levels() { return StaticTable<StaticAccountLevelData>(); }

bool IsUnset(double instant) { return instant == StaticValue::defaultDateMiliseconds || instant <= 0; }

int DaysBetween(DateTime from, DateTime to) { return (to.Date() - from.Date()).Days(); }

}  // namespace

void UserProfileData::ValidateData() {
  exp = std::max(exp, 0);
  loginDayIndex = std::clamp(loginDayIndex, 0, kLoginCycleDays - 1);
  if (!MasterInfo::isFetchedTime()) return;

  const DateTime now = TimeManager::GetTimeNow();
  const auto repair = [this](double& instant, DateTime value) {
    instant = ToMiliseconds(value);
    isDataChanged = true;
  };
  if (IsUnset(firstTimeLogin)) repair(firstTimeLogin, now);
  // Suppose day 10 was rolled into and the clock falls to 8, then to 5. The first fall records 10
  // and sets the last login to 8; the second finds 8 below 10 and keeps 10. The record is taken
  // before the repair overwrites the day.
  if (lastDayLogin > ToMiliseconds(now)) {
    // The clock went back: the day rolled into keeps its claims when the clock comes forward to it again.
    if (IsUnset(dayBeforeClockWentBack) || lastDayLogin > dayBeforeClockWentBack) dayBeforeClockWentBack = lastDayLogin;
    repair(lastDayLogin, now);
  } else if (IsUnset(lastDayLogin)) {
    // With the reward claimed, today is taken as rolled into already; otherwise the date is put 31
    // days back.
    repair(lastDayLogin, isClaimedLoginReward ? now.Date() : now.AddDays(-kDaysBeforeFirstRollover));
  }
  if (lastTimeBackUp > ToMiliseconds(now)) repair(lastTimeBackUp, now.AddSeconds(-GameData::intervalBackup));
}

void UserProfileData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  if (!MasterInfo::isFetchedTime()) return;
  // Has to read `lastDayLogin` before it is overwritten below. A new profile is dated 31 days
  // before its first login, and -31 / 30 truncates to -1, so the index stays unset on the first
  // day. On the next rollover both dates are the same day, and 0 / 30 starts cycle 0.
  if (loginMonthIndex == -1) {
    loginMonthIndex = DaysBetween(ToDateTime(firstTimeLogin), ToDateTime(lastDayLogin)) / kLoginCycleDays;
  }
  lastDayLogin = ToMiliseconds(TimeManager::GetTimeNow().Date());
  // Only a strictly later day drops the record; returning to that same day keeps it.
  if (lastDayLogin > dayBeforeClockWentBack) dayBeforeClockWentBack = StaticValue::defaultDateMiliseconds;
  // An unclaimed day waits, so days away do not use up calendar days.
  if (isClaimedLoginReward) AdvanceLoginCalendar();
  isShowedRateToday = false;
  DebugCustom::Log("FirstDay={0} | LastDay={1} | MonthIndex={2}", firstTimeLogin, lastDayLogin, loginMonthIndex);
}

std::optional<DateTime> UserProfileData::DayBeforeClockWentBack() const {
  if (IsUnset(dayBeforeClockWentBack)) return std::nullopt;
  return ToDateTime(dayBeforeClockWentBack).Date();
}

// Steps to the next calendar day. From index 29 it wraps to 0, starts a new cycle and ends the
// battle pass, whose claims belong to one cycle.
void UserProfileData::AdvanceLoginCalendar() {
  isClaimedLoginReward = false;
  if (++loginDayIndex < kLoginCycleDays) return;
  loginDayIndex = 0;
  ++loginMonthIndex;
  isPurchasedBattlePass = false;
  claimedBattlePassRewards.clear();
}

void UserProfileData::SetName(std::string_view newName) {
  if (newName.empty()) return;
  userName = newName;
  ++nameChanges;
  isDataChanged = true;
  PostEvent(EventID::ChangeName);
}

void UserProfileData::ChangeAvatar(HeroID id) {
  // Choosing the face already worn does not count as a change, so `isChangedAvatar` stays as it
  // was.
  if (id == avatarId) return;
  avatarId = id;
  isChangedAvatar = true;
  isDataChanged = true;
  PostEvent(EventID::ChangeAvatar);
}

ProfileDataModel UserProfileData::GetProfileDataModel() const {
  return {userName, avatarId, GetAccountLevel(), vipPoints};
}

int UserProfileData::GetAccountLevel() const { return Levels().GetLevelByExp(exp); }

float UserProfileData::GetAccountLevelProgress() const { return Levels().GetLevelProgress(exp); }

void UserProfileData::ReceiveExpAccount(int quantity) {
  if (quantity < 1) return;
  const int before = GetAccountLevel();
  // Added in 64 bits so that the sum cannot overflow, then capped at the start of the top level.
  exp = std::min(SaturateToInt(std::int64_t{exp} + quantity), Levels().MaxExp());
  isDataChanged = true;
  if (const int after = GetAccountLevel(); after > before) RewardLevelUp(before, after);
  PostEvent(EventID::ReceiveExpAccount, quantity);
}

// Pays one lump for all levels gained: from 3 to 5 gives 20 gems and 20 stamina, with a single
// event.
void UserProfileData::RewardLevelUp(int before, int after) {
  const int levels = after - before;
  const LevelUpData levelUp{
      before, after, {{ItemType::GEMS, kGemsPerLevel * levels}, {ItemType::STAMINA, kStaminaPerLevel * levels}}};
  ItemUtils::Receive(levelUp.rewards, /*showPopup=*/false, /*playSfx=*/true, "level_up_rewards", std::to_string(after));
  PostEvent(EventID::LevelUp, levelUp);
}

void UserProfileData::ReceiveVipPoints(int value) {
  if (value < 1) return;
  // Has to be read before the points rise, or the level held until then is lost.
  DynamicValue::lastVipLevel = VipUtils::GetCurrentVipLevel();
  vipPoints = SaturateToInt(std::int64_t{vipPoints} + value);
  isDataChanged = true;

  UserPurchaseData& purchases = SavePart<UserPurchaseData>();
  purchases.StorePiggyBank(static_cast<float>(value));
  purchases.ObtainVipPoint(value);
  PostEvent(EventID::ReceiveVipPoint, value);
}

bool UserProfileData::IsClaimVipRewards(int vipId, bool isFree) const {
  return Contains(isFree ? vipFreeClaimed : vipPaidClaimed, vipId);
}

void UserProfileData::ClaimVipRewards(int vipId, bool isFree) {
  // `|=` keeps a flag set by an earlier change when the id is already in the list.
  isDataChanged |= AddUnique(isFree ? vipFreeClaimed : vipPaidClaimed, vipId);
  if (isFree) PostEvent(EventID::ClaimVipFreeRewards);
}

void UserProfileData::ClaimLoginReward() {
  isClaimedLoginReward = true;
  isDataChanged = true;
  PostEvent(EventID::ClaimLoginReward);
}

void UserProfileData::PurchaseLoginBattlePass() {
  isPurchasedBattlePass = true;
  isDataChanged = true;
}

void UserProfileData::ClaimBattlePassReward(int index) { isDataChanged |= AddUnique(claimedBattlePassRewards, index); }

void UserProfileData::ClaimAllRewards() {
  ClaimLoginReward();
  if (!isPurchasedBattlePass) return;
  // Includes the current day: at index 4 the pass marks rewards 0 to 4.
  for (int index = 0; index <= loginDayIndex; ++index) ClaimBattlePassReward(index);
}

int UserProfileData::GetDayClaimedLogin() const {
  if (loginMonthIndex < 0) return 0;
  // In cycle 1 at index 4, with today claimed, this is 30 + 4 + 1 = 35.
  return loginMonthIndex * kLoginCycleDays + loginDayIndex + (isClaimedLoginReward ? 1 : 0);
}

void UserProfileData::Claim7DayRewards(int index) { isDataChanged |= AddUnique(claimed7Day, index); }

bool UserProfileData::IsReady7Day(int index) const {
  // Counts calendar days, not spans of 24 hours: after a first login at 23:50, day 1 is ready ten
  // minutes later.
  return !Contains(claimed7Day, index) && DaysBetween(ToDateTime(firstTimeLogin), TimeManager::GetTimeNow()) >= index;
}

bool UserProfileData::IsAny7DayReady() const {
  return std::ranges::any_of(std::views::iota(0, 7), [this](int day) { return IsReady7Day(day); });
}

bool UserProfileData::IsClaimedAll7DayRewards() const { return Count(claimed7Day) >= kStarterRewardDays; }

bool UserProfileData::IsCompletedTutorial(TutorialType type) const { return Contains(completedTutorials, type); }

void UserProfileData::SetCompleteTutorial(TutorialType type) { isDataChanged |= AddUnique(completedTutorials, type); }

bool UserProfileData::IsUsedGiftcode(std::string_view code) const { return Contains(usedGiftcodes, code); }

void UserProfileData::UseGiftcode(std::string_view code) {
  isDataChanged |= AddUnique(usedGiftcodes, std::string(code));
}

bool UserProfileData::IsAvailableShowRate() const {
  // The daily mark is cleared on rollover but the count is not, so three prompts are the limit for
  // good.
  return !isRated && !isShowedRateToday && countShowRate < kMaxRatePrompts;
}

void UserProfileData::ShowPopupRate() {
  isShowedRateToday = true;
  ++countShowRate;
  isDataChanged = true;
}

void UserProfileData::OpenStoreRate() {
  isRated = true;
  isDataChanged = true;
}

void UserProfileData::JoinCommunity() {
  if (joinedCommunity) return;
  joinedCommunity = true;
  isDataChanged = true;
}

void UserProfileData::SaveTimeBackUpData() {
  lastTimeBackUp = TimeManager::GetMilisecondsNow();
  isDataChanged = true;
}

void UserProfileData::SaveDataToServer() {
  savedDataToday = true;
  isDataChanged = true;
}

std::string UserProfileData::GetNoteBackup() const {
  if (IsUnset(lastTimeBackUp)) return Localize("We have not synced your data to the server yet.");
  const TimeSpan age = TimeManager::GetTimeNow() - ToDateTime(lastTimeBackUp);
  // Whole units, rounded down: 90 minutes reads as 1h, and 30 seconds is lifted to 1m rather than
  // 0m.
  const std::string ago = age.TotalHours() >= 1 ? Localize("{0}h ago", TruncateToInt(age.TotalHours()))
                                                : Localize("{0}m ago", std::max(1, TruncateToInt(age.TotalMinutes())));
  return Localize("Last time backed up data") + ": " + ago;
}

}  // namespace qm
