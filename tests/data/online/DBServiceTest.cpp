/*
 * Runs the online service against a back end, embedded in the game or in a separate server
 * process, and checks accounts, backups, campaign boards, arena entries and gift codes. Requests
 * answer through callbacks, so Await starts one and runs the game until its answer arrives. Most
 * operations act for the signed-in user, which is why tests call SignIn first and Logout before
 * changing accounts. Boards are cached for a while, so a test that wants fresh figures has to let
 * the query interval pass, or ask for another board in between.
 */
#include "data/online/DBService.h"

#include <gmock/gmock.h>

#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "battle/play/prepare/LineUp.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/RemoteConfigManager.h"
#include "data/UserData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/UserCampaignData.h"
#include "data/challenges/SeasonCalendar.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/arena/PlayerArenaData.h"
#include "data/items/ItemUtils.h"
#include "data/online/CampaignRankingData.h"
#include "data/online/GameCollections.h"
#include "data/profile/UserProfileData.h"
#include "data/stats/TeamData.h"
#include "driver/Driver.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIManager.h"
#include "platform/Clock.h"
#include "platform/Cloud.h"
#include "platform/backend/Backend.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Turns the service's callback style into plain calls that return a value, so that a test reads
// from top to bottom. The helpers act for whoever is signed in at that moment.
class DBServiceTest : public GameTest {
 protected:
  static DBService& Online() { return DBService::Instance(); }

  /// Runs the game until the operation answers, and gives the answer's last value.
  template <class... Args, class Begin>
  auto Await(Begin begin) {
    // References are stripped from the argument types so that the tuple holds copies, which stay
    // valid after the callback has returned.
    std::optional<std::tuple<std::remove_cvref_t<Args>...>> answer;
    begin(Callback<Args...>(Owner::Forever(), [&](Args... args) { answer.emplace(args...); }));
    // Without an answer the expectation fails and value() below then throws, so a test never goes
    // on with a made-up result.
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); })) << "No answer came.";
    // With several arguments only the last is returned: Await<bool, int> yields the int and drops
    // the success flag.
    return std::get<sizeof...(Args) - 1>(answer.value());
  }

  // Signs in through the real sheet, where the button decides between a new account and an
  // existing one. The assertions leave only this helper, not the calling test.
  void SignIn(std::string_view name, std::string_view button) {
    ASSERT_TRUE(Await<bool>([&](auto done) {
      // Login has to come before the driver's script, since the script types into the sheet that
      // Login opens.
      Online().Login(LoginProvider::Facebook, done);
      Driver().Run(
          Format("tap inputAccountName\ntype \"{0}\"\ntap inputPassword\ntype \"long enough\"\ntap {1}", name, button));
    }));
    // Logging in and authenticating are separate steps, and both must succeed before the helper is
    // done.
    ASSERT_TRUE(Await<bool>([](auto done) { Online().Authenticate(LoginProvider::Facebook, done); }));
    UIManager::ShowWaiting(false);
  }
  // Stores a time for the current user, so entries of two players need a change of account between
  // two calls.
  void Rank(int stageId, int time) {
    EXPECT_TRUE(Await<bool>([=](auto done) {
      Online().SaveCampaignRanking({.userId = Online().GetUserId(), .stageId = stageId, .time = time}, done);
    }));
  }
  // Keeps the order in which the board came, so tests can check the sorting as well as the times.
  std::vector<int> RankedTimes() {
    return Mapped(Await<const std::vector<CampaignRankingData>&>([](auto done) { Online().GetCampaignRanking(done); }),
                  &CampaignRankingData::time);
  }
  // Returns the outcome without checking it, because some tests expect a refusal.
  bool BackUp() {
    return Await<bool>([](auto done) { Online().SaveUserData(done); });
  }
};

