/*
 * Tests how fetched configuration values reach the game's settings and how the version and arena
 * checks then answer. Values come in through a fetch, which answers on a later step, or straight
 * through the Apply helper, which leaves the fetch out. The targets are static or shared settings,
 * so the tests read them back from the classes that own them. The fixture starts with nothing
 * loaded, and tests that need the tables or the save load them first.
 */
#include "data/RemoteConfigManager.h"

#include <fstream>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/UserData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/events/GameEventUtils.h"
#include "data/online/DBService.h"
#include "driver/Driver.h"
#include "foundation/enums/GameMode.h"
#include "lobby/session/TrackerController.h"
#include "lobby/views/ViewLobbyChallenge.h"
#include "platform/RemoteConfig.h"
#include "support/GameTest.h"

namespace qm {
namespace {

/// Fails its first fetch, as a server out of reach does, and answers the next with no values.
class RemoteConfigThatFailsOnce final : public RemoteConfig {
 public:
  void Fetch(Callback<std::optional<Json>> onAnswer) override {
    // The exchange returns the old flag and sets it in one go: the first call sees false and
    // answers nothing, later calls see true and answer an empty object.
    const std::optional<Json> answer = std::exchange(hasFailed, true) ? std::optional(Json::Parse("{}")) : std::nullopt;
    // The answer is posted and not called at once, so it arrives after Fetch has returned, under
    // the callback's own owner.
    World::Post({onAnswer.GetOwner(), [onAnswer, answer] { onAnswer(answer); }});
  }

