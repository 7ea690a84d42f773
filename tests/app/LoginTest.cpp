/*
 * Runs the game from launch to the scene after login, and checks what login shows, fetches,
 * restores and refuses. Launch() begins from a deleted save, Awaits() runs the game until a text
 * appears, and a local server gives the answers that a test sets. Two tests call
 * Login::PrepareNextScene() directly instead of launching. Later steps of a test build on the
 * save, accounts and switches left by earlier ones, so their order matters.
 */
#include "app/Login.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/online/DBService.h"
#include "driver/Driver.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIManager.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferences.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace qm {
namespace {

class LoginTest : public GameTest {
 protected:
  // The running game is ended before its save is deleted, and the server is set before the
  // restart, so the new game begins as a new player's.
  void Launch(std::string serverUrl = {}) {
    game.reset();
    std::filesystem::remove(dataFolder.Path() / "save.db");
    options.serverUrl = std::move(serverUrl);
    RestartUnloaded();
    game->Launch();
  }

  bool Awaits(std::string_view text) {
    const bool isShown = RunUntil([text] { return IsTextShown(text); });
    // Half a second more lets the screen settle before the test taps on it. The result is that of
    // the wait, so a passing text such as "Loading...50%" counts even if it is gone by now.
    RunFor(0.5f);
    return isShown;
  }

