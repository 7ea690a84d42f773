/*
 * Exercises the timed events: when a run is active, what a new run resets, and how the slot
 * machine, treasure hunt, legion war and login calendar pay out. Start times are static values in
 * GameEventUtils, which the fixture sets and ScheduleSlotsIn moves around the current time. The
 * tests then act on the event parts of the save, where CheckTime or CheckNewRun has to notice a
 * changed schedule. Odds are checked by drawing many times and comparing the counts with the
 * expected share.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "data/events/GameEventUtils.h"
#include "data/events/UserEventData.h"
#include "data/events/legion_war/EventLegionWarData.h"
#include "data/events/login/LoginCalendars.h"
#include "data/events/slot_machine/EventSlotMachineData.h"
#include "data/events/treasure_hunt/EventTreasureHuntData.h"
#include "data/heroes/UserHeroData.h"
#include "data/profile/UserProfileData.h"
#include "foundation/Extensions.h"
#include "foundation/enums/HeroID.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

constexpr GameEvent kSlots = GameEvent::LUCKY_MACHINE;

class LiveEventsTest : public FeatureTest {
 protected:
  /// From the initial schedule, whatever the shipped configuration sets.
  LiveEventsTest() {
    GameEventUtils::DURATION_BY_DAYS = 10;
    GameEventUtils::TIME_START_TREASURE_HUNT = 0;
    GameEventUtils::TIME_START_SLOT_MACHINE = 0;
    GameEventUtils::TIME_START_LEGION_WAR = 0;
  }
  // The start time is static and outlives the fixture, so a slot event scheduled by one test could
  // otherwise be running in tests of other fixtures.
  ~LiveEventsTest() override { GameEventUtils::TIME_START_SLOT_MACHINE = 0; }

  static UserEventData& Events() { return SavePart<UserEventData>(); }
  // Negative days put the start in the past, as if the run had been going on for that long.
  static void ScheduleSlotsIn(double days) {
    GameEventUtils::TIME_START_SLOT_MACHINE = Extensions::ToMiliseconds(Now().AddDays(days));
  }
};

TEST_F(LiveEventsTest, AnEventRunsForItsDaysOrWhenForced) {
  EXPECT_TRUE(GameEventUtils::GetActiveEvents().empty());
  ScheduleSlotsIn(0);
  EXPECT_EQ(GameEventUtils::GetActiveEvents(), std::vector{kSlots});
  // A start exactly one duration ago is already over: the end does not belong to the run.
  ScheduleSlotsIn(-GameEventUtils::DURATION_BY_DAYS);
  EXPECT_FALSE(GameEventUtils::IsEventActive(kSlots));
  GameConfig::Instance().activeEvents = {kSlots};
  EXPECT_TRUE(GameEventUtils::IsEventActive(kSlots));
}

TEST_F(LiveEventsTest, ARunThatBeganUnseenStartsAfreshButOnlyOnce) {
  UserEventSlotMachine& slots = Events().slotMachine;
  ScheduleSlotsIn(-1);
  slots.CheckTime();
  slots.ReceiveStars(50);
  Events().PurchaseBattlePass(kSlots);
  Give(ItemType::EVENT_LUCKY_MACHINE_ITEM, 7);
  PassDays(30);
  // The run has ended and no other is scheduled, so the stars must survive this check.
  slots.CheckTime();
  EXPECT_EQ(slots.stars, 50);

  // A new run began two days ago, and its first check must clear the stars and the pass and set
  // the items to the starting amount, not add that amount to the 7 held.
  ScheduleSlotsIn(-2);
  slots.CheckNewRun();
  EXPECT_EQ(slots.stars, 0);
  EXPECT_FALSE(Events().IsPurchasedBattlePass(kSlots));
  EXPECT_EQ(Have(ItemType::EVENT_LUCKY_MACHINE_ITEM), UserEventSlotMachine::STARTING_ITEMS);
  slots.ReceiveStars(5);
  // The run is known by now, so checking again must keep what was earned since.
  slots.CheckTime();
  EXPECT_EQ(slots.stars, 5);

  // Moving the start into the future also counts as a different run and clears the stars.
  ScheduleSlotsIn(20);
  slots.CheckTime();
  EXPECT_EQ(slots.stars, 0);
}

TEST_F(LiveEventsTest, APassBoughtLateOpensTheDaysAlreadyClaimed) {
  // 1.9 days after the start two check-in days are open and the third is not, well away from the
  // moment a day changes.
  ScheduleSlotsIn(-1.9);
  EXPECT_EQ(Count(Events().GetUnclaimedRewards(kSlots)), 2);
  Events().ClaimAllCheckInRewards(kSlots);
  EXPECT_FALSE(Events().IsNotifyDailyRewards(kSlots));

  Events().PurchaseBattlePass(kSlots);
  EXPECT_TRUE(Events().IsNotifyDailyRewards(kSlots));
  // Day 1 was claimed before the pass was bought, so just its paid part is still owed. The rewards
  // are compared through their JSON text.
  EXPECT_EQ(ToJson(Events().GetUnclaimedRewards(kSlots, 1)),
            ToJson(EventSlotMachineData::Get().checkinPrizes[1].GetPaidRewards()));
  EXPECT_TRUE(Events().GetUnclaimedRewards(kSlots, 2).empty());
}

TEST_F(LiveEventsTest, ATreasureBoardShowsEverySlotOnceAndTheUltimateLate) {
  UserEventTreasureHunt& hunt = Events().treasureHunt;
  // Cells count from 0, so an earliest cell of 30 means that 30 others are opened first. A single
  // VIP point brings this down to 20.
  for (const auto& [vipPoints, earliestCell] : {std::pair(0, 30), {1, 20}}) {
    SavePart<UserProfileData>().vipPoints = vipPoints;
    int earliestSeen = EventTreasureHuntData::kCellCount;
    for (int board = 0; board < 80; ++board) {
      hunt.ResetBoard();
      for (int cell = 0; cell < EventTreasureHuntData::kCellCount; ++cell) {
        hunt.OpenBlock(cell, hunt.GetRandomRewardIndex());
        // Once won, the ultimate reward stays won until the reset, so the minimum keeps the cell
        // where it first appeared. Eighty boards give the draw a fair chance to hit the earliest
        // allowed cell, which the exact comparison below needs.
        if (hunt.IsGotUltimateReward()) earliestSeen = std::min(earliestSeen, cell);
      }
      // With the whole board open no reward is left, and -1 says so.
      ASSERT_EQ(hunt.GetRandomRewardIndex(), -1);
    }
    EXPECT_EQ(earliestSeen, earliestCell);
  }
}

TEST_F(LiveEventsTest, UltimateRewardsRunOutOfStock) {
  const EventTreasureHuntData& settings = EventTreasureHuntData::Get();
  UserEventTreasureHunt& hunt = Events().treasureHunt;
  // The limits add up to the number of wins that empty the stock. During the loop a draw must name
  // something still in stock, and afterwards the last reward is the fallback.
  for (int wins = SumOf(settings.limitUltimateRewards, std::identity()); wins > 0; --wins) {
    hunt.SetUltimateRewardIndex(settings.GetRandomUltimateRewardIndex());
    ASSERT_GT(hunt.GetRemainingStock(hunt.ultimateRewardIndex), 0);
    hunt.ClaimUltimateReward();
  }
  EXPECT_EQ(settings.GetRandomUltimateRewardIndex(), Count(settings.ultimateRewards) - 1);
}

TEST_F(LiveEventsTest, TheReelsShowTheOutcomeAtItsOdds) {
  constexpr int kSpins = 20'000;
  constexpr double kOdds[] = {0.25, 0.3575, 0.195, 0.0975, 0.07275, 0.02425, 0.003};
  const SlotMachineIcons icons{6, 0, 1, 2, 3};
  std::array<int, 7> seen{};
  for (int spin = 0; spin < kSpins; ++spin) {
    const SlotMachineResult result = EventSlotMachineData::GetResultByRate();
    ++seen[ToInt(result)];
    const auto line = icons.DrawLine(result);
    // This relies on the order of the enumerators: results from HORN_X3 onward show three equal
    // icons, and those before it must not do so by chance.
    ASSERT_EQ(line[0] == line[1] && line[1] == line[2], result >= SlotMachineResult::HORN_X3);
    ASSERT_EQ(Contains(line, icons.indexScroll_40),
              result == SlotMachineResult::SCROLL_X1 || result == SlotMachineResult::SCROLL_X3);
    if (result == SlotMachineResult::HORN_X3) ASSERT_GE(line[0], 4);  // Icons 4 and 5 are the ordinary ones.
  }
  for (int result = 0; result < Count(seen); ++result) {
    // The allowed error is four times the square root of the expected count: for odds of 0.25 that
    // is 5,000 give or take 283. Rare results get a narrower band but a wider one in proportion.
    EXPECT_NEAR(seen[result], kSpins * kOdds[result], 4 * std::sqrt(kSpins * kOdds[result])) << result;
  }
}

TEST_F(LiveEventsTest, StarRewardsCostStarsAndHaveALimit) {
  const SlotMachineStarReward& reward = EventSlotMachineData::Get().starRewards[0];
  UserEventSlotMachine& slots = Events().slotMachine;
  EXPECT_FALSE(slots.CollectStarReward(0));
  slots.ReceiveStars(10'000);
  // The loop makes one claim more than the limit, and that last one must be refused without
  // costing stars.
  for (int claim = 0; claim <= reward.limit; ++claim) EXPECT_EQ(slots.CollectStarReward(0), claim < reward.limit);
  EXPECT_EQ(slots.stars, 10'000 - reward.limit * reward.starRequire);
}

TEST_F(LiveEventsTest, TwoLegionsThatFallTogetherEndOneRound) {
  UserEventLegionWar& war = Events().legionWar;
  const int limit = EventLegionWarData::Get().poolRewards[0].limit;
  war.angelLevel = 2;
  war.SelectLegionReward(false, 0);
  // The first argument says whether the angels are meant. A reward chosen by one legion is
  // reserved against the other, while the chooser still sees its full limit.
  EXPECT_EQ(war.GetLegionRewardRemaining(true, 0), limit - 1);
  EXPECT_EQ(war.GetLegionRewardRemaining(false, 0), limit);
  war.SelectLegionReward(true, 0);
  war.BattleLegionWar();
  EXPECT_TRUE(war.SettleFallenLegions().empty());

  // Both legions fall before the settlement runs, which must report two of them and yet advance
  // the round by one.
  for (bool isAngel : {true, false}) war.LegionTakeDamage(isAngel, 99);
  EXPECT_EQ(Count(war.SettleFallenLegions()), 2);
  EXPECT_TRUE(war.roundIndex == 1 && !war.isBattling && war.angelRewardIndex == -1);
  // The angels rise from level 2 to 3, where the maximum health is 15, and start the new round at
  // full health.
  EXPECT_EQ(war.angelCurHp, 15);
  EXPECT_EQ(war.devilCurHp, 10);
  EXPECT_EQ(war.GetLegionRewardRemaining(true, 0), limit - 2);
}

TEST_F(LiveEventsTest, ALegionsHealthGrowsWithItsLevelAndItsBlowsFollowTheirOdds) {
  for (const auto [level, maxHp] : {std::pair{0, 10}, {1, 10}, {2, 10}, {3, 15}, {4, 20}, {5, 20}, {6, 25}, {9, 25}}) {
    EXPECT_EQ(EventLegionWarData::GetLegionMaxHp(level), maxHp) << level;
  }
  constexpr int kBlows = 20'000;
  constexpr std::pair<int, double> kOddsByDamage[] = {{0, 0.25}, {1, 0.5}, {2, 0.15}, {3, 0.08}, {8, 0.02}};
  std::array<int, 9> seen{};
  // The array ends at index 8, the hardest blow, and at() throws if a roll falls outside it.
  for (int blow = 0; blow < kBlows; ++blow) ++seen.at(EventLegionWarData::RollDamage());
  for (const auto [damage, odds] : kOddsByDamage) {
    EXPECT_NEAR(seen[damage], kBlows * odds, 4 * std::sqrt(kBlows * odds)) << damage;
  }
  // The five listed damages must account for all blows, so 4 to 7 cannot occur.
  EXPECT_EQ(seen[0] + seen[1] + seen[2] + seen[3] + seen[8], kBlows);
}

TEST_F(LiveEventsTest, TheLoginCalendarOffersTheStarterOnceAndThePassInArrears) {
  UserProfileData& profile = SavePart<UserProfileData>();
  SavePart<UserHeroData>().starterHero = HeroID::Bella;
  profile.loginDayIndex = 13;
  EXPECT_EQ(Login30DayData::GetUnclaimedRewards().at(0).hero->id, HeroID::Bella);
  // The starter hero belongs to the first month, so the same day in the next month carries no
  // hero.
  profile.loginMonthIndex = 1;
  EXPECT_FALSE(Login30DayData::GetUnclaimedRewards().at(0).hero);
  profile.PurchaseLoginBattlePass();
  // The pass also opens paid rewards of days that went by before it was bought, which is why the
  // list grows to 15.
  EXPECT_EQ(Count(Login30DayData::GetUnclaimedRewards()), 15);
  profile.ClaimAllRewards();
  EXPECT_TRUE(Login30DayData::GetUnclaimedRewards().empty());
}

TEST_F(LiveEventsTest, AFirstMonthHeroThatNamesNoHeroIsTheStarterAtElite) {
  SavePart<UserHeroData>().starterHero = HeroID::Bella;
  Login30DayData day;
  // The reward has the type HERO but names no hero, so GetRewards has to fill in the starter.
  day.firstMonthReward = RewardData(ItemType::HERO, 1);
  const RewardData reward = day.GetRewards(true);
  ASSERT_TRUE(reward.hero);
  EXPECT_EQ(reward.hero->id, HeroID::Bella);
  EXPECT_EQ(reward.hero->rarity, Rarity::Elite);
}

}  // namespace
}  // namespace qm