TEST_F(DBServiceTest, TwoGamesShareASaveAndARankingThroughAServer) {
  // Declared before the server, so it is destroyed after it and the server never loses its folder
  // while running.
  const TemporaryFolder serverFolder;
  TestServer server({"--data-dir", serverFolder.Path()});
  // The address is only an option until Restart builds a game that uses it.
  options.serverUrl = server.Url();
  Restart();
  // Nobody is signed in yet, so there is no account to back up to.
  EXPECT_FALSE(BackUp());
  SignIn("ann", "btCreateAccount");
  ItemUtils::Receive(RewardData(ItemType::GOLD, 12345), false, false, "");
  // Taken after the gold arrives and before the upload, so it is the state that the other device
  // must get back.
  const Json backedUp = GameData::userData->Serialize();
  EXPECT_TRUE(BackUp());
  Rank(620, 170);

  // An empty data folder stands for a second device: the sign-in does not come along, but the
  // server's accounts and rankings do.
  const TemporaryFolder otherDevice;
  options.dataFolder = otherDevice.Path();
  Restart();
  EXPECT_FALSE(Online().isLoggedIn());
  SignIn("bob", "btCreateAccount");
  Rank(620, 90);
  // Bob's 90 comes before Ann's 170, so the board is shared between games and lists the faster
  // time first.
  EXPECT_THAT(RankedTimes(), ElementsAre(90, 170));
  Online().Logout();
  SignIn("ann", "btSignIn");
  const std::string text =
      Await<bool, const std::string&>([](auto done) { Online().GetUserData(Online().GetUserId(), done); });
  // Comparing dumps after a full round trip shows that reading the stored text and writing it
  // again loses nothing.
  EXPECT_EQ(DBService::SerializeToUserData(text)->Serialize().Dump(), backedUp.Dump());

  // Losing the server fails the request but must not sign the player out.
  server.Kill();
  EXPECT_FALSE(BackUp());
  EXPECT_TRUE(Online().isLoggedIn());
  // The fixture's game would outlive this test's local variables, so it is ended here while the
  // folder it saves to still exists.
  game.reset();
}

TEST_F(DBServiceTest, TheSheetExplainsARefusalAndReportsGivingUp) {
  EXPECT_FALSE(Await<bool>([](auto done) {
    Online().Login(LoginProvider::Facebook, done);
    // No account called ann exists here, so signing in is refused. The script waits for the reason
    // to appear, and closing the sheet then gives the login its negative answer.
    Driver().Run(
        "tap inputAccountName\ntype \"ann\"\ntap inputPassword\ntype \"long enough\"\ntap btSignIn\n"
        "until \"The account name or the password is wrong.\"\naudit\ntap btClose");
  }));
  EXPECT_FALSE(Online().isLoggedIn());
}

TEST_F(DBServiceTest, ASignInSurvivesARestartAndABoardIsCached) {
  SignIn("ann", "btCreateAccount");
  // No SignIn follows, so the ranking calls below work only if the session was restored from saved
  // data.
  Restart();
  Rank(620, 170);
  EXPECT_THAT(RankedTimes(), ElementsAre(170));
  // The faster time is stored at once, yet the next read still shows 170 because it falls within
  // the query interval.
  Rank(620, 90);
  EXPECT_THAT(RankedTimes(), ElementsAre(170));
  // One step as long as the interval makes the cached board stale. The fresh one holds 90 alone,
  // as a user has one entry.
  game->Step(DBService::INTERVAL_QUERY_RANK_CAMPAIGN);
  EXPECT_THAT(RankedTimes(), ElementsAre(90));
}

TEST_F(DBServiceTest, AWeeklyBoardIsCachedOnlyForTheWeekThatItWasReadFor) {
  SignIn("ann", "btCreateAccount");
  // Just after a change of season, both seasons take entries for a while.
  const DateTime now = Service<Clock>().UtcNow();
  // The difference lands the clock thirty minutes after the current season's end, so the season
  // that was running becomes the previous one.
  SkipTime(kArenaSeasons.EndAt(now).AddMinutes(30) - now);
  const std::string first = ModeArenaData::GetPreviousSeason(), second = ModeArenaData::GetCurrentSeason();
  PlayerArenaData entry{.userId = Online().GetUserId()};
  // Changes the same entry each time, so a later store for a week replaces that user's earlier Elo
  // there.
  const auto store = [&](const std::string& week, int elo) {
    entry.elo = elo;
    ASSERT_TRUE(Await<bool>([&](auto done) { Online().SavePlayerArenaData(entry, week, done); }));
  };
  const auto board = [this](const std::string& week) {
    return Mapped(
        Await<const std::vector<PlayerArenaData>&>([=](auto done) { Online().GetArenaRanking(60, week, done); }),
        &PlayerArenaData::elo);
  };
  store(first, 10);
  store(second, 30);
  EXPECT_THAT(board(first), ElementsAre(10));
  store(first, 20);
  // The stored Elo is already 20, but the board for this week was read a moment ago and is served
  // from the cache.
  EXPECT_THAT(board(first), ElementsAre(10));
  // Asking for another week must miss the cache. It also takes the cache over, which is why the
  // next read of the first week finds 20.
  EXPECT_THAT(board(second), ElementsAre(30));
  EXPECT_THAT(board(first), ElementsAre(20));
}

