/*
 * Drives the conquest map, its stage popup and its star chests against a save prepared by hand.
 * The fixture selects level 1 before a screen opens, and the tests then write stages, stars or the
 * ad count straight into the save. Several tests end or reset the cycle while something is still
 * open, because the screen and the popup must cope with progress vanishing under them.
 */
#include "features/conquest/LConquest.h"
#include "features/conquest/ModeConquest.h"
#include "features/conquest/PopupConquestStageInfo.h"

#include "data/GameData.h"
#include "data/items/UserItemData.h"
#include "data/maze_conquest/conquest/ModeConquestData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ConquestMissionID;
constexpr ItemType kClock = ItemType::TICKET_REFRESH_CONQUEST_MISSION;

class ConquestScreensTest : public FeatureTest {
 protected:
  static UserModeConquestData& Conquest() { return SavePart<UserModeConquestData>(); }

  ConquestScreensTest() { Conquest().SelectLevel(1); }

  Ref<LConquest> OpenConquest() {
    Ref<LConquest> screen = UIManager::LoadUI<LConquest>(UIKey::CONQUEST);
    Step();
    return screen;
  }

  // Summed over the item types, so a test can tell that a chest paid without knowing what it
  // holds.
  static std::int64_t TotalEarned() {
    std::int64_t total = 0;
    for (const auto& [type, quantity] : SavePart<UserItemData>().totalEarn) total += quantity;
    return total;
  }

  /// Stages whose every mission is done, `stars` in all.
  static void EarnStars(int stars) {
    // Three missions a stage, with the remainder in the last one: 4 stars give a full stage 0 and
    // a stage 1 with only its first mission done.
    for (int index = 0; stars > 0; ++index, stars -= 3) {
      ConquestStageProgression stage{.index = index};
      for (int mission = 0; mission < 3; ++mission) stage.missions.push_back({VICTORY, mission < stars});
      Conquest().AddStage(stage);
    }
  }
};

TEST_F(ConquestScreensTest, ARefreshSpendsAClockOnlyWhenItReplacesTheMission) {
  Give(kClock, 2);
  Ref<LConquest> screen = OpenConquest();
  screen->ShowStage(0);
  PopupConquestStageInfo& popup = *screen->popupStageInfo;
  // The id is copied before the refresh, because the mission is replaced inside the same stage
  // record.
  const ConquestMissionID before = Conquest().GetStageProgression(0)->missions[1].id;
  popup.RefreshMission(1);
  EXPECT_NE(Conquest().GetStageProgression(0)->missions[1].id, before);
  EXPECT_EQ(Have(kClock), 1);
  // The first mission cannot be replaced, so the second clock must remain.
  popup.RefreshMission(0);
  EXPECT_EQ(Have(kClock), 1);
  // The cycle has taken the stage while its popup stood open.
  Conquest().Reset();
  popup.RefreshMission(2);
  EXPECT_EQ(Have(kClock), 1);
}

TEST_F(ConquestScreensTest, AChestOpensAtItsStarsPaysOnceAndLocksAgainInANewCycle) {
  // Exactly the first chest's requirement, which tests that reaching the number is enough.
  EarnStars(ModeConquestData::Get().starRewards.at(0).requirement);
  OpenConquest();
  ASSERT_TRUE(Interface::Find("chest0/objNotify"));
  const std::int64_t earned = TotalEarned();
  Tap("chest0/buttonComponent");
  Step();
  EXPECT_EQ(Conquest().claimedChests, std::vector<int>{0});
  EXPECT_GT(TotalEarned(), earned);
  EXPECT_FALSE(Interface::Find("chest0/objNotify"));
  Conquest().Reset();
  Conquest().SelectLevel(1);
  EXPECT_TRUE(Conquest().claimedChests.empty());
}

TEST_F(ConquestScreensTest, AfterAReplayTheScreenOpensOnTheReplayedStageThenOnTheFrontAgain) {
  // 18 stars fill stages 0 to 5, which makes stage 6 the front.
  EarnStars(18);
  Conquest().stageIndex = 6;
  // These two static values stand for a battle just fought on stage 1. The first opening uses the
  // replay up: the second one goes to the front although the test sets nothing in between.
  ModeConquest::lastPlayedStageIndex = 1;
  ModeConquest::isPlayingCompletedStage = true;
  Ref<LConquest> screen = OpenConquest();
  EXPECT_TRUE(IsTextShown("Level 1 - Chapter 1"));
  EXPECT_EQ(screen->StageIndex(), 1);
  screen->Close();
  Step();
  screen = OpenConquest();
  EXPECT_TRUE(IsTextShown("Level 1 - Chapter 2"));
  EXPECT_EQ(screen->StageIndex(), 6);
}

TEST_F(ConquestScreensTest, TheAdRenewsAClockThreeTimesACycleAndNeverPastNinetyNine) {
  Ref<LConquest> screen = OpenConquest();
  screen->ShowStage(0);
  Step();
  EXPECT_TRUE(screen->popupStageInfo->btWatchAd->interactable);
  // At the cap the button still takes taps and answers with a toast. It is disabled only by the
  // daily ad limit, set below.
  Give(kClock, ModeConquestData::MAX_CLOCK_RENEWAL);
  Tap("btWatchAd");
  EXPECT_EQ(ToastText(), "You cannot have more than 99 Clocks of Renewal");
  Conquest().dailyAds = ModeConquestData::LIMIT_DAILY_AD_RENEWAL;
  // The stage is shown again so that the button picks up the changed ad count.
  screen->ShowStage(0);
  EXPECT_FALSE(screen->popupStageInfo->btWatchAd->interactable);
}

TEST_F(ConquestScreensTest, TheScreenClosesWhenTheCycleEndsUnderIt) {
  OpenConquest();
  // One hour past the end of the cycle, measured from the current time, so the result does not
  // depend on when the test starts.
  PassHours((UserModeConquestData::GetDayEnd() - Now()).TotalHours() + 1);
  Step();
  EXPECT_FALSE(UIManager::IsOpen(UIKey::CONQUEST));
  // Level 0 means that no level is selected.
  EXPECT_EQ(Conquest().level, 0);
}

}  // namespace
}  // namespace qm