  LoopbackServer server;
};

TEST_F(LoginTest, ReachesTapToPlayWithoutANetwork) {
  Launch();
  ASSERT_TRUE(Awaits("Loading...50%"));
  ASSERT_TRUE(Awaits("Tap to play"));
  EXPECT_TRUE(MasterInfo::FullCheck());
  Tap("btTapToPlay");
  EXPECT_EQ(LoggedEvents("tap_to_play").size(), 1u);
  EXPECT_EQ(LoggedEvents("af_first_open").size(), 1u);

  // Not Launch(), which would delete the save: this has to be the same player's second open.
  RestartUnloaded();
  game->Launch();
  ASSERT_TRUE(Awaits("Tap to play"));
  Tap("btTapToPlay");
  EXPECT_EQ(LoggedEvents("tap_to_play").size(), 2u);
  EXPECT_EQ(LoggedEvents("af_first_open").size(), 1u) << "only a new player's first open";
}

TEST_F(LoginTest, TheBarFillsInAHundredFramesAndTheButtonFollowsASecondLater) {
  Launch();
  ASSERT_TRUE(RunUntil([] { return IsTextShown("Loading...1%"); }));
  // Starts at 1 because the frame that shows 1% counts, so 99 more steps make a hundred. The
  // limits of 200 here and 100 below end the loops if the text never comes.
  int frames = 1;
  for (; !IsTextShown("Loading...100%") && frames < 200; ++frames) Step();
  EXPECT_EQ(frames, 100);
  int framesToButton = 0;
  for (; !IsTextShown("Tap to play") && framesToButton < 100; ++framesToButton) Step();
  EXPECT_EQ(framesToButton, 30) << "a second at thirty frames a second, counted from the full bar";
}

TEST_F(LoginTest, AServerThatTalksNonsenseGivesTheRetryNoticeAndAFailedConfigurationStaysUnfetched) {
  server.Answer("/config", {"<html>"});
  server.Answer("/time", {"<html>"});
  Launch(server.Url());
  ASSERT_TRUE(Awaits("Retry"));
  Tap("btnYes");
  ASSERT_TRUE(Awaits("Retry"));

  // Only the time is mended. It is enough to go on, while the configuration still answers with
  // nonsense.
  server.Answer("/time", {"2031-05-06T07:00:00Z"});
  Tap("btnYes");
  EXPECT_TRUE(Awaits("Tap to play"));
  EXPECT_FALSE(MasterInfo::isFetchedConfig());
}

TEST_F(LoginTest, AForcedUpdateStopsAtItsNotice) {
  server.Answer("/config", {R"({"version_force_update_android": 1000000})"});
  server.Answer("/time", {"2031-05-06T07:00:00Z"});
  Launch(server.Url());
  ASSERT_TRUE(Awaits("A new version is available.\nPlease update game!"));
  // Neither going back nor waiting may get past the notice; a fetched time would show that login
  // had gone on.
  UIManager::Back();
  RunFor(6);
  EXPECT_FALSE(MasterInfo::isFetchedTime());

  Tap("btnYes");
  EXPECT_EQ(Service<Desktop>().openedUrls.size(), 1u);
  EXPECT_TRUE(game->IsQuitting());
}

TEST_F(LoginTest, SigningInRestoresTheOnlineSaveOrSignsOutAgainWhenThereIsNone) {
  const auto signIn = [](std::string_view button) {
    Driver().Run(Format("tap inputAccountName\ntype ann\ntap inputPassword\ntype longenough\ntap {0}", button));
  };
  const auto pressHiddenButton = [] {
    // The button is hidden in this scene, so it is shown by hand before the tap.
    World::SceneRoot().Find("btFacebook")->Show();
    Driver().Run("tap btFacebook");
  };
  Launch();
  ASSERT_TRUE(Awaits("Tap to play"));
  pressHiddenButton();
  signIn("btCreateAccount");
  ASSERT_TRUE(Awaits("No save data exists."));
  DBService& online = DBService::Instance();
  EXPECT_FALSE(online.isLoggedIn());

  bool isBackedUp = false;
  // Makes the online save to be restored later: signing in leads to Authenticate(), whose callback
  // uploads the save with Kenji as the starter.
  const auto backUp = [&](bool) { online.SaveUserData({&online, [&](bool success) { isBackedUp = success; }}); };
  SavePart<UserHeroData>().starterHero = HeroID::Kenji;
  online.Login(LoginProvider::Facebook,
               {&online, [&](bool) { online.Authenticate(LoginProvider::Facebook, {&online, backUp}); }});
  signIn("btSignIn");
  ASSERT_TRUE(RunUntil([&] { return isBackedUp; }));
  UIManager::ShowWaiting(false);
  online.Logout();

  // With the local starter cleared, Kenji can only come back from the online save.
  SavePart<UserHeroData>().starterHero = HeroID::None;
  pressHiddenButton();
  signIn("btSignIn");
  ASSERT_TRUE(Awaits("Loading...50%"));
  EXPECT_EQ(SavePart<UserHeroData>().starterHero, HeroID::Kenji);
}

TEST_F(LoginTest, TheSwitchesDecideWhereANewPlayerGoesAndAReturningOneGoesToTheLobby) {
  struct Case {
    bool enableTutorial, enableChooseHero;
    std::string_view scene;
    HeroID starter;
  };
  // With the tutorial off, the choice of a hero is skipped even when its switch is on. Where no
  // choice is offered, Lucius becomes the starter; where it is, the starter stays None.
  for (const Case& row : {Case{false, true, "Lobby", HeroID::Lucius}, Case{true, true, "StarterHero", HeroID::None},
                          Case{true, false, "Tutorial", HeroID::Lucius}}) {
    UserHeroData& heroes = SavePart<UserHeroData>();
    heroes.starterHero = HeroID::None;
    GameConfig::Instance().enableTutorial = row.enableTutorial;
    GameConfig::Instance().enableChooseHero = row.enableChooseHero;
    EXPECT_EQ(Login::PrepareNextScene(), row.scene);
    EXPECT_EQ(heroes.starterHero, row.starter);
  }
  // The last row left Lucius as the starter, so this call sees a returning player: the Lobby,
  // though the tutorial is still switched on, and no further hero.
  const std::size_t held = SavePart<UserHeroData>().acquiredHeroes.size();
  EXPECT_EQ(Login::PrepareNextScene(), "Lobby");
  EXPECT_EQ(SavePart<UserHeroData>().acquiredHeroes.size(), held);
}

TEST_F(LoginTest, ANewPlayerWhoIsToChooseAHeroIsSignedOutFirst) {
  DBService& online = DBService::Instance();
  online.Login(LoginProvider::Facebook, {&online, [&](bool) { online.Authenticate(LoginProvider::Facebook); }});
  Driver().Run("tap inputAccountName\ntype ann\ntap inputPassword\ntype longenough\ntap btCreateAccount");
  ASSERT_TRUE(RunUntil([&] { return online.isLoggedIn(); }));
  // Both switches on leads to the choice of a hero. The player was signed in just before, so the
  // sign-out checked below is the work of PrepareNextScene().
  GameConfig::Instance().enableTutorial = GameConfig::Instance().enableChooseHero = true;
  EXPECT_EQ(Login::PrepareNextScene(), "StarterHero");
  EXPECT_FALSE(online.isLoggedIn());
}

// One way to spoil a stored part: `damaged` turns the good text under `key` into the bad one, and
// `title` is the name that the notice must give.
struct DamagedPart {
  const char* damage;
  std::string key;
  std::function<std::string(std::string)> damaged;
  std::string_view title;
};

std::string FlipTenBytes(std::string text) {
  // Spreads the places evenly and clear of both ends: in 1100 bytes they are 100, 200 and so on to
  // 1000. They are distinct from 11 bytes up; in a shorter text two can coincide and undo each
  // other.
  for (size_t place = 1; place <= 10; ++place) text[place * text.size() / 11] ^= 0x5a;
  return text;
}

TEST_F(LoginTest, APartOfTheSaveThatCannotBeReadIsNamedAndKept) {
  const auto replaced = [](std::string text) { return [text](const std::string&) { return text; }; };
  const DamagedPart cases[] = {
      {"bad JSON", "key_user_items", replaced(R"({"consumables":{"10":)"), "Items"},
      {"a wrong type", "key_user_items", replaced(R"({"consumables":"lots"})"), "Items"},
      {"null", "key_user_items", replaced("null"), "Items"},
      {"a number out of range", "key_user_items", replaced(R"({"consumables":{"10":1e300}})"), "Items"},
      {"a hero that the tables lack", "key_user_heroes", replaced(R"({"acquiredHeroes":[{"id":0,"sourceId":9999}]})"),
       "Heroes"},
      {"the last 100 bytes cut off", "key_user_campaign",
       [](const std::string& text) { return text.substr(0, text.size() - 100); }, "Campaign"},
      {"ten flipped bytes", "key_user_campaign", FlipTenBytes, "Campaign"},
  };
  for (const DamagedPart& part : cases) {
    SCOPED_TRACE(part.damage);
    Launch();
    ASSERT_TRUE(Awaits("Tap to play"));
    // The gold and the stage belong to different parts, so the checks at the end can tell whether
    // damage to one has cost the player another.
    ItemUtils::Receive(ItemType::GOLD, 2'000'000, "");
    SetStage(512);
    // The game has to be gone before its file is edited, or its own saving could overwrite the
    // damage. The block below closes the file again before the next start.
    game.reset();
    std::string text;
    {
      SqlitePreferences file(dataFolder.Path() / "save.db");
      text = part.damaged(file.GetString(part.key));
      file.SetString(part.key, text);
      ASSERT_TRUE(file.Flush());
    }
    RestartUnloaded();
    game->Launch();
    EXPECT_TRUE(
        Awaits(Format("Some of your save could not be read: {0}.\nWhat could not be read was kept in the "
                      "save file.",
                      part.title)));
    // The damaged text must be kept unchanged under its own key. The gold and the stage are then
    // checked except where their own part was the one damaged.
    EXPECT_EQ(Service<Preferences>().GetString(part.key + "_unreadable"), text);
    if (part.key != "key_user_items") EXPECT_GE(ItemUtils::GetQuantityHave(ItemType::GOLD), 2'000'000);
    if (part.key != "key_user_campaign") EXPECT_EQ(CampaignUtils::GetCurrentStageId(), 512);
  }
}

}  // namespace
}  // namespace qm
