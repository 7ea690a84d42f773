/*
 * Checks the lobby around its popups: footer tabs, side buttons, banners, header, campaign view
 * and guide hand. Most tests prepare the save, call EnterAt() to build the lobby anew at a stage,
 * then tap widgets by path and compare what is shown, saved or logged. Much of the lobby is
 * decided while it is built, so a change to the save needs a new entry, a tab change or an event
 * before it shows. Static state such as LobbyManager::navigation and HandNavigation::currentType
 * outlives the scene, and the build mode is put back by the fixture.
 */
#include <regex>

#include "common/tutorial_guide/HandNavigation.h"
#include "data/GameConfig.h"
#include "data/MasterInfo.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/challenges/BaseModeData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/events/GameEventUtils.h"
#include "data/events/UserEventData.h"
#include "data/heroes/UserHeroData.h"
#include "data/profile/UserProfileData.h"
#include "data/shop/UserPurchaseData.h"
#include "driver/Driver.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "features/progression/quests/LQuest.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/ViewLobbyHero.h"
#include "lobby/LobbyManager.h"
#include "lobby/bag/LBag.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class LobbyShellTest : public FeatureTest {
 protected:
  LobbyShellTest() {
    RestartUnloaded();
    Play("newgame");
  }
  // GameConfig is one shared instance, so a build mode changed by a test would otherwise carry
  // over into the next one.
  ~LobbyShellTest() override { GameConfig::Instance().buildMode = buildMode; }

  static void Play(std::string_view script) { Driver().Run(script); }
  // Without a lobby this records a failure and still returns a tab, so the test carries on instead
  // of reaching for a missing instance.
  static LobbyTab ShownView() {
    if (LobbyManager::Exists()) return LobbyManager::Instance().curViewIndex;
    ADD_FAILURE() << "The lobby is not loaded.";
    return LobbyTab::Campaign;
  }
  // A path that matches no widget counts as not shown, so false means either hidden or absent.
  static bool IsShown(std::string_view path) {
    const Widget* widget = Interface::Find(path);
    return widget && widget->IsShown();
  }

  /// The lobby as it is built after a battle, at that stage.
  void EnterAt(int stageId, LobbyNavigation navigation = LobbyNavigation::None) {
    SetStage(stageId);
    // Has to be set before the scene loads, because the lobby takes its destination from here
    // while it is built. The default None also clears a destination left by an earlier step.
    LobbyManager::navigation = navigation;
    LoadScene("Lobby");
    RunFor(0.5f);
  }

  /// As in a test build, whatever the stage.
  static void OpenEveryTab() { GameConfig::Instance().buildMode = BuildMode::Developer; }

  // Counts every button_click event, not just those of tabs, so tests compare it with a count
  // taken beforehand.
  int TabClicksLogged() const { return Count(LoggedEvents("button_click")); }

 private:
  // Initialised before the constructor's body runs, so it holds the mode from before the restart.
  BuildMode buildMode = GameConfig::Instance().buildMode;
};

TEST_F(LobbyShellTest, ABattleSendsThePlayerBackWhereItLeftOff) {
  struct Case {
    LobbyNavigation navigation;
    LobbyTab view;
    // Empty when the player should land on the tab alone, with no screen to look for.
    std::string_view screen;
  };
  for (const auto& [navigation, view, screen] : {
           Case{LobbyNavigation::Tavern, LobbyTab::Town, UIKey::TAVERN},
           Case{LobbyNavigation::Evolution, LobbyTab::Town, UIKey::HERO_EVOLUTION},
           Case{LobbyNavigation::Gallery, LobbyTab::Hero, UIKey::GALLERY_HERO},
           Case{LobbyNavigation::Heroes, LobbyTab::Hero, ""},
           Case{LobbyNavigation::Maze, LobbyTab::Challenge, ""},
           Case{LobbyNavigation::None, LobbyTab::Campaign, ""},
       }) {
    SCOPED_TRACE(ToString(navigation));
    EnterAt(305, navigation);
    EXPECT_EQ(ShownView(), view);
    if (!screen.empty()) EXPECT_TRUE(UIManager::IsOpen(screen));
    // Entering uses the destination up, so the next plain entry leads to the campaign. The loop
    // after this closes whatever was opened, which keeps one case's screen out of the next.
    EXPECT_EQ(LobbyManager::navigation, LobbyNavigation::None);
    while (UIManager::CanBack()) UIManager::Back();
  }
}

