/*
 * Tests the player's save from end to end: how its parts are stored, loaded, repaired, rolled over
 * to a new day and replaced. Each part lives under its own key in the preferences, and a part that
 * cannot be read is copied to a second key while the others load as usual. The tests put text into
 * the store or play a little, then reload the save or restart the whole game and compare the
 * results. Time matters throughout, because the daily, weekly and idle counters depend on the
 * clock at launch and on the last day the save has seen.
 */
#include "data/UserData.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/GameData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/items/UserItemData.h"
#include "data/profile/UserAdData.h"
#include "data/profile/UserProfileData.h"
#include "data/profile/UserSettingData.h"
#include "data/quests/UserQuestData.h"
#include "data/shop/UserPurchaseData.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using enum ItemType;

// Looks the save up anew on each call. A reference kept across a reload or restart would point to
// the save that was replaced.
UserData& Save() { return *GameData::userData; }
Preferences& Store() { return Service<Preferences>(); }

/// Makes a variant of `value` for each place in it, with `poison` in that place.
std::vector<Json> Poisoned(const Json& value, const Json& poison) {
  // The first variant replaces the value as a whole. {"a":1,"b":[2,3]} gives four variants: all of
  // it, a, b, and the first element of b.
  std::vector<Json> variants{poison};
  if (value.IsObject()) {
    for (const auto& [key, member] : value.AsObject()) {
      // Each nested variant goes into a fresh copy of the value, so exactly one place differs from
      // the original.
      for (Json& variant : Poisoned(member, poison)) variants.emplace_back(value).Set(key, std::move(variant));
    }
  } else if (value.IsArray() && !value.AsArray().empty()) {
    // Only the first element of an array is varied, which keeps the number of variants down. An
    // empty array has no such element.
    for (Json& variant : Poisoned(value.AsArray()[0], poison))
      variants.emplace_back(value).AsArray()[0] = std::move(variant);
  }
  return variants;
}

