/*
 * Checks the 30-day and the 7-day login calendars by moving the game's clock, tapping the
 * calendars and comparing the profile and the inventory with the static rewards. The 30-day
 * calendar moves on only from a claimed day and adds pass rewards for the days reached, while the
 * 7-day one follows the calendar date. Days are counted from zero in the profile and the table,
 * and from one in the names on screen.
 */
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/events/login/LoginCalendars.h"
#include "data/profile/UserProfileData.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "features/events/login/LLogin30Day.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

class LoginCalendarsTest : public FeatureTest {
 protected:
  static void Play(std::string_view script) { Driver().Run(script); }
  static UserProfileData& Profile() { return SavePart<UserProfileData>(); }
  // Day(0) is the row that scripts call day1. The index is not checked against the table's size.
  static const Login30DayData& Day(int index) { return StaticTable<std::vector<Login30DayData>>()[index]; }
  static void CloseRewards() { Play("tap reward/btBackground"); }
};

TEST_F(LoginCalendarsTest, ClaimAllPaysWhatIsDueAtTheClickEvenAfterMidnightPassedOnTheOpenCalendar) {
  Profile().loginMonthIndex = 0;
  Give(CRYSTAL, 600);
  Play("open ui_login_30_day\ntap day1/btClaim");
  CloseRewards();
  Play("tap btBuyBattlePass\ntap btnYes");
  EXPECT_TRUE(Profile().isPurchasedBattlePass);
  // Midnight passes while the calendar stays open, so what it drew before is out of date. The day
  // moves on because the first one was claimed.
  PassDays(1);
  ASSERT_EQ(Profile().loginDayIndex, 1);
  const RewardData secondDayFree = Day(1).GetRewards(true);
  // Due now are the first day's pass reward and both rewards of the second day. The checks below
  // add one quantity to each amount, so they hold only while the three rewards differ in type.
  const int64_t before[] = {Have(Day(0).paidRewards.type), Have(secondDayFree.type), Have(Day(1).paidRewards.type)};
  Play("tap btClaimAll");
  EXPECT_EQ(Have(Day(0).paidRewards.type), before[0] + Day(0).paidRewards.quantity);
  EXPECT_EQ(Have(secondDayFree.type), before[1] + secondDayFree.quantity);
  EXPECT_EQ(Have(Day(1).paidRewards.type), before[2] + Day(1).paidRewards.quantity);
  EXPECT_TRUE(Profile().isClaimedLoginReward);
  EXPECT_TRUE(Login30DayData::GetUnclaimedRewards().empty());
}

TEST_F(LoginCalendarsTest, AnEarlierRowPaysOnlyItsPassRewardAndAnUnclaimedDayWaits) {
  Profile().loginDayIndex = 9;
  PassDays(1);
  EXPECT_EQ(Profile().loginDayIndex, 9) << "A day left unclaimed stays today.";
  Profile().PurchaseLoginBattlePass();
  Play("open ui_login_30_day\ntap day3/btClaim");
  EXPECT_FALSE(Profile().isClaimedLoginReward);
  // The button of day3 stands for index 2. Today's free reward remains unclaimed, as an earlier
  // row pays its pass reward alone.
  EXPECT_EQ(Profile().claimedBattlePassRewards, std::vector{2});
  // Days 0 to 9 make ten pass rewards; less the one just claimed that is nine, and today's free
  // reward makes ten again.
  EXPECT_EQ(Login30DayData::GetUnclaimedRewards().size(), 10u) << "Nine pass rewards and today's free one.";
}

TEST_F(LoginCalendarsTest, TheCalendarOpensOnTheWeekOfToday) {
  const struct {
    int day;
    // A full week scrolls by 700: day 15 lies in week 2, so 1400, and day 27 in week 3, so 2100.
    // Day 28 would come to 2800, but the last rows stop at 2300.
    float scroll;
  } kCases[] = {{0, 0}, {15, 1400}, {27, 2100}, {28, 2300}, {29, 2300}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.day);
    Profile().loginDayIndex = row.day;
    Play("open ui_login_30_day\nwait 1");
    ScrollView* rows = World::FindActive<LLogin30Day>()->GetNode().Find("scrollRect")->Get<ScrollView>();
    // The expected place is capped, since a list cannot scroll past its own end.
    EXPECT_FLOAT_EQ(rows->Scroll(), std::min(row.scroll, rows->MaxScroll()));
    EXPECT_TRUE(rows->scrolls);
    Play("tap btClose");
  }
}

TEST_F(LoginCalendarsTest, ASevenDayRewardIsReadyFromItsCalendarDayAndPaysOnce) {
  PassHours(11.5);  // Half past eleven at night on the day of the first login.
  Play("open ui_login_7_day\ntap day1/button");
  CloseRewards();
  EXPECT_EQ(Profile().claimed7Day, std::vector{0});
  EXPECT_FALSE(Profile().IsReady7Day(1));
  // Half past midnight: the second day is ready after one more hour, although a full day has not
  // passed since the first login.
  PassHours(1);
  EXPECT_TRUE(Profile().IsReady7Day(1));
  EXPECT_FALSE(Profile().IsReady7Day(2));
  PassDays(1);
  const int64_t scrolls = Have(SCROLL_SUMMON_NORMAL);
  // The third day is claimed with the second left out, so claims need no order and the list
  // becomes 0 and 2.
  Play("tap btClose\nopen ui_login_7_day\ntap day3/button");
  CloseRewards();
  EXPECT_EQ(Have(SCROLL_SUMMON_NORMAL), scrolls + 5);
  EXPECT_EQ(Profile().claimed7Day, (std::vector{0, 2}));
}

}  // namespace
}  // namespace qm