TEST_F(LobbyShellTest, AGalleryCardNamesTheHerosPageThatATapOnItOpens) {
  EnterAt(305);
  Play("tap tabHeroes\ntap tabGallery");
  Node& card = Interface::Find("groupCardSSR")->GetNode().Child(0);
  Button& button = *card.Find("button")->Get<Button>();
  // The button names in advance the screens it may open; the click below checks that this promise
  // matches what really opens.
  EXPECT_TRUE(Contains(button.opens, UIKey::GALLERY_HERO));
  button.Click();
  RunFor(0.5f);
  EXPECT_TRUE(UIManager::IsOpen(UIKey::GALLERY_HERO));
}

TEST_F(LobbyShellTest, TheScreensOfTheViewsNotShownAreExpectedAfterThoseOfTheShownOne) {
  std::vector<std::string> expected;
  // The hook must be in place before the lobby is built, as the buttons announce their screens
  // during the build. It is swapped back straight afterwards because the lambda refers to a local
  // vector.
  Button::SetOpensHook([&expected](std::string_view key) { expected.emplace_back(key); });
  EnterAt(305);
  Button::SetOpensHook(&UIManager::MayOpenNext);
  // Gives the place of the key's first announcement, or the size of the list if it never came.
  // With 12 entries a missing key gives 12, which is why the checks also compare with the size.
  const auto at = [&expected](std::string_view key) { return std::ranges::find(expected, key) - expected.begin(); };
  // The campaign's battle and the side buttons beside it show.
  const auto shownViewsLast = std::max(at(UIKey::PREPARE_BATTLE), at(UIKey::SPIN_NORMAL));
  ASSERT_LT(shownViewsLast, std::ssize(expected));
  for (const std::string_view key :
       {UIKey::TAVERN, UIKey::HERO_EVOLUTION, UIKey::PENTAGRAM, UIKey::ARENA, UIKey::FACTION_BOSS}) {
    EXPECT_GT(at(key), shownViewsLast) << key;
    EXPECT_LT(at(key), std::ssize(expected)) << key;
  }
}

TEST_F(LobbyShellTest, ANewRunEntersTheLobbyAfresh) {
  EnterAt(305, LobbyNavigation::Gallery);
  HandNavigation::Begin({HandNavigationType::LobbyFooterTown, HandNavigationType::TownTavern});
  // Set after EnterAt(), which would have used it up. Together with the lines around it, this
  // moves each static value off its start, so the checks after the restart cannot pass by chance.
  LobbyManager::navigation = LobbyNavigation::Tavern;
  LBag::curViewIndex = 1;
  LQuest::tab = TabQuest::Achievement;
  RestartUnloaded();
  Play("newgame");
  EXPECT_EQ(ShownView(), LobbyTab::Campaign);
  EXPECT_FALSE(UIManager::IsOpen(UIKey::TAVERN));
  EXPECT_EQ(HandNavigation::currentType, HandNavigationType::None);
  EXPECT_EQ(ViewLobbyHero::curViewIndex, ViewLobbyHero::kInventory);
  EXPECT_EQ(LBag::curViewIndex, 0);
  EXPECT_EQ(LQuest::tab, TabQuest::Daily);
}

TEST_F(LobbyShellTest, TheRenameButtonStandsInTheVipBadgesPlaceUntilTheFirstName) {
  // Gives the player VIP points, so the badge is hidden for want of a name and not for want of
  // points.
  Give(ItemType::VIP_POINT, 300);
  EnterAt(305);
  EXPECT_TRUE(IsShown("header/btChangeName"));
  EXPECT_FALSE(IsShown("header/vip"));
  SavePart<UserProfileData>().userName = "Wanderer";
  ++SavePart<UserProfileData>().nameChanges;
  // The name was written straight into the save, so the event is what tells the header to look
  // again.
  PostEvent(EventID::ChangeName);
  EXPECT_TRUE(IsTextShown("Wanderer"));
  EXPECT_FALSE(IsShown("header/btChangeName"));
  EXPECT_TRUE(IsShown("header/vip"));
}