TEST_F(DBServiceTest, ACampaignWinUploadsItsRecordOnlyFromTheRankedStagesOn) {
  SignIn("ann", "btCreateAccount");
  // Plays a one-hero battle on the given stage, ends it at once as a win, and returns the campaign
  // board as it stands afterwards.
  const auto win = [&](int stageId) {
    SavePart<UserCampaignData>().stageId = stageId;
    DynamicValue::gameMode = GameMode::Campaign;
    DynamicValue::lastPlayedCampaignStage = stageId;
    DynamicValue::teamA = std::make_shared<TeamData>();
    DynamicValue::teamA->slots.push_back({0, {HeroID::Kenji, Rarity::Elite, 100}});
    LoadScene("Game");
    Step();
    // The timer is set by hand so that the uploaded time is known: 60 is what the board should
    // show.
    GameController::Instance().mode->battleTimer = 60;
    GameController::Instance().mode->EndGame(true);
    RunFor(1);
    // Steps past the query interval, or the board could be the one cached by the previous win.
    game->Step(DBService::INTERVAL_QUERY_RANK_CAMPAIGN);
    return RankedTimes();
  };
  // A reference to a global setting, so changes reach the game itself. The old value has to be put
  // back at the end, as later tests share it.
  int& openFrom = CampaignUtils::STAGE_UNLOCK_CAMPAIGN_RANKING;
  const int configured = std::exchange(openFrom, CampaignUtils::CAMPAIGN_STAGE_RANKING);
  EXPECT_THAT(win(420), ElementsAre()) << "Below the ranked stages.";
  openFrom = 0;
  EXPECT_THAT(win(501), ElementsAre()) << "The ranking is closed.";
  openFrom = CampaignUtils::CAMPAIGN_STAGE_RANKING;
  EXPECT_THAT(win(501), ElementsAre(60)) << "As fast as the record, which it replaces.";
  openFrom = configured;
}

TEST_F(DBServiceTest, BacksUpHourlyOnceThePlayerIsFarEnough) {
  UserData& save = *GameData::userData;
  // Clears the flag first, so that when it turns true again this very call has saved. A refused
  // backup shows only as the wait running out.
  const auto backsUp = [&](bool isForced) {
    save.Get<UserProfileData>().savedDataToday = false;
    GameData::SaveDataToServer(isForced);
    return RunUntil([&] { return save.Get<UserProfileData>().savedDataToday; }, 2);
  };
  SignIn("ann", "btCreateAccount");
  save.Get<UserCampaignData>().stageId = 201;
  // Being forced does not lift the requirement on the account level, even with the campaign far
  // enough along.
  EXPECT_FALSE(backsUp(true)) << "at account level 1";
  ItemUtils::Receive(ItemType::EXP_ACCOUNT_TO_LEVEL, 2, "");
  EXPECT_TRUE(backsUp(false));
  // Long enough for another check, but not for another backup. The refused check itself starts a
  // new wait of 30 seconds.
  RunFor(30);
  EXPECT_FALSE(backsUp(false)) << "within the hour";
  // Moving the clock satisfies the hour but not the 30 seconds between checks, which need the game
  // to run.
  SkipTime(TimeSpan::FromHours(1));
  EXPECT_FALSE(backsUp(false)) << "within 30 seconds of the last check";
  RunFor(30);
  EXPECT_TRUE(backsUp(false));
  // A forced backup skips both waits, as it follows directly on a successful one.
  EXPECT_TRUE(backsUp(true));
  save.Get<UserCampaignData>().stageId = 120;
  EXPECT_FALSE(backsUp(true)) << "on the first map";
}

