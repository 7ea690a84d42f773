/*
 * Follows a player's profile through days, experience and backups. Time moves only when a test
 * moves it, and the daily changes happen in CheckNewDay, so NextDay does both. The login calendar
 * counts cycles from 0 and days within a cycle from 0, and it advances only when the current day
 * has been claimed. Experience gains pay out through ItemUtils and are announced as events.
 */
#include "data/profile/UserProfileData.h"

#include "data/GameData.h"
#include "data/UserData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/LevelUpData.h"
#include "data/profile/StaticAccountLevelData.h"
#include "data/profile/UserSettingData.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/time/TimeManager.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class UserProfileDataTest : public GameTest {
 protected:
  // Moving the clock alone does not run the daily check, so it is called here, after the clock has
  // moved.
  void NextDay() {
    SkipTime(TimeSpan::FromDays(1));
    GameData::userData->CheckNewDay();
  }

  // Bound once when the fixture is built, after GameTest has been set up, so it refers to the live
  // save and not to a copy.
  UserProfileData& profile = SavePart<UserProfileData>();
};

TEST_F(UserProfileDataTest, ANewPlayersCalendarStartsOnTheSecondDay) {
  const DateTime today = TimeManager::GetTimeNow().Date();
  EXPECT_EQ(Extensions::ToDateTime(profile.firstTimeLogin).Date(), today);
  EXPECT_EQ(profile.lastDayLogin, Extensions::ToMiliseconds(today));
  // A month index of -1 means that no cycle has begun, which is why the claimed count stays at 0
  // even after a claim.
  EXPECT_EQ(profile.loginMonthIndex, -1);
  EXPECT_EQ(profile.GetDayClaimedLogin(), 0);
  profile.ClaimLoginReward();
  EXPECT_EQ(profile.GetDayClaimedLogin(), 0) << "no cycle has been counted yet";
  NextDay();
  // The claim made on the first day was not lost: the calendar opens at day index 1 with one day
  // claimed. Without that claim it would open at 0.
  EXPECT_EQ(std::pair(profile.loginMonthIndex, profile.loginDayIndex), std::pair(0, 1));
  EXPECT_EQ(profile.GetDayClaimedLogin(), 1);
}

TEST_F(UserProfileDataTest, EachLevelGainedPaysGemsAndStaminaWithOneAnnouncement) {
  // Serves only as the key under which the callback is registered and later removed.
  struct Listener : Object {
  } listener;
  std::vector<LevelUpData> announced;
  RegisterListener(EventID::LevelUp, &listener, [&](const LevelUpData& data) { announced.push_back(data); });
  const StaticAccountLevelData& levels = StaticTable<StaticAccountLevelData>();
  const std::int64_t gems = ItemUtils::GetQuantityHave(ItemType::GEMS);
  const std::int64_t stamina = ItemUtils::GetQuantityHave(ItemType::STAMINA);

  // Subtracting the present experience lands exactly on the threshold of level 3, so two levels
  // are gained in one go.
  profile.ReceiveExpAccount(levels.GetExpOfLevel(3) - profile.exp);
  ASSERT_EQ(Count(announced), 1);
  EXPECT_EQ(std::pair(announced[0].levelBefore, announced[0].levelAfter), std::pair(1, 3));
  // Twenty is for both levels together, from 1 to 3, although there is a single announcement.
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::GEMS), gems + 20);
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::STAMINA), stamina + 20);

  profile.ReceiveExpAccount(1);
  profile.ReceiveExpAccount(0);
  EXPECT_EQ(Count(announced), 1) << "experience within a level announces nothing";
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::GEMS), gems + 20);
  // The callback refers to a local vector, so it must be gone before the test returns.
  RemoveListeners(&listener);
}

TEST_F(UserProfileDataTest, ProgressRunsFromEachThresholdToTheNext) {
  const StaticAccountLevelData& levels = StaticTable<StaticAccountLevelData>();
  const int second = levels.GetExpOfLevel(2);
  const int third = levels.GetExpOfLevel(3);
  // One point below a threshold is nearly full progress, which the tolerance of 0.02 allows for.
  // The top level has no next threshold and counts as full.
  for (const auto& [exp, level, progress] : {std::tuple(0, 1, 0.0f),
                                             {second, 2, 0.0f},
                                             {third - 1, 2, 1.0f},
                                             {(second + third) / 2, 2, 0.5f},
                                             {levels.MaxExp(), levels.MaxLevel(), 1.0f}}) {
    EXPECT_EQ(levels.GetLevelByExp(exp), level) << exp;
    EXPECT_NEAR(levels.GetLevelProgress(exp), progress, 0.02f) << exp;
  }
  // Levels outside the table cost 0 instead of failing, both below the first and above the last.
  EXPECT_EQ(levels.GetExpOfLevel(0), 0);
  EXPECT_EQ(levels.GetExpOfLevel(levels.MaxLevel() + 1), 0);
}