TEST_F(LobbyShellTest, OnlyAProductionBuildKeepsTheFooterLockedByStage) {
  // Stage ids are the map times 100 plus the stage: 206 is shown as 2-6, and 205 is the last stage
  // with the challenge tab locked.
  EnterAt(205);
  EXPECT_TRUE(IsShown("tabChallenge/objLock"));
  // Changed while the lobby stands, so the lock has to be judged at the moment of the tap, not
  // when the footer was built.
  GameConfig::Instance().buildMode = BuildMode::Production;
  Tap("tabChallenge");
  EXPECT_EQ(ShownView(), LobbyTab::Campaign);
  EXPECT_EQ(ToastText(), "Unlock at campaign stage 2-6");

  OpenEveryTab();
  Tap("tabChallenge");
  EXPECT_EQ(ShownView(), LobbyTab::Challenge);

  EnterAt(206);
  EXPECT_FALSE(IsShown("tabChallenge/objLock"));
  EXPECT_FALSE(IsShown("tabHeroes/objLock"));
}

TEST_F(LobbyShellTest, TabsLogTheirClicksButNotTheChallengeNorARepeat) {
  EnterAt(305);
  // Taken after entering, so clicks logged earlier do not matter. The first tap on the town adds
  // one; the repeat and the challenge tab add none.
  const int before = TabClicksLogged();
  Tap("tabTown");
  ASSERT_EQ(TabClicksLogged(), before + 1);
  const std::string logged = LoggedEvents("button_click").back();
  EXPECT_NE(logged.find(R"("name":"town")"), std::string::npos) << logged;
  EXPECT_NE(logged.find(R"("id":3)"), std::string::npos) << logged;
  Tap("tabTown");
  Tap("tabChallenge");
  EXPECT_EQ(ShownView(), LobbyTab::Challenge);
  EXPECT_EQ(TabClicksLogged(), before + 1);
}

TEST_F(LobbyShellTest, BackLeadsToTheCampaignAndFromThereAsksToLeave) {
  EnterAt(305);
  Tap("tabHeroes");
  // Press and release are fed apart to show that holding the key does nothing and that the release
  // moves the view.
  Input::FeedKey(Key::Back, true);
  RunFor(0.3f);
  EXPECT_EQ(ShownView(), LobbyTab::Hero) << "the lobby goes back when the key is let go";
  Input::FeedKey(Key::Back, false);
  RunFor(0.2f);
  EXPECT_EQ(ShownView(), LobbyTab::Campaign);
  EXPECT_FALSE(IsTextShown("Do you want to exit game?"));
  Play("key Back\nwait 0.5");
  EXPECT_TRUE(IsTextShown("Do you want to exit game?"));
  Play("tap btnNo\nwait 0.5");
  EXPECT_FALSE(game->IsQuitting());
  EXPECT_EQ(ShownView(), LobbyTab::Campaign);
}

TEST_F(LobbyShellTest, SideButtonsStandBesideTheTownAndTheCampaignFromTheSecondMap) {
  // Stage 120 is too early for some tabs, so they are opened to keep a lock from swallowing a tap.
  OpenEveryTab();
  for (const int stageId : {120, 201}) {
    EnterAt(stageId);
    for (const std::string_view tab : {"tabCampaign", "tabTown", "tabChallenge", "tabHeroes", "tabMerchant"}) {
      SCOPED_TRACE(Format("{0} at {1}", tab, stageId));
      Tap(tab);
      const bool isBeside = tab == "tabCampaign" || tab == "tabTown";
      // Both conditions count: the town at 201 shows the buttons, while the town at 120 and the
      // heroes at 201 do not.
      EXPECT_EQ(IsShown("outsideButtons"), isBeside && stageId > 200);
    }
  }
}