class UserDataTest : public GameTest {
 protected:
  static void PlayALittle() {
    // The amount of gold does not fit into 32 bits, so a round trip through an int would show.
    ItemUtils::Receive({{GOLD, 5'000'000'000},
                        {EXP_ACCOUNT, 900},
                        RewardData::Hero(HeroID::Kenji, Rarity::Rare, 2),
                        RewardData::Gear(GearID::AGI_COMMON_WEAPON, 3)},
                       false, false, "");
    Save().Get<UserCampaignData>().stageId = 320;
    Save().Get<UserHeroData>().GetData(0)->ChangeGear(*Save().Get<UserGearData>().GetData(0));
    Save().Get<UserHeroData>().GetData(0)->SetHpRemaining(GameMode::Maze, 0.1f);
    Save().Get<UserHeroData>().SaveTeam(GameMode::Campaign, {{{2, 1}, {0, 0}}});
    Save().Get<UserChallengeData>().Play(GameMode::Gold);
    Save().Get<UserAdData>().WatchAdPackage(12);
    // Rolling the day and validating before the save leaves a later load with nothing to correct.
    // The tests that compare the save before and after a load rely on this.
    Save().RefreshNewDay();
    Save().ValidateData();
    Save().Save(true);
  }

  static void Reload() {
    // Replaces only the save object and reads it back from the store. The game keeps running, and
    // changes that were not saved are lost.
    GameData::userData = std::make_shared<UserData>();
    Save().Load();
  }

  std::vector<EventID> RolloversAt(DateTime instant) {
    struct Listener : Object {
    } listener;
    std::vector<EventID> events;
    for (EventID id : {EventID::NewDay, EventID::NewWeek, EventID::NewMonth, EventID::NewYear}) {
      // The callbacks write into a local vector, so they must not run after this function returns.
      // The listener they are registered with is local too.
      RegisterListener(id, &listener, [&events, id] { events.push_back(id); });
    }
    SkipTime(instant - now);
    // The clock is moved by a difference, so this field has to follow it. Otherwise the next jump
    // would be measured from the wrong instant.
    now = instant;
    Save().CheckNewDay();
    return events;
  }

  DateTime now = StartTime();
};

TEST_F(UserDataTest, ANewSaveHasSeventeenStoredPartsAndItsFirstRolloverBehindIt) {
  EXPECT_TRUE(Save().isNewUser());
  const Json document = Save().Serialize();
  // The order is part of the check, and each name is also the end of the part's key in the store.
  EXPECT_EQ(Join(Mapped(document.AsObject(), &Json::Member::key), " "),
            "profile campaign heroes items quests achievements gears purchases events ads settings challenges arena "
            "maze conquest bounty labyrinth");
  for (const auto& [name, part] : document.AsObject()) EXPECT_TRUE(Store().HasKey("key_user_" + name)) << name;
  // The day is stored as its midnight, not as the moment of the login.
  EXPECT_EQ(Save().Get<UserProfileData>().lastDayLogin, StartTime().Date().SinceEpoch().TotalMilliseconds());
  EXPECT_EQ(Save().Get<UserProfileData>().loginMonthIndex, -1);
  EXPECT_TRUE(Save().Get<UserHeroData>().acquiredHeroes.empty());
}

TEST_F(UserDataTest, SurvivesARestartAndAWholeSaveRoundTrip) {
  PlayALittle();
  const std::string before = Save().Serialize().Dump();
  Restart();
  EXPECT_FALSE(Save().isNewUser());
  EXPECT_EQ(Save().Serialize().Dump(), before);
  EXPECT_EQ(UserData::Deserialize(Json::Parse(before))->Serialize().Dump(), before);

  const Json heroes = Json::Parse(Store().GetString("key_user_heroes"));
  // The text itself is compared, so the order of members counts, and the float 0.1 must be written
  // as 0.1 without the extra digits of a double. Key 52 is the maze mode in which the hero was
  // hurt.
  EXPECT_EQ(heroes["acquiredHeroes"].AsArray()[0].Dump(),
            R"({"id":0,"sourceId":11,"rarity":1,"level":1,"skinId":0,"isSharedLevel":false,"hp":{"52":0.1},)"
            R"("energy":{},"mode":0,"recruitGears":[]})");
  EXPECT_EQ(heroes["savedTeams"].Dump(), R"({"3":{"heroes":{"2":1,"0":0}}})");
}

TEST_F(UserDataTest, ToleratesAbsentAndUnknownMembersAndKeys) {
  // Holds an unknown member, an unknown item number and a key that is no number. Only the 7 gems
  // under "11" remain, and the absent stamina takes its default of 240.
  Store().SetString("key_user_items", R"({"novelty":[1],"consumables":{"999":1,"coins":2,"11":7}})");
  Reload();
  EXPECT_EQ(Save().Get<UserItemData>().consumables, (UserItemData::Quantities{{GEMS, 7}}));
  EXPECT_EQ(Save().Get<UserItemData>().stamina, 240);
}

TEST_F(UserDataTest, AnUnreadablePartIsSetAsideAndCostsNoOtherPart) {
  PlayALittle();
  const Json intact = Save().Serialize();
  for (const auto& [name, part] : intact.AsObject()) {
    const std::string key = "key_user_" + name;
    // Puts a nested array in place of the part's first member, so the text is valid JSON of the
    // wrong type. The change is made on a copy, because the intact part is needed again.
    const std::string wronglyTyped =
        Json(part).Set(part.AsObject()[0].key, Json::MakeArray({Json::MakeArray()})).Dump();
    // Three kinds of damage: text cut in half, which does not parse, a member of the wrong type,
    // and a null in place of the object.
    for (const std::string& text : {part.Dump().substr(0, part.Dump().size() / 2), wronglyTyped, std::string("null")}) {
      SCOPED_TRACE(key + " = " + text);
      // Restores all parts first, since the save of the previous round has overwritten the damaged
      // one.
      for (const auto& [other, stored] : intact.AsObject()) Store().SetString("key_user_" + other, stored.Dump());
      Store().SetString(key, text);
      Reload();
      // Saving here shows that the text set aside outlives the write of the part's replacement.
      Save().Save(true);
      EXPECT_EQ(Store().GetString(key + "_unreadable"), text);
      EXPECT_EQ(Save().isNewUser(), name == "profile");
      const Json loaded = Save().Serialize();
      for (const char* other : {"profile", "campaign", "heroes", "items", "gears"}) {
        if (other != name) EXPECT_EQ(loaded[other], intact[other]) << other;
      }
    }
  }
}

TEST_F(UserDataTest, NoValueOutOfRangeBreaksTheLoadOrTheNextDay) {
  PlayALittle();
  const Json intact = Save().Serialize();
  // Forty days cross a day, a week and a month, so the check for a new day below has all of these
  // resets to run.
  SkipTime(TimeSpan::FromDays(40));
  int loaded = 0;
  // A null, a negative number, one close to the 32-bit limit of 2,147,483,647, and one beyond the
  // range of any integer type.
  for (const Json& poison : {Json(), Json(-7), Json(2'000'000'000), Json(-1e300)}) {
    for (const Json& document : Poisoned(intact, poison)) {
      const std::shared_ptr<UserData> save = UserData::Deserialize(document);
      // Refusing a document outright is a valid outcome.
      if (!save) continue;
      ++loaded;
      // The save is made the current one first, because code that goes through GameData would
      // otherwise work on the one before.
      GameData::userData = save;
      save->ValidateData();
      save->CheckNewDay();
      save->Get<UserHeroData>().CheckTeamPower();
      ASSERT_EQ(TakeErrorReports(), std::vector<std::string>{}) << document.Dump();
    }
  }
  // Without this the test would also pass if nearly all documents were refused.
  EXPECT_GT(loaded, 500);
}

TEST_F(UserDataTest, AHeroThatTheTablesLackIsDroppedButItsTextIsKept) {
  const std::string text = R"({"acquiredHeroes":[{"id":0,"sourceId":9999},{"id":1,"sourceId":11,"rarity":3}]})";
  Store().SetString("key_user_heroes", text);
  Reload();
  // Neither this list nor the highest rarity is in the text. Both are worked out from the hero
  // that remains.
  EXPECT_EQ(Save().Get<UserHeroData>().revealedHeroes, std::vector{HeroID::Kenji});
  EXPECT_EQ(Save().Get<UserHeroData>().highestRarity, Rarity::Elite);
  EXPECT_EQ(Store().GetString("key_user_heroes_unreadable"), text);
}

TEST_F(UserDataTest, ANegativeBalanceIsDroppedAndItsTextKept) {
  // "10" is gold and "11" is gems. Only the negative entry is dropped, and its neighbour keeps its
  // value.
  const std::string items = R"({"consumables":{"10":-2001484,"11":7}})";
  const std::string heroes =
      Format(R"({{"fragments":{{"{0}":-3,"{1}":4}}}})", ToInt(HeroID::Kenji), ToInt(HeroID::Bella));
  Store().SetString("key_user_items", items);
  Store().SetString("key_user_heroes", heroes);
  Reload();
  EXPECT_EQ(ItemUtils::GetQuantityHave(GOLD), 0);
  EXPECT_EQ(ItemUtils::GetQuantityHave(GEMS), 7);
  EXPECT_EQ(Save().Get<UserHeroData>().GetQuantityFragmentHave(HeroID::Kenji), 0);
  EXPECT_EQ(Save().Get<UserHeroData>().GetQuantityFragmentHave(HeroID::Bella), 4);
  EXPECT_EQ(Store().GetString("key_user_items_unreadable"), items);
  EXPECT_EQ(Store().GetString("key_user_heroes_unreadable"), heroes);
  // The names come in the order of the save's parts, heroes before items, although the items were
  // written first.
  EXPECT_EQ(Save().SetAsideParts(), (std::vector<std::string_view>{"Heroes", "Items"}));
}

TEST_F(UserDataTest, AClockBefore1970WritesNoInstantBeforeIt) {
  // The old game is closed before the start time changes, and the restart then launches with the
  // new clock.
  game.reset();
  options.startTime = DateTime(1969, 7, 20, 20, 17);
  Restart();
  const Json saved = Save().Serialize();
  for (const char* instant : {"/profile/firstTimeLogin", "/profile/lastDayLogin", "/campaign/lastTimeGetAfkRewards"}) {
    ASSERT_NE(saved.FindPointer(instant), nullptr) << instant;
    // Milliseconds counted from 1970 would be negative for this clock.
    EXPECT_GE(saved.FindPointer(instant)->AsNumber(), 0) << instant;
  }
}

TEST_F(UserDataTest, IdleTimeCountsAgainFromALaunchThatFindsTheClockGoneBack) {
  game.reset();
  options.startTime = StartTime().AddDays(3 * 365);
  Restart();
  // Stamps the idle time three years ahead of the next launch.
  Save().Get<UserCampaignData>().ResetAfkTime();
  game.reset();
  options.startTime = StartTime();
  Restart();
  // The stamp now lies in the future, and the idle time is 0 and not negative. Two hours later it
  // is 7200 seconds, so counting runs from this launch and does not wait for the old stamp.
  EXPECT_EQ(Save().Get<UserCampaignData>().GetAfkTimeInSeconds(), 0);
  SkipTime(TimeSpan::FromHours(2));
  EXPECT_EQ(Save().Get<UserCampaignData>().GetAfkTimeInSeconds(), 7200);
}

TEST_F(UserDataTest, ADayOnceRolledIntoKeepsItsClaimsWhenTheClockGoesBackAndComesForwardAgain) {
  const auto launchAt = [this](DateTime instant) {
    Save().Save(true);
    game.reset();
    options.startTime = instant;
    Restart();
  };
  const auto dailyPlayed = [] { return Save().Get<UserChallengeData>().GetDailyPlayed(GameMode::Gold); };
  const auto claimedChests = [] { return Save().Get<UserQuestData>().daily.claimedChests.size(); };
  const auto weeklyBought = [] {
    return Save().Get<UserPurchaseData>().weeklyPackagePurchased.GetOr(OfferPackageID::WEEKLY_1);
  };
  const auto claimToday = [] {
    Save().Get<UserChallengeData>().Play(GameMode::Gold);
    Save().Get<UserQuestData>().daily.ClaimReward(0);
  };

  claimToday();
  // If going back a day cleared the claims or moved the remembered day back, returning to the
  // first day would let them be claimed twice.
  launchAt(StartTime().AddDays(-1));
  launchAt(StartTime().AddHours(3));
  EXPECT_EQ(dailyPlayed(), 1);
  EXPECT_EQ(claimedChests(), 1u);
  launchAt(StartTime().AddDays(1));
  EXPECT_EQ(dailyPlayed(), 0) << "The next day rolls over.";
  EXPECT_EQ(claimedChests(), 0u);

  // Monday's week stays when the clock goes back to Sunday and on to Tuesday, which is a day of its own.
  const DateTime monday{2025, 3, 17, 9};
  launchAt(monday);
  claimToday();
  ++Save().Get<UserPurchaseData>().weeklyPackagePurchased[OfferPackageID::WEEKLY_1];
  // The count above was changed directly, so the part is marked as changed by hand for the next
  // save to write it.
  Save().Get<UserPurchaseData>().isDataChanged = true;
  launchAt(monday.AddDays(-1));
  launchAt(monday.AddDays(1));
  EXPECT_EQ(dailyPlayed(), 0);
  EXPECT_EQ(weeklyBought(), 1);
  launchAt(monday.AddDays(7));
  EXPECT_EQ(weeklyBought(), 0);
}

TEST_F(UserDataTest, ASaveLoadedOnTheDayItWasWrittenHasNothingToWriteBack) {
  const auto expectNothingToWrite = [](std::string_view save) {
    for (int index = 0; index < Count(SavePartKinds()); ++index) {
      // Checked part by part, so that a failure names the part that the load has changed.
      EXPECT_FALSE(CurrentSavePart(index).isDataChanged) << save << ": " << SavePartKinds()[index].name;
    }
  };
  Save().Save(true);
  Reload();
  expectNothingToWrite("new");
  PlayALittle();
  Reload();
  expectNothingToWrite("played");
}

TEST_F(UserDataTest, SavesAtMostOnceASecondAndNeverWhileSigningOut) {
  // Reads the stored text and not the live save, so it shows whether a write really took place.
  const auto storedAds = [] { return Json::Parse(Store().GetString("key_user_ads"))["totalSpin"].AsInteger(); };
  Save().Get<UserAdData>().WatchAdSpin();
  // Half a second is too soon for an unforced save. With the 0.6 seconds that follow, 1.1 have
  // passed and the same call writes.
  RunFor(0.5f);
  Save().Save(false);
  EXPECT_EQ(storedAds(), 0);
  RunFor(0.6f);
  Save().Save(false);
  EXPECT_EQ(storedAds(), 1);

  Save().Get<UserAdData>().WatchAdSpin();
  UserData::isDisableSaveDataLocal = true;
  // Even a forced save is held back while the flag is set.
  Save().Save(true);
  EXPECT_EQ(storedAds(), 1);
}

TEST_F(UserDataTest, RollsOverFromTheYearDownToTheDay) {
  using enum EventID;
  Save().Get<UserChallengeData>().Play(GameMode::Gold);
  EXPECT_EQ(RolloversAt({2025, 3, 12, 23, 59}), std::vector<EventID>{});
  EXPECT_EQ(RolloversAt({2025, 3, 13, 0, 1}), std::vector{NewDay});
  // The rollover clears the count of the day but leaves the total alone.
  EXPECT_EQ(Save().Get<UserChallengeData>().GetDailyPlayed(GameMode::Gold), 0);
  EXPECT_EQ(Save().Get<UserChallengeData>().GetTotalPlay(GameMode::Gold), 1);
  // 31 March 2025 is a Monday and starts a week. The next day starts a month in the middle of that
  // week, so NewWeek is absent there.
  EXPECT_EQ(RolloversAt({2025, 3, 31}), (std::vector{NewWeek, NewDay}));
  EXPECT_EQ(RolloversAt({2025, 4, 1}), (std::vector{NewMonth, NewDay}));
  // The month is April again, but in another year, so NewMonth must fire all the same.
  EXPECT_EQ(RolloversAt({2026, 4, 1}), (std::vector{NewYear, NewMonth, NewWeek, NewDay}));
}

TEST_F(UserDataTest, AReplacedSaveLivesUntilItsSuccessorIsLoaded) {
  PlayALittle();
  // A weak pointer watches the old save without keeping it alive, which a shared one would do.
  const std::weak_ptr<UserData> old = GameData::userData.Get();
  UserData::ReplaceWithNewData(
      UserData::Deserialize(Json::Parse(R"({"items":{"consumables":{"11":42}},"settings":{"speedX2":true}})")));
  EXPECT_EQ(ItemUtils::GetQuantityHave(GEMS), 42) << "the tables are still there";
  EXPECT_FALSE(old.expired());
  EXPECT_NE(Save().LogEditor().find("gold=0, earned=0, spent=0\ngem=42"), std::string::npos);

  // Loading the successor is what lets go of the old save. It also validates the settings, so the
  // double speed from the text is taken back.
  Save().Load();
  EXPECT_TRUE(old.expired());
  EXPECT_FALSE(Save().Get<UserSettingData>().speedX2) << "not unlocked yet";
  Restart();
  EXPECT_EQ(ItemUtils::GetQuantityHave(GEMS), 42);
}

TEST_F(UserDataTest, AKilledGameLeavesAllPartsFromOneFlush) {
  // Every round changes three parts in step, so a torn save shows as counts that disagree.
  const auto playOneRound = [] {
    // A round receives 3 dust and consumes 2, so dust, fragments and idle claims each grow by one.
    // After any whole number of rounds the three counts are equal.
    ItemUtils::Receive({{DUST, 3}, RewardData::Fragments({HeroID::Kenji}, 1)}, false, false, "");
    ItemUtils::Consume(DUST, 2, "");
    Save().Get<UserCampaignData>().ClaimAfkRewards();
    Save().Save(true);
  };
  // A copy of a large process can take longer over its first save than the moment it is given, so the game is killed
  // only once it has saved a round whole: the kill then falls somewhere in the saves that follow.
  const auto playForever = [&](int readyPipe) {
    Restart();
    playOneRound();
    // Leaves the child at once, without running the test framework's own shutdown in a copy of the
    // process.
    if (write(readyPipe, "!", 1) != 1) _exit(1);
    for (;;) playOneRound();
  };
  RandomSource moments(7);
  // The game is closed before the first fork, so no child inherits an open store. Each child opens
  // the shared data folder itself.
  game.reset();
  for (int round = 0; round < 200; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) playForever(ready[1]);
    // The parent must close its copy of the write end. Otherwise a child that died early would
    // leave the read below waiting forever, since the pipe would never report its end.
    close(ready[1]);
    char signal = 0;
    EXPECT_EQ(read(ready[0], &signal, 1), 1) << "the save of the round before did not load, or the round did not save";
    close(ready[0]);
    usleep(moments.Range(0, 12'000));
    // This signal cannot be caught, so the child gets no chance to save on its way out.
    kill(child, SIGKILL);
    // Waits until the child is gone before the next one opens the same store, and leaves no zombie
    // process behind.
    waitpid(child, nullptr, 0);
  }
  // The counts only ever grow together, so a tear in any round would have lasted.
  Restart();
  const int rounds = Save().Get<UserCampaignData>().afkClaimed;
  // Rules out that the counts agree merely because nothing was ever saved.
  EXPECT_GT(rounds, 0);
  EXPECT_EQ(ItemUtils::GetQuantityHave(DUST), rounds);
  EXPECT_EQ(Save().Get<UserHeroData>().GetQuantityFragmentHave(HeroID::Kenji), rounds);
}

}  // namespace

}  // namespace qm
