#include "lobby/session/TrackerController.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/UserData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserProfileData.h"
#include "data/quests/UserQuestData.h"
#include "engine/core/Assets.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameMode.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"
#include "lobby/session/Trackers.h"
#include "platform/SqlitePreferences.h"
#include "platform/ads/AdNetwork.h"
#include "support/FillingDisk.h"
#include "support/GameTest.h"

namespace qm {
namespace {

// An ad network that is ready at any time and only counts what it is asked to show. It never
// reports how an ad ended, so a test has to call `onNotice` itself.
class CountingAds final : public AdNetwork {
 public:
  void Load(AdFormat) override {}
  bool IsReady(AdFormat) const override { return true; }
  void Show(AdFormat, std::string_view shownPlacement) override {
    ++shows;
    placement = shownPlacement;
  }
  int shows = 0;
  std::string placement;
};

class TrackerControllerTest : public GameTest {
 protected:
  TrackerControllerTest() { Prefab::Define(kLobby, "<node/>"); }
  /// Templates outlive the game, and the tests that follow want the real lobby.
  ~TrackerControllerTest() override { Prefab::Define(kLobby, Assets::Read(Format("{0}.xml", kLobby))); }

  static constexpr std::string_view kLobby = "Scenes/Lobby";

  static int LastLoginDay() { return Extensions::ToDateTime(SavePart<UserProfileData>().lastDayLogin).Day(); }
  // The spin it posts is part of the result, so two calls on the same day give 1 and then 2.
  static int SpinsCountedAfterOne() {
    PostEvent(EventID::SpinStart);
    return SavePart<UserQuestData>().daily.GetData(QuestID::SpinWheel)->progress;
  }
  // Opens the save file anew, so it sees what has reached the disk and not what the game holds in
  // memory.
  std::string StoredItems() const {
    return SqlitePreferences(dataFolder.Path() / "save.db").GetString("key_user_items");
  }
  // Grants one gold and runs 2.5 seconds, room for two of the one-second saves, then looks whether
  // the stored items changed. The gold stays, so each call has something new to store.
  bool IsGrantStored() {
    const std::string before = StoredItems();
    ItemUtils::Receive(ItemType::GOLD, 1, "");
    RunFor(2.5f);
    return StoredItems() != before;
  }
};

TEST_F(TrackerControllerTest, RollsOverAtMidnightAndCountsTheNewDaysQuestsOnceInEveryScene) {
  TrackerController::Instance();
  EXPECT_EQ(SpinsCountedAfterOne(), 1);
  LoadScene("Lobby");
  // A second listener added by the scene change would count this one spin twice and give 3.
  EXPECT_EQ(SpinsCountedAfterOne(), 2);

  SkipTime(TimeSpan::FromHours(12));
  // Just over a second, for the controller to notice the new day. That second is also why the time
  // left is a little under 24 hours and reads 23 hours 59 minutes.
  RunFor(1.1f);
  EXPECT_EQ(LastLoginDay(), 13);
  EXPECT_EQ(TimeManager::FormattedTimeLeftNewDayLong(), "23 Hours 59 Minutes");
  EXPECT_EQ(SpinsCountedAfterOne(), 1);
}

TEST_F(TrackerControllerTest, AMidnightBeforeItsStartIsNotMissed) {
  // Midnight passes before the controller exists, so it cannot see the day change and has to find
  // it by comparing with the saved login day when it starts.
  SkipTime(TimeSpan::FromHours(13));
  TrackerController::Instance();
  EXPECT_EQ(LastLoginDay(), 13);
  EXPECT_EQ(SpinsCountedAfterOne(), 1);
}

TEST_F(TrackerControllerTest, SavesEverySecondAndAfterAResetOnlyFromTheNextLobby) {
  TrackerController::Instance();
  EXPECT_TRUE(IsGrantStored());
  TrackerController::Reset();
  EXPECT_FALSE(IsGrantStored());
  LoadScene("Lobby");
  EXPECT_TRUE(IsGrantStored());
  // The controller was started twice here, before the reset and with the lobby, and still one spin
  // counts once.
  EXPECT_EQ(SpinsCountedAfterOne(), 1);
}

TEST_F(TrackerControllerTest, ASaveThatCannotBeWrittenIsToldAtOnceAndWrittenOnceItCan) {
  const std::pair<FlushFailure, std::string_view> cases[] = {
      {FlushFailure::DiskFull,
       "The game cannot be saved: the disk is full.\nIt keeps trying, and saves all your progress once there is room."},
      {FlushFailure::NotWritable,
       "The game cannot be saved: its save file cannot be written.\nIt keeps trying, and saves all your progress "
       "once it can."},
  };
  TrackerController::Instance();
  for (const auto& [failure, notice] : cases) {
    SCOPED_TRACE(notice);
    // Each round gets a disk of its own while the controller stays the same. The first round ends
    // with a successful save, so the second also shows that a new failure is told again.
    FillingDisk& disk = game->services.Provide<Preferences, FillingDisk>();
    disk.failure = failure;
    SetStage(601);
    // Marks the campaign part as changed, so that the next save has it to write.
    GameData::userData->Get<UserCampaignData>().isDataChanged = true;
    RunFor(1.5f);
    EXPECT_TRUE(IsTextShown(notice));
    Tap("btnYes");
    // Several more tries fail in these three seconds, and none may bring the notice back.
    RunFor(3);
    EXPECT_FALSE(IsTextShown(notice)) << "told once while it lasts";

    disk.failure = FlushFailure::None;
    RunFor(1.5f);
    // Must hold before the next line, where `[]` on a missing key would insert an empty entry.
    ASSERT_TRUE(disk.stored.contains("key_user_campaign"));
    EXPECT_EQ(Json::Parse(disk.stored["key_user_campaign"])["stageId"], Json(601));
  }
}

TEST_F(TrackerControllerTest, SavesWhileABattleIsPaused) {
  TrackerController::Instance();
  // At scale 0 game time stands still, so a save timed by it would never come due. The scale is
  // global and is put back before the test ends.
  Time::SetScale(0);
  const bool isStored = IsGrantStored();
  Time::SetScale(1);
  EXPECT_TRUE(isStored);
}

TEST_F(TrackerControllerTest, TheLobbyRetriesWhatCouldNotBeFetched) {
  // Loads the static and the user data by hand and leaves the server time unfetched. The
  // controller alone does not fetch it in two seconds; the retry starts with the lobby.
  RestartUnloaded();
  GameData::staticData->Load();
  GameData::userData->Load();
  TrackerController::Instance();
  RunFor(2);
  EXPECT_FALSE(MasterInfo::isFetchedTime());

  LoadScene("Lobby");
  int timesFetched = 0;
  RegisterListener(EventID::TimeFetched, &UIManager::Instance(), [&] { ++timesFetched; });
  RunFor(7);
  EXPECT_TRUE(MasterInfo::FullCheck());
  // Exactly one: the retries must stop once the time has been fetched.
  EXPECT_EQ(timesFetched, 1);
}

TEST_F(TrackerControllerTest, TenSecondsInTheBackgroundEndTheSessionButLoseNothing) {
  const TrackerController& tracker = TrackerController::Instance();
  // The two stays of 9 seconds add up to 18 but do not end the session, so each stay is measured
  // on its own. Only the one of 10.5 seconds passes the limit.
  for (const float seconds : {9.f, 9.f, 10.5f}) {
    EXPECT_FALSE(tracker.isDisconnected);
    game->SetInBackground(true);
    RunFor(seconds);
    game->SetInBackground(false);
  }
  ASSERT_TRUE(IsTextShown("You were disconnected from server."));

  const std::string before = StoredItems();
  // Granted after the disconnection, so the button has to save once more before it quits.
  ItemUtils::Receive(ItemType::GOLD, 1, "");
  Tap("btnYes");
  EXPECT_TRUE(game->IsQuitting());
  EXPECT_NE(StoredItems(), before);
}

TEST_F(TrackerControllerTest, ALevelUpOutsideTheLobbyWaitsUntilItIsAskedFor) {
  // False means that no level-up is waiting.
  EXPECT_FALSE(TrackerController::ShowLevelUp(0));
  PostEvent(EventID::LevelUp, LevelUpData{1, 2, {}});
  RunFor(1);
  // The shield blocks the screen during the half second of delay and is gone a second later.
  // Showing the level-up also uses it up, so the last call finds none.
  EXPECT_TRUE(TrackerController::ShowLevelUp(0.5f));
  EXPECT_TRUE(UIManager::Instance().shieldUI->IsActive());
  RunFor(1);
  EXPECT_FALSE(UIManager::Instance().shieldUI->IsActive());
  EXPECT_FALSE(TrackerController::ShowLevelUp(0));
}

TEST_F(TrackerControllerTest, CountsDownToTheNextStaminaPoint) {
  TrackerStamina& stamina = *TrackerController::Instance().stamina;
  ItemUtils::Consume(ItemType::STAMINA, ItemUtils::GetQuantityHave(ItemType::STAMINA), "");
  SkipTime(TimeSpan::FromSeconds(30));
  PostEvent(EventID::Timer);
  // Half a minute has passed and 01:30 is left, so one point takes two minutes. Nine hours would
  // give 270 points, which fills the stamina, and then there is nothing to count down to.
  EXPECT_EQ(stamina.FormattedTimeRecover(), "01:30");
  SkipTime(TimeSpan::FromHours(9));
  PostEvent(EventID::Timer);
  EXPECT_EQ(stamina.FormattedTimeRecover(), "");
}

TEST_F(TrackerControllerTest, AnInterstitialFollowsEveryThirdWinAndOneThatFailedIsTriedAfterTheNext) {
  CountingAds& ads = game->services.Provide<AdNetwork, CountingAds>();
  GameConfig::Instance().intervalAd = 3;
  SetStage(GameConfig::Instance().stageUnlockAd);
  DynamicValue::gameMode = GameMode::Campaign;
  DynamicValue::lastPlayedCampaignStage = 207;
  std::vector<int> shownAfterWins;
  for (int win = 1; win <= 7; ++win) {
    const int before = ads.shows;
    TrackerController::ShowInterstitialAdEndBattle();
    if (ads.shows == before) continue;
    shownAfterWins.push_back(win);
    // The ad of win 3 fails, so the count is not restarted and win 4 tries again. That one closes
    // normally, and the next comes three wins later, at win 7.
    ads.onNotice(AdFormat::Interstitial, win == 3 ? AdNotice::DisplayFailed : AdNotice::Closed);
  }
  EXPECT_EQ(shownAfterWins, (std::vector{3, 4, 7}));
  EXPECT_EQ(ads.placement, Format("interstitial_win_mode_{0}", ToInt(GameMode::Campaign)));
  const std::string logged = LoggedEvents("ads_intersitial").back();
  EXPECT_NE(logged.find(R"("source_id":207)"), std::string::npos) << logged;
}

}  // namespace
}  // namespace qm