 private:
  bool hasFailed = false;
};

class RemoteConfigManagerTest : public GameTest {
 protected:
  RemoteConfigManagerTest() { RestartUnloaded(); }
  static bool Apply(std::string_view json) { return MasterInfo::remoteConfig().Apply(Json::Parse(json)); }
};

TEST_F(RemoteConfigManagerTest, TheFileInTheDataFolderOverridesAndIsAppliedBeforeTheAnswerOnALaterFrame) {
  std::ofstream(dataFolder.Path() / "remote_config.json") << R"({"version_save_data_android": 44})";
  std::optional<int> versionAtAnswer;
  MasterInfo::remoteConfig().Fetch({Owner::Forever(), [&](bool) { versionAtAnswer = MasterInfo::SAVE_DATA_VERSION; }});
  // Still empty here, which proves that the callback did not run inside Fetch. After the step it
  // holds 44, so the value was in place before the callback ran.
  EXPECT_FALSE(versionAtAnswer);
  Step();
  EXPECT_EQ(versionAtAnswer, 44);
}

TEST_F(RemoteConfigManagerTest, AFailedFetchAppliesNothingAndTheLobbyAsksAgain) {
  game->services.Provide<RemoteConfig, RemoteConfigThatFailsOnce>();
  GameData::staticData->Load();
  GameData::userData->Load();
  TrackerController::Instance();
  // The optional keeps "no answer yet" apart from "answered with false".
  std::optional<bool> answer;
  MasterInfo::remoteConfig().Fetch({Owner::Forever(), [&](bool isApplied) { answer = isApplied; }});
  Step();
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(MasterInfo::CheckRemoteConfig());
  EXPECT_EQ(ToastText(), "Unable to connect. Please check your network connection.");

  LoadScene("Lobby");
  // Leaves the lobby time to ask again. The second answer carries no values, yet it counts as
  // fetched.
  RunFor(6);
  EXPECT_TRUE(MasterInfo::isFetchedConfig());
}

TEST_F(RemoteConfigManagerTest, AppliesValuesAlsoWhenTheyComeAsText) {
  // Copied before the values are applied, because the list must come out unchanged although the
  // JSON names it.
  const std::vector<HeroID> heroes = GameConfig::Instance().eventLegionWarHeroes;
  EXPECT_TRUE(Apply(R"({"admins": "[\"ada\"]", "legion_war_heroes": [11], "banner_android": 2,
                        "interstitial_android": "3", "time_event_legion_war": 1700000000000, "arena_status": 2})"));
  EXPECT_EQ(DBService::Instance().admins, std::vector<std::string>{"ada"});
  EXPECT_EQ(GameConfig::Instance().eventLegionWarHeroes, heroes);
  EXPECT_FALSE(GameConfig::Instance().enableBanner);
  EXPECT_EQ(GameConfig::Instance().intervalAd, 3);
  // The value is a count of milliseconds far beyond 32 bits, so it must not pass through an int.
  EXPECT_EQ(GameEventUtils::TIME_START_LEGION_WAR, 1.7e12);
  EXPECT_EQ(ToInt(ModeArenaData::serverStatus.Get()), 2)
      << "a status that the game does not know still reaches the arena";
}

TEST_F(RemoteConfigManagerTest, AnUnreadableNumberFailsTheFetchButAnUnreadableListDoesNot) {
  EXPECT_FALSE(Apply(R"({"event_duration": "soon"})"));
  EXPECT_FALSE(MasterInfo::isFetchedConfig());
  // Here "testers" is a number where a list belongs. It is passed over, and the duration in the
  // same answer is still applied.
  EXPECT_TRUE(Apply(R"({"testers": 5, "event_duration": 4})"));
  EXPECT_EQ(GameEventUtils::DURATION_BY_DAYS, 4);
}

TEST_F(RemoteConfigManagerTest, TheGatesSayWhyTheyRefuse) {
  EXPECT_FALSE(MasterInfo::CheckGameVersion());
  EXPECT_EQ(ToastText(), "Unable to connect. Please check your network connection.");

  game->LoadWithoutLogin();
  // A build equal to the forced version passes, so the bound itself is allowed.
  MasterInfo::FORCE_UPDATE_VERSION = GameConfig::Instance().version;
  EXPECT_TRUE(MasterInfo::FullCheck());
  MasterInfo::SHOULD_UPDATE_VERSION = GameConfig::Instance().version + 1;
  EXPECT_FALSE(MasterInfo::FullCheck());
  EXPECT_EQ(ToastText(), "Please update the lastest game version!");
  // The advised version alone makes FullCheck refuse. The forced one still equals the build, so
  // this check stays false.
  EXPECT_FALSE(MasterInfo::CheckForceUpdate());
}

TEST_F(RemoteConfigManagerTest, TheArenaStatusOpensTheArenaOrSaysWhyNot) {
  game->LoadWithoutLogin();
  // Brings the campaign to the stage that unlocks the arena, so that a refusal below comes from
  // the status and not from the stage.
  Driver().Run(Format("stage {0}", CampaignUtils::GetStageUnlockMode(GameMode::Arena)));
  for (const auto& [status, toast] :
       {std::pair{"1", "Server is under maintenance."}, std::pair{"2", "An error occurred. Please try again later."}}) {
    EXPECT_TRUE(Apply(std::string(R"({"arena_status": )") + status + "}"));
    EXPECT_FALSE(ViewLobbyChallenge::OpenMode(GameMode::Arena)) << status;
    EXPECT_EQ(ToastText(), toast);
  }
  // Status 0 comes after the refusals, which shows that an earlier refusal does not stick.
  EXPECT_TRUE(Apply(R"({"arena_status": 0})"));
  EXPECT_TRUE(ViewLobbyChallenge::OpenMode(GameMode::Arena));
}

TEST_F(RemoteConfigManagerTest, TheBuildsVersionDecidesWhetherAnUpdateIsForcedOrOnlyAdvised) {
  struct Case {
    std::string_view name;
    int version, shouldUpdate, forceUpdate;
    AppStatus status;
  };
  for (const Case& row : {
           // Bounds of 0 lie below the build's version 7, so nothing is asked of the player before
           // a fetch. In the last row the forced bound decides although the advised one is still
           // 0.
           Case{"nothing fetched yet", 7, 0, 0, AppStatus::NORMAL},
           Case{"equal to both", 7, 7, 7, AppStatus::NORMAL},
           Case{"below the advised", 7, 8, 7, AppStatus::SHOULD_UPDATE},
           Case{"below the forced", 7, 8, 8, AppStatus::FORCE_UPDATE},
           Case{"below only the forced", 7, 0, 8, AppStatus::FORCE_UPDATE},
       }) {
    GameConfig::Instance().version = row.version;
    MasterInfo::SHOULD_UPDATE_VERSION = row.shouldUpdate;
    MasterInfo::FORCE_UPDATE_VERSION = row.forceUpdate;
    EXPECT_EQ(MasterInfo::GetAppStatus(), row.status) << row.name;
    EXPECT_EQ(MasterInfo::CheckForceUpdate(), row.status == AppStatus::FORCE_UPDATE) << row.name;
  }
}

}  // namespace
}  // namespace qm