TEST_F(LobbyShellTest, ASideGroupFoldsAwayBehindItsFirstOffer) {
  EnterAt(305);
  EXPECT_TRUE(IsShown("btWelcome"));
  EXPECT_FALSE(IsShown("groupLeft/arrowShow"));
  // Folding leaves bt7Day in view and swaps the arrow for arrowShow, which carries a dot on behalf
  // of the offers now hidden.
  Tap("groupLeft/arrowHide");
  EXPECT_TRUE(IsShown("bt7Day"));
  EXPECT_FALSE(IsShown("btWelcome"));
  EXPECT_TRUE(IsShown("groupLeft/arrowShow"));
  EXPECT_TRUE(IsShown("groupLeft/arrowShow/notifyShow")) << "the hidden offers have dots too";
  Tap("groupLeft/arrowShow");
  EXPECT_TRUE(IsShown("btWelcome"));
  EXPECT_TRUE(IsShown("groupLeft/arrowHide"));
}

TEST_F(LobbyShellTest, EveryOfferFitsBesideTheCampaign) {
  // Starts a campaign bundle now, so that its button joins the others; without it the layout would
  // be checked with one offer fewer.
  SavePart<UserPurchaseData>().activatedCampaignBundles[1] = TimeManager::GetMilisecondsNow();
  EnterAt(305);
  ASSERT_TRUE(IsShown("btBundle"));
  Play("audit");
  for (const std::string_view group : {"groupLeft", "groupRight"}) {
    for (Text* label : Interface::Find(group)->GetNode().GetAllInChildren<Text>()) {
      SCOPED_TRACE(label->GetText());
      // Sets a floor for the drawn size, so making the labels fit by shrinking them too far fails.
      if (label->GetNode().Name() == "buttonLabel") EXPECT_GE(label->ShownFontSize(), 20);
    }
  }
}

TEST_F(LobbyShellTest, AnOffersCountdownFollowsItsNameInGreen) {
  EnterAt(305);
  const auto label = [](std::string_view button) {
    return Interface::Find(Format("{0}/buttonLabel", button))->GetNode().Get<Text>()->GetText();
  };
  const std::string welcome = label("btWelcome");
  // The digits depend on the clock, so the pattern fixes just the layout: the name, a line break,
  // then hours, minutes and seconds in green.
  EXPECT_TRUE(std::regex_match(welcome, std::regex("Welcome Pack\n<color=#9CEC54>\\d\\d:\\d\\d:\\d\\d</color>")))
      << welcome;
  EXPECT_EQ(label("btPiggyBank"), "Piggy Bank") << "an empty piggy bank has no countdown";
  EXPECT_EQ(label("bt7Day"), "7 Days");
}

TEST_F(LobbyShellTest, TownBuildingsSayWhyTheyStayShut) {
  // One stage short of 3-16, where the bounty opens.
  EnterAt(315);
  Tap("tabTown");
  EXPECT_TRUE(IsShown("btBounty/IcLock"));
  Tap("btBounty");
  EXPECT_EQ(ToastText(), "Unlock at campaign stage 3-16");
  Tap("btGuild");
  EXPECT_FALSE(ToastText().empty());
  EXPECT_FALSE(IsShown("btGuild/BgLabel"));

  // Lent heroes do not count towards the five.
  UserHeroData& roster = SavePart<UserHeroData>();
  while (Count(roster.GetOwnHeroes()) < 4) roster.ReceiveNewHero(roster.starterHero, Rarity::Rare, "");
  // Four own heroes plus this lent one make five in the roster, yet the fountain still refuses.
  // The next hero received is the fifth of the player's own and opens it.
  roster.ReceiveNewHero(roster.starterHero, Rarity::Rare, "")->mode = GameMode::Maze;
  Tap("btFountain");
  EXPECT_EQ(ToastText(), "You need at least 5 heroes to active The Foutain of Life");
  EXPECT_FALSE(UIManager::IsOpen(UIKey::PENTAGRAM));
  roster.ReceiveNewHero(roster.starterHero, Rarity::Rare, "");
  Tap("btFountain");
  EXPECT_TRUE(UIManager::IsOpen(UIKey::PENTAGRAM));
}

