/*
 * Plays the treasure hunt event through its screens with scripted taps, and compares balances and
 * the saved record afterwards. The fixture sets a ten-day window that began an hour ago and only
 * then lets the save check its events, which hands out the starting items. Tests move the start or
 * the clock to reach the edges of the window. The waits in the scripts give the board's animations
 * time to finish before the next tap or check.
 */
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/events/GameEventUtils.h"
#include "data/events/UserEventData.h"
#include "data/events/treasure_hunt/EventTreasureHuntData.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "features/events/core/BaseButtonEvent.h"
#include "foundation/Extensions.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

constexpr GameEvent kHunt = GameEvent::TREASURE_HUNT;

class EventScreensTest : public FeatureTest {
 protected:
  EventScreensTest() {
    GameEventUtils::DURATION_BY_DAYS = 10;
    StartEvent(Now().AddHours(-1));
    SavePart<UserEventData>().CheckTimeEvents();
  }
  static void Play(std::string_view script) { Driver().Run(script); }
  static void StartEvent(DateTime start) {
    // The start is kept in milliseconds. Moving it shifts the whole window, since the length is
    // set apart from it.
    GameEventUtils::TIME_START_TREASURE_HUNT = Extensions::ToMiliseconds(start);
  }
  static UserEventData& Events() { return SavePart<UserEventData>(); }
  static UserEventTreasureHunt& Hunt() { return Events().treasureHunt; }
  static bool IsShown(std::string_view path) {
    // A path that finds no widget counts as not shown, so a missing button and a hidden one give
    // the same answer.
    const Widget* widget = Interface::Find(path);
    return widget && widget->IsShown();
  }
  void EnterLobbyAt(int stageId) {
    // The stage is set before the lobby loads, so the lobby is built with it.
    SetStage(stageId);
    LoadScene("Lobby");
    RunFor(0.5f);
  }
};

TEST_F(EventScreensTest, TheLobbyButtonShowsOnlyWithinTheWindowAndOpensFromStage201) {
  ASSERT_TRUE(MasterInfo::isFetchedTime() && MasterInfo::isFetchedConfig());
  const struct {
    const char* name;
    double hoursFromStart;
    bool isShown;
  } kCases[] = {{"at the start", 0, true}, {"just before the end", 239.9, true}, {"at the end", 240, false}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    StartEvent(Now().AddHours(-row.hoursFromStart));
    EXPECT_EQ(GameEventUtils::IsEventActive(kHunt), row.isShown);
    EnterLobbyAt(201);
    EXPECT_EQ(IsShown("eventButtons"), row.isShown);
  }
  // The last row left the event ended, so the window is opened again.
  StartEvent(Now());
  // Below stage 201 the button is there but locked: a tap shows the unlock text and opens nothing.
  EnterLobbyAt(120);
  Play("tap eventButtons");
  EXPECT_EQ(ToastText(), "Unlock at campaign stage 2-1");
  EXPECT_FALSE(UIManager::IsOpen(UIKey::EVENT_TREASURE_HUNT));
  EnterLobbyAt(201);
  Play("tap eventButtons");
  EXPECT_TRUE(UIManager::IsOpen(UIKey::EVENT_TREASURE_HUNT));
}

TEST_F(EventScreensTest, ARecordIsResetBeforeItsRunAndKeptFromItsStartOn) {
  EXPECT_EQ(Have(EVENT_TREASURE_HUNT_ITEM), UserEventTreasureHunt::STARTING_ITEMS);
  // The 10 starting items and these 7 make the 17 expected after the check.
  Give(EVENT_TREASURE_HUNT_ITEM, 7);
  Events().CheckTimeEvents();
  EXPECT_EQ(Have(EVENT_TREASURE_HUNT_ITEM), 17) << "The running event keeps its record.";
  StartEvent(Now().AddDays(3));
  // The ad is watched before the check that resets the items. Its count outlives that reset and
  // goes back to 0 only with the next day.
  Events().WatchDailyAd(kHunt);
  Events().CheckTimeEvents();
  EXPECT_EQ(Have(EVENT_TREASURE_HUNT_ITEM), 10) << "A next run resets it, leftovers and all.";
  EXPECT_EQ(Events().GetDailyAdWatched(kHunt), 1);
  PassDays(1);
  EXPECT_EQ(Events().GetDailyAdWatched(kHunt), 0);
}

TEST_F(EventScreensTest, ClaimAllOnTheCheckInPaysADayThatBeganWhileItStoodOpen) {
  const int64_t before = Have(EVENT_TREASURE_HUNT_ITEM);
  const EventCheckInData& day = GameEventUtils::GetEventData(kHunt)->checkinPrizes[0];
  Play("open ui_event_treasure_hunt\ntap btCheckIn");
  ASSERT_TRUE(IsShown("btClaimAll"));
  // The second day begins while the check-in is open, so the button must work out the unclaimed
  // days when it is tapped.
  PassHours(24);
  Play("tap btClaimAll");
  // The first day's amount is counted twice, so this holds while both days give the same.
  EXPECT_EQ(Have(EVENT_TREASURE_HUNT_ITEM), before + 2 * day.freeItems);
  EXPECT_TRUE(Events().GetUnclaimedRewards(kHunt).empty());
  EXPECT_FALSE(Events().IsNotifyDailyRewards(kHunt));
}