TEST_F(DBServiceTest, TheCampaignBoardShowsTheFurthestStagesFastestFirstAndHidesExceptionalUsers) {
  const struct {
    const char* name;
    int stageId, time;
  } kPlayers[] = {{"slow", 620, 300}, {"far", 701, 500}, {"hidden", 720, 10}, {"fast", 620, 250}};
  for (const auto& [name, stageId, time] : kPlayers) {
    // Each player needs an account of their own, so the previous one is signed out first.
    Online().Logout();
    SignIn(name, "btCreateAccount");
    // The user id is known only after signing in. The last player, fast, is not in the set and so
    // views the board as an ordinary user.
    if (name == std::string_view("hidden")) Online().exceptionalUsers = {Online().GetUserId()};
    EXPECT_TRUE(Await<bool>([&](auto done) {
      Online().SaveCampaignRanking(
          {.userId = Online().GetUserId(), .profile = {.userName = name}, .stageId = stageId, .time = time}, done);
    }));
  }
  // A missing widget reads as an empty text, so the comparison fails instead of the test crashing.
  const auto shown = [](std::string_view path) {
    Widget* widget = Interface::Find(path);
    return widget ? static_cast<Text*>(widget)->GetText() : "";
  };

  // Waiting for the third row's icon makes sure the board has loaded before its cells are read.
  Driver().Run("newgame\nopen ui_campaign_ranking\nuntil cell2/iconRank\naudit");
  // The stage counts before the time: 701 in 500 beats 620 in 250, and within stage 620 the 250
  // beats the 300. Stage 720 would lead if it were not hidden.
  EXPECT_EQ(shown("cell0/txUserName"), "far");
  EXPECT_EQ(shown("cell1/txUserName"), "fast");
  EXPECT_EQ(shown("cell2/txUserName"), "slow");
  EXPECT_EQ(Interface::Find("cell3"), nullptr) << "an exceptional user shows only to their own kind";
  EXPECT_NE(Interface::Find("btPlay"), nullptr);

  Online().Logout();
  // The screen is closed and opened again, since it has to be built for a signed-out player, who
  // gets a link button instead of a play button.
  Driver().Run("key Back\nopen ui_campaign_ranking\nuntil btLinkAccount");
  EXPECT_EQ(Interface::Find("btPlay"), nullptr);
}

TEST_F(DBServiceTest, FindsOpponentsUpwardsThenDownwards) {
  for (const int elo : {900, 1200, 1000, 950}) {
    Online().Logout();
    SignIn(Format("elo{0}", elo), "btCreateAccount");
    PlayerArenaData entry{.userId = Online().GetUserId(), .elo = elo};
    ASSERT_TRUE(
        Await<bool>([&](auto done) { Online().SavePlayerArenaData(entry, ModeArenaData::GetCurrentSeason(), done); }));
  }
  const auto opponents = Await<const std::vector<PlayerArenaData>&>(
      [](auto done) { Online().FindArenaOpponents(1000, ModeArenaData::GetCurrentSeason(), done); });
  // From 1000 the search climbs to 1200, then goes down from 950 to 900. The 950 belongs to the
  // signed-in user, so the caller's own entry is not left out.
  EXPECT_THAT(Mapped(opponents, &PlayerArenaData::elo), ElementsAre(1000, 1200, 950, 900));
}

TEST_F(DBServiceTest, AnArenaMatchKeepsTheStoredEloAndCountsOnlyOnceUploaded) {
  SignIn("duelist", "btCreateAccount");
  PlayerArenaData stored{.userId = Online().GetUserId(), .elo = 1040};
  ASSERT_TRUE(
      Await<bool>([&](auto done) { Online().SavePlayerArenaData(stored, ModeArenaData::GetCurrentSeason(), done); }));
  DynamicValue::teamA = std::make_shared<TeamData>();
  // Copied, so that lowering the local Elo to 1000 leaves it deliberately behind the stored 1040.
  DynamicValue::localPlayerArenaData = std::make_shared<PlayerArenaData>(stored);
  DynamicValue::localPlayerArenaData->elo = 1000;

  EXPECT_TRUE(Await<bool>(PlayArena));
  // The match takes over the stored Elo and does not overwrite it with the local 1000.
  EXPECT_EQ(DynamicValue::localPlayerArenaData->elo, 1040);
  Online().Logout();
  EXPECT_FALSE(Await<bool>(PlayArena));
  // Two matches were tried, but the one played while signed out was not uploaded and so is not
  // counted.
  EXPECT_EQ(DynamicValue::localPlayerArenaData->GetDailyPlayed(), 1);
}