TEST_F(LobbyShellTest, TheRaidBannerOpensAfterTheFirstStagesOfTheSecondMap) {
  // The challenge tab itself is locked at 205, so it is opened here to reach the banner on both
  // sides of the limit.
  OpenEveryTab();
  for (const int stageId : {205, 206}) {
    SCOPED_TRACE(stageId);
    EnterAt(stageId);
    Tap("tabChallenge");
    EXPECT_EQ(IsShown("bannerRaid/TxUnlock"), stageId < 206);
    EXPECT_EQ(IsShown("bannerRaid/TxEntry"), stageId >= 206);
  }
}

TEST_F(LobbyShellTest, ABannerCountsItsEntriesDownToNoneAndThenLosesItsDot) {
  EnterAt(305);
  const int limit = StaticTable<StaticGameModeData>().GetModeData(GameMode::WorldBoss)->GetDailyLimitPlayed();
  ASSERT_GT(limit, 0);
  // Runs one step past the limit to show that the count stops at zero: a limit of 3 reads 3/3,
  // 2/3, 1/3, 0/3 and again 0/3. The play is recorded at the end of each pass, so the checks see
  // exactly that many plays.
  for (int played = 0; played <= limit + 1; ++played) {
    SCOPED_TRACE(played);
    // Leaving the tab and coming back makes the banner take up the play recorded in the previous
    // pass.
    Tap("tabCampaign");
    Tap("tabChallenge");
    auto& entry = dynamic_cast<Text&>(*Interface::Find("bannerWorldBoss/TxEntry"));
    EXPECT_EQ(entry.GetText(), Format("Entry: {0}/{1}", std::max(limit - played, 0), limit));
    EXPECT_EQ(entry.color, played < limit ? Color::FromBytes(74, 255, 80) : Color::FromBytes(255, 77, 77));
    EXPECT_EQ(IsShown("bannerWorldBoss/Notify"), played < limit);
    SavePart<UserChallengeData>().Play(GameMode::WorldBoss);
  }
}

TEST_F(LobbyShellTest, TheCampaignOffersTheBattleOrTheNextMap) {
  struct Case {
    int stageId;
    bool isPassed;
    bool hasBattle;
    bool hasNextMap;
  };
  // Stage ids within a map run on without gaps, so the last is the first plus the number of stages
  // minus one: 101 with 20 stages gives 120.
  const auto lastStageOfMap = [](int mapIndex) {
    const int firstStage = CampaignUtils::GetStageId(mapIndex, 0);
    return firstStage + StaticTable<StaticCampaignData>().GetMapDataByStageId(firstStage)->numberStages - 1;
  };
  const int lastOfFirstMap = lastStageOfMap(0);
  const int lastOfLastMap = lastStageOfMap(GameConfig::Instance().totalCampaignMaps - 1);
  // The next map is offered once a map's last stage is passed. Past the end of the last map
  // neither button shows, while stage 305, passed but in mid-map, still offers a battle.
  for (const auto& [stageId, isPassed, hasBattle, hasNextMap] : {
           Case{lastOfFirstMap, false, true, false},
           Case{lastOfFirstMap, true, false, true},
           Case{lastOfLastMap, true, false, false},
           Case{305, true, true, false},
       }) {
    SCOPED_TRACE(stageId);
    SavePart<UserCampaignData>().isPassedStage = isPassed;
    EnterAt(stageId);
    EXPECT_EQ(IsShown("campaign/btBattle"), hasBattle);
    EXPECT_EQ(IsShown("campaign/btNextMap"), hasNextMap);
  }
}

TEST_F(LobbyShellTest, WhileANewerVersionIsAnnouncedTheCampaignOffersItAndLeavesItsEventsAlone) {
  // Puts the start of the treasure hunt an hour back, so an event is running and its buttons are
  // hidden by the announced version alone.
  GameEventUtils::TIME_START_TREASURE_HUNT = Extensions::ToMiliseconds(TimeManager::GetTimeNow().AddHours(-1));
  SavePart<UserEventData>().CheckTimeEvents();
  MasterInfo::SHOULD_UPDATE_VERSION = GameConfig::Instance().version + 1;
  EnterAt(201);
  EXPECT_TRUE(IsShown("btNewVersion"));
  EXPECT_FALSE(IsShown("eventButtons"));
  // A version equal to the running one is no news. The stage stays the same, so the announcement
  // is all that differs between the two entries.
  MasterInfo::SHOULD_UPDATE_VERSION = GameConfig::Instance().version;
  EnterAt(201);
  EXPECT_FALSE(IsShown("btNewVersion"));
  EXPECT_TRUE(IsShown("eventButtons"));
}

