/*
 * Works out what the two login calendars owe, by comparing their tables with the progress saved in
 * the user's profile. Nothing here records a claim, so asking twice without recording one gives
 * the same rewards twice.
 */
#include "data/events/login/LoginCalendars.h"

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/heroes/HeroRoster.h"
#include "data/profile/UserProfileData.h"
#include "engine/core/Lists.h"
#include "foundation/enums/HeroID.h"

namespace qm {

RewardData Login30DayData::GetRewards(bool isFree) const {
  if (!isFree) return paidRewards;
  if (SavePart<UserProfileData>().loginMonthIndex >= 1 || firstMonthReward.type == ItemType::NONE) return freeRewards;
  // A copy, so that filling in the starter hero does not alter the table.
  RewardData reward = firstMonthReward;
  if (reward.type == ItemType::HERO && (!reward.hero || reward.hero->id == HeroID::None))
    reward.hero = {HeroRoster::GetStarterHero(), Rarity::Elite};
  return reward;
}

// The free reward can be had only on its own day, the paid one on any day reached so far. At day
// index 4, with the pass and paid days 0 to 2 claimed, day 3 gives its paid reward, day 4 its paid
// one and, if unclaimed, its free one, and day 5 nothing.
std::vector<RewardData> Login30DayData::GetUnclaimedRewards(int dayIndex) {
  const UserProfileData& profile = SavePart<UserProfileData>();
  const Login30DayData* day = ItemAt(StaticTable<std::vector<Login30DayData>>(), dayIndex);
  std::vector<RewardData> rewards;
  if (!day || dayIndex > profile.loginDayIndex) return rewards;
  if (dayIndex == profile.loginDayIndex && !profile.isClaimedLoginReward) rewards.push_back(day->GetRewards(true));
  if (profile.isPurchasedBattlePass && !Contains(profile.claimedBattlePassRewards, dayIndex)) {
    rewards.push_back(day->GetRewards(false));
  }
  return rewards;
}

std::vector<RewardData> Login30DayData::GetUnclaimedRewards() {
  std::vector<RewardData> rewards;
  // Days without a row in the table add nothing.
  for (int day = 0; day < UserProfileData::kLoginCycleDays; ++day) Append(rewards, GetUnclaimedRewards(day));
  return rewards;
}

RewardState Login7DayData::GetState() const {
  const UserProfileData& profile = SavePart<UserProfileData>();
  // Looks up the row's own index field, not its position in the table.
  return RewardStateOf(Contains(profile.claimed7Day, index), profile.IsReady7Day(index));
}

REGISTER_TABLE(std::vector<Login30DayData>, "Scriptable Objects/Login/Login30Day")
REGISTER_TABLE(std::vector<Login7DayData>, "Scriptable Objects/Login/Login7Day")

}  // namespace qm
