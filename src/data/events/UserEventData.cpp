/*
 * Stores check-in claims, bought passes, daily ad counts and the records of the live events.
 * Check-in days are indices from 0, counted from the event's start. `DaysCome` feeds the reward
 * lists, claiming all days and the notification, so they agree on which days count. Claiming only
 * records the days, so rewards must be read with `GetUnclaimedRewards` first.
 */
#include "data/events/UserEventData.h"

#include "data/MasterInfo.h"
#include "data/events/BaseGameEventData.h"
#include "data/events/GameEventUtils.h"
#include "engine/core/Lists.h"
#include "foundation/time/TimeManager.h"

namespace qm {
namespace {

std::vector<int> DaysCome(GameEvent event) {
  const BaseGameEventData* settings = GameEventUtils::GetEventData(event);
  std::vector<int> days;
  // An event without settings has no days, which spares the callers a null check.
  for (int day = 0; settings && day < Count(settings->checkinPrizes); ++day) {
    if (UserEventData::IsPassedDayCheckIn(event, day)) days.push_back(day);
  }
  return days;
}

}  // namespace

REGISTER_SAVE_PART(UserEventData, 90, "events", "key_user_events", "load_events_error", Localizable("Events"))

void UserEventData::RefreshNewDay() {
  BaseUserData::RefreshNewDay();
  dailyAd.clear();
}

void UserEventData::CheckTimeEvents() {
  // Until both the time and the configuration are fetched, the start times may still be defaults
  // and the clock may be off. A check made then could take a current record for an old one and
  // wipe it.
  if (!MasterInfo::isFetchedTime() || !MasterInfo::isFetchedConfig()) return;
  slotMachine.CheckTime();
  treasureHunt.CheckTime();
  legionWar.CheckTime();
}

// The purchase is erased with the claims, so the pass must be bought again for a new run.
void UserEventData::ResetBattlePass(GameEvent event) {
  isPurchasedBattlePass.erase(event);
  claimedFreePass.erase(event);
  claimedPaidPass.erase(event);
  isDataChanged = true;
}

void UserEventData::PurchaseBattlePass(GameEvent event) {
  isPurchasedBattlePass[event] = true;
  isDataChanged = true;
}

bool UserEventData::IsPassedDayCheckIn(GameEvent event, int index) {
  // Day 0 comes with the start itself and day 2 two days later. There is no upper limit, so days
  // stay claimable after the event has ended.
  return TimeManager::GetTimeNow() >= GameEventUtils::GetTimeEventStart(event).AddDays(index);
}

bool UserEventData::IsClaimedFreeBattlePass(GameEvent event, int index) const {
  return Contains(claimedFreePass.GetOr(event), index);
}

bool UserEventData::IsClaimedPaidBattlePass(GameEvent event, int index) const {
  return Contains(claimedPaidPass.GetOr(event), index);
}

std::vector<RewardData> UserEventData::GetUnclaimedRewards(GameEvent event, int index) const {
  std::vector<RewardData> rewards;
  // This also protects the lookup below: a day listed by `DaysCome` proves that the settings exist
  // and the index is within `checkinPrizes`.
  if (!Contains(DaysCome(event), index)) return rewards;
  const EventCheckInData& day = GameEventUtils::GetEventData(event)->checkinPrizes[index];
  if (!IsClaimedFreeBattlePass(event, index)) Append(rewards, day.GetFreeRewards());
  if (IsPaidRewardDue(event, index)) Append(rewards, day.GetPaidRewards());
  return rewards;
}

std::vector<RewardData> UserEventData::GetUnclaimedRewards(GameEvent event) const {
  std::vector<RewardData> rewards;
  for (int day : DaysCome(event)) Append(rewards, GetUnclaimedRewards(event, day));
  return rewards;
}

// Does not check that the day has come, so the caller must pass one that has. Days are stored as
// bytes, which limits the index to 0 to 255.
void UserEventData::ClaimCheckInRewards(GameEvent event, int index) {
  const auto day = static_cast<std::uint8_t>(index);
  AddUnique(claimedFreePass[event], day);
  std::vector<std::uint8_t>& paidDays = claimedPaidPass[event];
  // Without the pass only the free part is marked. If the pass is bought later, the paid rewards
  // of days already claimed become due.
  if (IsPurchasedBattlePass(event)) AddUnique(paidDays, day);
  isDataChanged = true;
}

void UserEventData::ClaimAllCheckInRewards(GameEvent event) {
  for (int day : DaysCome(event)) ClaimCheckInRewards(event, day);
}

bool UserEventData::IsNotifyDailyRewards(GameEvent event) const {
  // Looks at the claim marks, not at the amounts, so an unclaimed day counts even if its rewards
  // are empty.
  return AnyOf(DaysCome(event),
               [&](int day) { return !IsClaimedFreeBattlePass(event, day) || IsPaidRewardDue(event, day); });
}

void UserEventData::WatchDailyAd(GameEvent id) {
  ++dailyAd[id];
  isDataChanged = true;
}

bool UserEventData::IsPaidRewardDue(GameEvent event, int index) const {
  return IsPurchasedBattlePass(event) && !IsClaimedPaidBattlePass(event, index);
}

}  // namespace qm