TEST_F(LobbyShellTest, TheHeaderSumsThePowerOnlyWhenTheLobbyIsEntered) {
  EnterAt(305);
  const auto shownPower = [] { return Interface::Find("header/txPower")->GetNode().Get<Text>()->GetText(); };
  const std::string before = shownPower();
  // Twenty levels are enough to change the sum. The header keeps its old text even after the hero
  // screen reports closing, and adds up again on the next entry.
  SavePart<UserHeroData>().acquiredHeroes.front()->level += 20;
  PostEvent(EventID::CloseHeroInfo);
  RunFor(0.5f);
  EXPECT_EQ(shownPower(), before);
  EnterAt(305);
  EXPECT_NE(shownPower(), before);
}

TEST_F(LobbyShellTest, ADoubleTapOnNextMapMovesOnByOneMap) {
  SavePart<UserCampaignData>().isPassedStage = true;
  EnterAt(120);
  ASSERT_TRUE(IsShown("campaign/btNextMap"));
  Tap("campaign/btNextMap");
  // The first tap already moves the player from 120 to 201 and clears isPassedStage, so the second
  // must not advance the stage again.
  Tap("campaign/btNextMap");
  RunFor(2);
  EXPECT_EQ(SavePart<UserCampaignData>().stageId, 201);
  EXPECT_FALSE(SavePart<UserCampaignData>().isPassedStage);
}

TEST_F(LobbyShellTest, TheBattleHandPointsTheWayOnlyOnTheFirstMap) {
  for (const int stageId : {101, 102, 120, 201}) {
    SCOPED_TRACE(stageId);
    EnterAt(stageId);
    // Of the four stages, 102 and 120 show the hand; the very first stage and the second map do
    // not.
    EXPECT_EQ(IsShown("campaign/handBattle"), stageId >= 102 && stageId <= 200);
  }
}

TEST_F(LobbyShellTest, TheGuideHandLeadsUntilAStrayTapSendsItAway) {
  EnterAt(305);
  // An empty list of steps starts no guide.
  HandNavigation::Begin({});
  EXPECT_EQ(HandNavigation::currentType, HandNavigationType::None);

  HandNavigation::Begin({HandNavigationType::LobbyFooterTown, HandNavigationType::TownTavern});
  RunFor(0.2f);
  EXPECT_TRUE(IsShown("objHand"));
  // Tapping where the hand points completes that step, and the guide moves on to the tavern.
  Tap("tabTown");
  RunFor(0.2f);
  EXPECT_EQ(ShownView(), LobbyTab::Town);
  EXPECT_EQ(HandNavigation::currentType, HandNavigationType::TownTavern);
  EXPECT_TRUE(IsShown("objHand"));

  // This tap misses the hand's target, which ends the whole guide and not just the current step.
  Play("tap 360 1000\nwait 0.2");
  EXPECT_EQ(HandNavigation::currentType, HandNavigationType::None);
  EXPECT_FALSE(IsShown("objHand"));
}

TEST_F(LobbyShellTest, AGuideStepOutlastsABattleButWaitsToBeAnnouncedAgain) {
  EnterAt(305);
  HandNavigation::Begin({HandNavigationType::LobbyFooterTown, HandNavigationType::TownTavern});
  RunFor(0.2f);
  Tap("tabTown");
  RunFor(0.2f);
  // The current step is static and survives the new scene, but the hand was part of the old one
  // and is not drawn again by loading alone.
  EnterAt(305);
  EXPECT_EQ(HandNavigation::currentType, HandNavigationType::TownTavern);
  EXPECT_FALSE(IsShown("objHand"));
}

}  // namespace
}  // namespace qm