TEST_F(UserProfileDataTest, TheCalendarMovesOnlyPastClaimedDays) {
  NextDay();
  // Nothing was claimed, so the new day opens the first cycle but does not move past its first
  // day.
  EXPECT_EQ(std::pair(profile.loginMonthIndex, profile.loginDayIndex), std::pair(0, 0));

  // Index 29 is the thirtieth and last day, so claiming everything completes the cycle.
  profile.loginDayIndex = 29;
  profile.PurchaseLoginBattlePass();
  profile.ClaimAllRewards();
  EXPECT_EQ(Count(profile.claimedBattlePassRewards), 30);
  EXPECT_EQ(profile.GetDayClaimedLogin(), 30);
  NextDay();
  // A new cycle starts at its first day and drops the pass along with its claims, so the pass must
  // be bought again.
  EXPECT_EQ(std::pair(profile.loginMonthIndex, profile.loginDayIndex), std::pair(1, 0));
  EXPECT_FALSE(profile.isPurchasedBattlePass);
  EXPECT_TRUE(profile.claimedBattlePassRewards.empty());
}

TEST_F(UserProfileDataTest, StarterRewardsCountCalendarDays) {
  EXPECT_TRUE(profile.IsReady7Day(0));
  EXPECT_FALSE(profile.IsReady7Day(1));
  // Less than a full day, yet it crosses midnight from the fixture's hour, and the date is what
  // counts.
  SkipTime(TimeSpan::FromHours(13));
  EXPECT_TRUE(profile.IsReady7Day(1));
  profile.Claim7DayRewards(1);
  EXPECT_FALSE(profile.IsReady7Day(1));
}

TEST_F(UserProfileDataTest, AsksForARatingOnceADayAndThreeTimesInAll) {
  for (int day = 0; day < 3; ++day) {
    EXPECT_TRUE(profile.IsAvailableShowRate());
    profile.ShowPopupRate();
    EXPECT_FALSE(profile.IsAvailableShowRate());
    NextDay();
  }
  // A new day has begun, so only the limit of three in all can still hold it back.
  EXPECT_FALSE(profile.IsAvailableShowRate());
}

TEST_F(UserProfileDataTest, ExperienceEndsAtTheTopLevel) {
  profile.ReceiveExpAccount(INT32_MAX);
  // Adds to experience that is already full, where a plain 32-bit sum would overflow.
  profile.ReceiveExpAccount(INT32_MAX);
  EXPECT_EQ(profile.exp, StaticTable<StaticAccountLevelData>().MaxExp());
  EXPECT_EQ(profile.GetAccountLevelProgress(), 1);
}

TEST_F(UserProfileDataTest, TellsTheAgeOfTheBackup) {
  EXPECT_EQ(profile.GetNoteBackup(), "We have not synced your data to the server yet.");
  profile.SaveTimeBackUpData();
  // No time has passed, but the age is shown as at least a minute.
  EXPECT_EQ(profile.GetNoteBackup(), "Last time backed up data: 1m ago");
  SkipTime(TimeSpan::FromMinutes(150));
  // Whole hours only: 150 minutes are two and a half hours and read as 2h.
  EXPECT_EQ(profile.GetNoteBackup(), "Last time backed up data: 2h ago");

  // Puts the backup well into the future, which ValidateData turns into one made an hour ago.
  profile.lastTimeBackUp += 1e9;
  profile.ValidateData();
  EXPECT_EQ(profile.GetNoteBackup(), "Last time backed up data: 1h ago") << "one in the future is due at once";
}

TEST_F(UserProfileDataTest, TheCameraStepsRound) {
  UserSettingData& settings = SavePart<UserSettingData>();
  // Values outside 0 to 2 act like the nearest end: 7 steps as 2 does, to 0, and -2 steps as 0
  // does, to 1.
  for (const auto& [from, to] : {std::pair(0, 1), {2, 0}, {7, 0}, {-2, 1}}) {
    settings.cameraType = from;
    settings.ChangeCameraType();
    EXPECT_EQ(settings.cameraType, to) << from;
  }
}

}  // namespace

}  // namespace qm