TEST_F(DBServiceTest, TheBackEndLetsOneMatchMoveAnEloAsFarAsTheArenaTableCanAsOftenAsItsBattlesADay) {
  const ModeArenaData& arena = ModeArenaData::Get();
  // Collects the largest step that one match can cause: a loss, a won defence, or a win at any
  // rank with the tier bonus on top. Raising one of these in the table means raising the back
  // end's limit too.
  int largest = std::max(arena.eloLose, arena.eloDefenceWin);
  for (const ArenaRankData& rank : arena.ranks) largest = std::max(largest, rank.winElo + arena.eloTierBonus);
  EXPECT_EQ(largest, kLargestEloChange);
  EXPECT_EQ(arena.dailyMaxEntries, kArenaDailyMaxEntries) << "The back end lets a player record as many attacks a day.";
  EXPECT_LT(arena.ranks.back().minElo + ModeArenaData::ARENA_SEASON_DAYS * kArenaDailyMaxEntries * largest,
            kHighestArenaElo / 4)
      << "A season's won battles stay far below the highest Elo that the back end keeps.";
}

TEST_F(DBServiceTest, AnEloChangeAddsToTheStoredElo) {
  SignIn("defender", "btCreateAccount");
  PlayerArenaData entry{.userId = Online().GetUserId(), .elo = 1000};
  ASSERT_TRUE(
      Await<bool>([&](auto done) { Online().SavePlayerArenaData(entry, ModeArenaData::GetCurrentSeason(), done); }));
  // From 1000, minus 4 and plus 6 give 1002; treating a change as the new value would leave 6.
  for (const int change : {-4, 6}) {
    ASSERT_TRUE(Await<bool>(
        [&](auto done) { Online().SaveArenaElo(entry.userId, ModeArenaData::GetCurrentSeason(), change, done); }));
  }
  const int elo =
      Await<bool, int>([&](auto done) { Online().GetArenaElo(entry.userId, ModeArenaData::GetCurrentSeason(), done); });
  EXPECT_EQ(elo, 1002);
}

TEST_F(DBServiceTest, AMatchBegunBeforeTheSeasonChangesCountsInItsSeasonForAnHour) {
  SignIn("late", "btCreateAccount");
  // Kept before the clock moves, as GetCurrentSeason names the next season afterwards.
  const std::string season = ModeArenaData::GetCurrentSeason();
  PlayerArenaData entry{.userId = Online().GetUserId(), .elo = 1000};
  ASSERT_TRUE(Await<bool>([&](auto done) { Online().SavePlayerArenaData(entry, season, done); }));
  const DateTime now = Service<Clock>().UtcNow();
  SkipTime(kArenaSeasons.EndAt(now).AddMinutes(30) - now);
  ASSERT_NE(ModeArenaData::GetCurrentSeason(), season);
  const auto changeBy = [&](int change) {
    return Await<bool>([&](auto done) { Online().SaveArenaElo(entry.userId, season, change, done); });
  };
  EXPECT_TRUE(changeBy(-4));
  // Now an hour and a half past the end, beyond the hour of grace.
  SkipTime(TimeSpan::FromHours(1));
  EXPECT_FALSE(changeBy(-4)) << "The season is over.";
  const int elo = Await<bool, int>([&](auto done) { Online().GetArenaElo(entry.userId, season, done); });
  // Only the first change counted: 1000 - 4 = 996, where a second would have made 992.
  EXPECT_EQ(elo, 996) << "and is still read.";
}

TEST_F(DBServiceTest, AGiftCodeIsOnePathSegment) {
  // The code goes straight into the embedded back end. The cast to a reference throws if the game
  // runs on another kind of cloud.
  AddGiftcode(dynamic_cast<EmbeddedCloud&>(Service<Cloud>()).GetBackend(), "welcome", Json::MakeObject());
  const auto input = [this](const char* code) {
    return Await<const std::string&>([=](auto done) { Online().InputGiftcode(code, done); });
  };
  EXPECT_TRUE(Await<bool>([](auto done) { Online().UseGiftcodeDone("welcome", done); }));
  EXPECT_EQ(input("welcome"), R"({"code":"welcome","totalUses":1})");
  // The last two would lead back to the stored code if they were joined to a path as they are, so
  // they must find nothing.
  for (const char* code : {"other", "", "..", "../giftcodes/welcome", "welcome/"}) EXPECT_EQ(input(code), "") << code;
}

}  // namespace
}  // namespace qm