TEST_F(EventScreensTest, APassBoughtAfterAFreeClaimOffersThatDaysPassRewardAlone) {
  // Exactly the price of the pass, as the balance of 0 after the purchase shows.
  Give(CRYSTAL, 600);
  Play("open ui_event_treasure_hunt\ntap btCheckIn\ntap day1/btClaim\ntap reward/btBackground");
  EXPECT_TRUE(IsShown("day1/btClaimMore"));
  Play("tap btBuyPass\ntap btnYes");
  EXPECT_EQ(Have(CRYSTAL), 0);
  // Taken after the free claim and the purchase, so the difference is the pass reward alone.
  const int64_t before = Have(EVENT_TREASURE_HUNT_ITEM);
  Play("tap day1/btClaim");
  EXPECT_EQ(Have(EVENT_TREASURE_HUNT_ITEM), before + GameEventUtils::GetEventData(kHunt)->checkinPrizes[0].paidItems);
  EXPECT_TRUE(Events().IsClaimedPaidBattlePass(kHunt, 0));
}

TEST_F(EventScreensTest, ThePaidCardOfTheEventShopSellsItsItemsForItsCrystals) {
  // The card costs 60 and gives 5 items: 70 crystals drop to 10, and 10 starting items grow to 15.
  // The 10 crystals left are too few for a second card.
  Give(CRYSTAL, 70);
  Play("open ui_event_treasure_hunt\ntap btBuyItems\ntap card1/btBuy");
  EXPECT_EQ(Have(CRYSTAL), 10);
  EXPECT_EQ(Have(EVENT_TREASURE_HUNT_ITEM), 15);
  Play("tap reward/btBackground\ntap card1/btBuy");
  EXPECT_EQ(ToastText(), "Insufficient resources");
  EXPECT_EQ(Have(EVENT_TREASURE_HUNT_ITEM), 15);
}

TEST_F(EventScreensTest, AFullBoardPaysEachSlotOnceAndTheUltimateOnlyLate) {
  // Enough for the 36 cells, so opening them all leaves just the 10 starting items.
  Give(EVENT_TREASURE_HUNT_ITEM, 36 * EventTreasureHuntData::Get().itemOpen);
  Play("open ui_event_treasure_hunt\ntap btBegin\nwait 2.5");
  ASSERT_NE(Hunt().ultimateRewardIndex, UserEventTreasureHunt::kNoBoard);
  int ultimateAt = 0;
  for (int cell = 0; cell < EventTreasureHuntData::kCellCount; ++cell) {
    Play(Format("tap cell{0}/buttonComponent\nwait 1.8", cell));
    // Keeps the first opening that had found the ultimate, counted from 1, while 0 means not found
    // yet. The check below puts it at the 31st cell or later.
    if (!ultimateAt && Hunt().IsGotUltimateReward()) ultimateAt = cell + 1;
  }
  EXPECT_GT(ultimateAt, 30);
  EXPECT_EQ(Have(EVENT_TREASURE_HUNT_ITEM), 10);
  std::vector<int> slots;
  for (const auto& [cell, slot] : Hunt().claimedRewards) slots.push_back(slot);
  // Sorting brings equal slots together, so adjacent_find would meet a slot that was paid twice.
  std::ranges::sort(slots);
  EXPECT_EQ(slots.size(), 36u);
  EXPECT_TRUE(std::ranges::adjacent_find(slots) == slots.end());
  EXPECT_EQ(Hunt().GetClaimedTimes(Hunt().ultimateRewardIndex), 1);
  Play("tap btReset\ntap btnYes\nwait 2.5");
  EXPECT_EQ(Have(EVENT_TREASURE_HUNT_ITEM), 10) << "A board whose ultimate was found resets for free.";
  EXPECT_TRUE(Hunt().claimedRewards.empty());
}

TEST_F(EventScreensTest, TheButtonsUnderTheBoardKeepTheirLabelsApartBeforeWhileAndAfterItShuffles) {
  // The three audits fall before the board begins, half a second into the shuffle, and three
  // seconds after the start.
  Play("open ui_event_treasure_hunt\naudit\ntap btBegin\nwait 0.5\naudit\nwait 2.5\naudit");
  EXPECT_TRUE(IsShown("btReset"));
}

TEST_F(EventScreensTest, WithOneUltimateRewardTheDrawStaysInsideTheList) {
  // The settings are shared by the whole program, so the full list is saved here and put back at
  // the end. A failed EXPECT does not stop the test, so the last line still runs.
  auto& settings = const_cast<EventTreasureHuntData&>(EventTreasureHuntData::Get());
  const std::vector<RewardData> authored = settings.ultimateRewards;
  settings.ultimateRewards.resize(1);
  // The only reward left is marked as claimed, so the draw has no unclaimed one to pick and must
  // still return index 0. It is repeated because a single draw could be right by chance.
  Hunt().ultimateClaimed[0] = 1;
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(settings.GetRandomUltimateRewardIndex(), 0);
  settings.ultimateRewards = authored;
}

}  // namespace
}  // namespace qm
