/*
 * Plays the tutorials as a new player would, through driver scripts that wait for the guide's
 * words and then tap or drag what it asks for. The helpers of TutorialTest cut the way from the
 * first battle to the first level-up into stretches, and the tests join as many as they need.
 * Later tutorials are reached by writing progress into the save before the lobby loads. The last
 * tests call TutorialController directly, to see which tutorials it marks as done and which it
 * lets begin.
 */
#include <cmath>
#include <numbers>

#include "app/Login.h"
#include "battle/core/skills/UseSkillData.h"
#include "battle/play/BaseMode.h"
#include "common/tutorial_guide/Tutorial.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameConfig.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemUtils.h"
#include "data/items/RewardData.h"
#include "data/profile/UserProfileData.h"
#include "driver/Driver.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Spotlight.h"
#include "features/first_battle/ModeTutorial.h"
#include "features/first_battle/lesson_heroes/TutorialPupil.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "lobby/bag/LBag.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum TutorialType;

// Each helper starts on the screen where the one before it ended, so their order matters: the
// skill lesson, the lobby, the first stage, the second hero, going home, levelling up.
class TutorialTest : public FeatureTest {
 protected:
  // Commands are separated by line breaks. No StepError is caught here, so a step that throws one
  // ends the test at that point of the walk.
  static void Play(std::string_view script) { Driver().Run(script); }

  /// Waits for the guide's words, lets them be typed out, and taps on.
  static void Read(std::string_view words) { Play(Format("until \"{0}\" 60\nwait 3\ntap btnNext", words)); }

  // Skips the title and the choice of a hero. NewPlayerTest goes through both and joins the same
  // walk at WalkToTheSkillLesson.
  void BeginWith(HeroID starter) {
    Login::StartWithHero(starter);
    LoadScene("Tutorial");
    WalkToTheSkillLesson();
  }

  // The drag pulls the joystick 181 to the right at an unchanged height. It returns with the guide
  // speaking of the skill button and nothing cast yet, so the caller decides how to cast.
  static void WalkToTheSkillLesson() {
    Read("A hero, at last");
    Play("until floatingJoystick\ndrag 149 1109 330 1109 3");
    Read("Well done");
    Play("until \"skill button\"");
  }

  void ExpectToReachTheLobby() {
    Read("Kardel is safe");
    // The campaign words belong to the lobby's own guide, so waiting for them proves that the
    // scene has changed before Welcome is looked up.
    Play("until \"This is the campaign\"");
    EXPECT_TRUE(TutorialController::IsCompleted(Welcome));
  }

  static void WinAndGoHome() {
    Play("until ui_end_win 200\nwait 3");
    // A win does not always bring a new level, so the popup is looked for first and closed before
    // the home button is tapped.
    if (Interface::Find("ui_level_up")) Play("tap 360 1200\nwait 2");
    Play("tap btHome");
  }

  static void PlayTheFirstStage() {
    Read("This is the campaign");
    // With AUTO on, the battle needs no further input, and WinAndGoHome just waits for the result.
    Play("tap btBattle\nuntil \"Switch on AUTO\" 30\ntap toggleAutoSkill");
    WinAndGoHome();
  }

  static void BringTheSecondHero() {
    Play("until \"repay you\"\ntap btBattle\ntap cell1\ntap ui_prepare_battle/btBattle\nwait 3");
    // Read from the saved team, so the hero added on the preparation screen must have been stored,
    // not just shown.
    EXPECT_EQ(HeroRoster::GetSavedTeam(GameMode::Campaign).heroes.size(), 2u);
  }

  static void LevelUpAsTaught() {
    Play("until \"Choose your hero\"\ntap cell0\nuntil \"Keep tapping\"");
    // Nine taps, for levels 1 to 9, bring the hero to level 10.
    for (int level = 1; level < 10; ++level) Play("tap btLevelUp");
    Play(
        "until \"that power\"\ntap ui_hero_info/btBack\nuntil \"campaign is waiting\"\ntap tabCampaign\nuntil "
        "campaign/btBattle");
    EXPECT_EQ(HeroRoster::GetData(0)->level, 10);
    // The way ends at the campaign's battle button with no guide left running.
    EXPECT_FALSE(TutorialController::isActivating());
  }
};

// Gives null for no shade and also for two or more, so a result that is not null means exactly one
// is shown.
Spotlight* ShownShade() {
  const std::vector<Widget*> shades =
      Filtered(Interface::Widgets(), [](Widget* widget) { return widget->IsShown() && widget->Get<Spotlight>(); });
  return shades.size() == 1 ? shades.front()->Get<Spotlight>() : nullptr;
}

// A spotlight can be shown and still darken nothing. Drawing it into a list of its own tells the
// two apart by whether it adds any vertices.
bool Shades(Spotlight& shade) {
  DrawList list;
  list.Begin(kScreenWidth, kScreenHeight, 1);
  shade.Draw(list);
  return !list.Vertices().empty();
}

class WithoutAimingTest : public TutorialTest, public testing::WithParamInterface<HeroID> {};

INSTANTIATE_TEST_SUITE_P(Starters, WithoutAimingTest,
                         testing::Values(HeroID::Monk, HeroID::Kenji, HeroID::Bella, HeroID::Lucius),
                         [](const auto& row) { return std::string(ToString(row.param)); });

TEST_P(WithoutAimingTest, ATapEndsTheSkillLesson) {
  // Set before the lesson begins, so the whole lesson runs without aiming and a plain tap is
  // enough.
  GameConfig::Instance().enableSkillSimulator = false;
  BeginWith(GetParam());
  Play("wait 2\ntap skill0");
  EXPECT_EQ(ToastText(), "");
  ExpectToReachTheLobby();
}

// They walk in step onto the hero; if they met on one spot they would stand as one wolf with three health bars.
TEST_P(WithoutAimingTest, TheWolvesStandApartAtTheLessonsPause) {
  BeginWith(GetParam());
  Play("wait 1");
  const UnitList& wolves = CurrentMode().Team(false);
  // Without this count the loops below would pass on an empty team.
  ASSERT_EQ(wolves.size(), 3u);
  for (const Ref<BaseUnit>& wolf : wolves) {
    EXPECT_TRUE(wolf->isPause);
    for (const Ref<BaseUnit>& other : wolves) {
      // Every pair is compared, so two wolves on one spot fail whichever they are.
      if (other != wolf) EXPECT_GT(Distance(wolf->Position(), other->Position()), 0.5f);
    }
  }
}

struct AimCase {
  std::string name;
  HeroID starter;
  /// Degrees below the right, and the share of the ring.
  float degrees, length;
  bool isAccepted;
};

// GoogleTest prints a parameter through this; without it a struct may appear as raw bytes in the
// output.
void PrintTo(const AimCase& row, std::ostream* out) { *out << row.name; }

class AimTest : public TutorialTest, public testing::WithParamInterface<AimCase> {};

// Monk and Kenji are judged by angle: 15 degrees to the side is taken and 15.5 is not. For Bella
// the length counts as well: straight ahead, 0.55 of the ring is taken, while 0 and 1 are not.
// Lucius may aim straight down and still be accepted.
INSTANTIATE_TEST_SUITE_P(Lessons, AimTest,
                         testing::Values(AimCase{"MonkWithoutADrag", HeroID::Monk, 0, 0, true},
                                         AimCase{"MonkAtTheEdgeOfTheArrows", HeroID::Monk, 15, 1, true},
                                         AimCase{"MonkJustBeyondThem", HeroID::Monk, 15.5f, 1, false},
                                         AimCase{"KenjiAtTheEdgeOfTheArrows", HeroID::Kenji, -15, 0.3f, true},
                                         AimCase{"KenjiJustBeyondThem", HeroID::Kenji, -15.5f, 0.3f, false},
                                         AimCase{"KenjiBackwards", HeroID::Kenji, 180, 1, false},
                                         AimCase{"BellaWithoutADrag", HeroID::Bella, 0, 0, false},
                                         AimCase{"BellaStraightOnTheCircle", HeroID::Bella, 0, 0.55f, true},
                                         AimCase{"BellaAsTheHandShows", HeroID::Bella, 16, 0.56f, true},
                                         AimCase{"BellaFarBeyondIt", HeroID::Bella, 0, 1, false},
                                         AimCase{"BellaAboveIt", HeroID::Bella, -60, 0.55f, false},
                                         AimCase{"LuciusAnyway", HeroID::Lucius, 90, 1, true}),
                         [](const auto& row) { return row.param.name; });

TEST_P(AimTest, OnlyTheSuggestedAimIsTaken) {
  const AimCase& row = GetParam();
  BeginWith(row.starter);
  Play("wait 2");
  // The cast is to a reference, so it throws if the current battle is not the tutorial's.
  auto& hero = *dynamic_cast<ModeTutorial&>(CurrentMode()).heroTutorial;
  // The table counts degrees downwards and the drag vector upwards, hence the minus. At 15 degrees
  // and full length the drag is about (0.97, -0.26).
  const float radians = -row.degrees * std::numbers::pi_v<float> / 180;
  const Vec2 drag = Vec2(std::cos(radians), std::sin(radians)) * row.length;
  // The taught skill sits at a different index for each starter: 0 for Kenji, 2 for Lucius, 1 for
  // Monk and Bella.
  const int skill = row.starter == HeroID::Kenji ? 0 : row.starter == HeroID::Lucius ? 2 : 1;
  // The event is posted directly instead of dragging on the screen, so half a degree either way is
  // met exactly.
  PostEvent(EventID::UseSkillBySimulate, UseSkillData{SkillActionType::Simulate, {hero.battleId, skill}, drag});
  Play("wait 1");
  EXPECT_EQ(dynamic_cast<TutorialPupil&>(hero).isCompleteSkill, row.isAccepted);
  // The uses are counted only for a real drag; the rows without one are judged by the lesson flag
  // and the toast.
  if (row.length > 0) EXPECT_EQ(hero.skillUses, row.isAccepted ? 1 : 0);
  EXPECT_EQ(ToastText(), row.isAccepted ? "" : "Please use the skill in the suggested direction.");
}

TEST_F(TutorialTest, AnEarlyDefeatLeadsToLevelling) {
  Login::StartWithHero(HeroID::Kenji);
  SetStage(103);
  // The defeat screen is opened directly, so no battle has to be lost to get the advice.
  Play("open ui_end_lose\nuntil \"lose heart\"\ntap btNavigationLevelUp");
  LevelUpAsTaught();
}

// The casts are driver commands in screen coordinates, where y grows downwards. Each drag starts
// from the skill button at 609, 1157.
struct Starter {
  std::string name;
  std::string rightCast;
  // Empty where no aim is refused, as with Lucius; the test then skips the wrong attempt.
  std::string wrongCast = {};
};

void PrintTo(const Starter& starter, std::ostream* out) { *out << starter.name; }

class NewPlayerTest : public TutorialTest, public testing::WithParamInterface<Starter> {};

// Bella's right cast moves 38 across and 11 down, about 16 degrees below the right, the same
// direction as the BellaAsTheHandShows row. Her wrong one is straight but goes 106 across, too
// far. Monk's wrong cast points about 30 degrees up, Kenji's straight up.
INSTANTIATE_TEST_SUITE_P(Starters, NewPlayerTest,
                         testing::Values(Starter{"Monk", "drag 609 1157 700 1157 0.4", "drag 609 1157 690 1110 0.4"},
                                         Starter{"Kenji", "drag 609 1157 700 1157 0.4", "drag 609 1157 609 1050 0.4"},
                                         Starter{"Bella", "drag 609 1157 647 1168 0.4", "drag 609 1157 715 1157 0.4"},
                                         Starter{"Lucius", "tap skill0"}),
                         [](const auto& row) { return row.param.name; });

TEST_P(NewPlayerTest, IsLedFromTheTitleToTheFirstLevelUp) {
  const Starter& starter = GetParam();
  RestartUnloaded();
  // Launching from the title, unlike BeginWith, also covers the choice of a hero by name.
  game->Launch();
  Play(Format("until btTapToPlay 60\ntap btTapToPlay\nuntil btChoose\ntap \"{0}\"\ntap btChoose", starter.name));
  WalkToTheSkillLesson();
  if (!starter.wrongCast.empty()) {
    Play(starter.wrongCast);
    EXPECT_EQ(ToastText(), "Please use the skill in the suggested direction.");
  }
  // A refused cast must leave the lesson as it was: five seconds later all three enemies are still
  // there and the right cast can follow.
  Play("wait 5");
  EXPECT_EQ(Count(CurrentMode().teamB()), 3);
  Play(starter.rightCast);
  ExpectToReachTheLobby();
  PlayTheFirstStage();
  BringTheSecondHero();
  WinAndGoHome();
  Play("until \"are tougher\"\ntap tabHeroes");
  LevelUpAsTaught();
}

TEST_F(TutorialTest, TheIdleChestIsTaughtOnceTheFirstMapIsWon) {
  Play("newgame");
  // Cleared so that no tutorial counts as done, and before the lobby loads, as the guide is
  // expected there.
  SavePart<UserProfileData>().completedTutorials.clear();
  SetStage(120);
  SavePart<UserCampaignData>().isPassedStage = true;
  SavePart<UserCampaignData>().UnlockAfkRewards();
  // An hour has to pass after the unlocking so that the chest has something to give.
  PassHours(1);
  LoadScene("Lobby");
  Play("until \"keep fighting\"\ntap chestAfk\nuntil \"all yours\"\ntap btConfirm");
  EXPECT_EQ(SavePart<UserCampaignData>().afkClaimed, 1);
  EXPECT_TRUE(TutorialController::IsCompleted(IdleRewards));
}

TEST_F(TutorialTest, TheFirstSummonIsTaught) {
  Login::StartWithHero(HeroID::Kenji);
  SetStage(201);
  Give(ItemType::SCROLL_SUMMON_NORMAL, 1);
  LoadScene("Lobby");
  // Exactly one scroll is given, which the single summon below uses, so the total ends at 1.
  Play("until \"summon scroll\"\ntap tabTown\nwait 1");
  // The town is the brightest screen; the shade around the tavern must still read as one.
  ASSERT_NE(ShownShade(), nullptr);
  EXPECT_GE(ShownShade()->color.a, 0.75f);
  Play("tap btTavern\ntap btSummonX1\nuntil \"Who could\"\ntap cardX1\nwait 0.5");
  // The card turns before Continue is there to be lit, and the first hero is not revealed in the dark.
  ASSERT_NE(ShownShade(), nullptr);
  EXPECT_FALSE(Shades(*ShownShade()));
  Play("until ui_summon/btBack 5");
  // Once Continue can be tapped, the same shade has to darken the screen around it again.
  EXPECT_TRUE(Shades(*ShownShade()));
  Play(
      "tap ui_summon/btBack\nuntil ui_reveal_hero\ntap ui_reveal_hero/btBack\nuntil \"Come back\"\ntap "
      "ui_tavern/btBack");
  EXPECT_EQ(HeroRoster::GetSummonTotal(), 1);
  EXPECT_FALSE(TutorialController::isActivating());
}

TEST_F(TutorialTest, TheFirstSoulstonesAreTaught) {
  Login::StartWithHero(HeroID::Kenji);
  SetStage(220);
  SavePart<UserCampaignData>().isPassedStage = true;
  // Marked as done beforehand so that this tutorial does not take the turn, since only one can run
  // at a time.
  SavePart<UserProfileData>().SetCompleteTutorial(UnlockChallenges);
  Give(ItemType::SCROLL_SUMMON_NORMAL, 1);
  Give(ItemType::HERO_SOULSTONE_RARE, 5);
  Give(ItemType::HERO_SOULSTONE_ELITE, 60);
  // Looked at earlier in the run. The tab is remembered for the whole process, so the other tests get it back.
  LBag::curViewIndex = LBag::kGearTab;
  // A shared_ptr calls its deleter even for a null pointer, so the tab is set back when the test
  // ends, also when a script throws halfway. A unique_ptr would skip the call.
  const std::shared_ptr<void> restoreTab(nullptr, [](void*) { LBag::curViewIndex = 0; });
  LoadScene("Lobby");
  // No tab is tapped, so the bag itself must leave the remembered gear tab; otherwise cell0 would
  // not be the soulstones.
  Play("until \"Open your bag\"\ntap btBag\ntap cell0\ntap btUse");
  // Sixty are spent in one use, which leaves none.
  EXPECT_EQ(Have(ItemType::HERO_SOULSTONE_ELITE), 0);
  EXPECT_TRUE(TutorialController::IsCompleted(UseSoulstone));
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// One state of progress and whether it should make a tutorial count as done.
struct PointlessCase {
  std::string name;
  int stage;
  bool isPassed;
  // The whole roster, including the hero the player starts with.
  int heroes;
  ItemType item;
  // At 0 nothing is given and the item of the row does not matter.
  int quantity;
  TutorialType type;
  bool isMarked;
};

void PrintTo(const PointlessCase& row, std::ostream* out) { *out << row.name; }

class ProgressTest : public TutorialTest, public testing::WithParamInterface<PointlessCase> {};

// Most rows come in pairs on either side of a limit: two heroes or three, the end of the first map
// or the start of the second, sixty soulstones or fifty-nine.
INSTANTIATE_TEST_SUITE_P(
    Tutorials, ProgressTest,
    testing::Values(
        PointlessCase{"SecondHeroWithTwo", 102, false, 2, ItemType::GOLD, 0, TutorialType::SecondHero, false},
        PointlessCase{"SecondHeroWithThree", 102, false, 3, ItemType::GOLD, 0, TutorialType::SecondHero, true},
        PointlessCase{"SwitchHeroGoesWithIt", 102, false, 1, ItemType::GOLD, 0, TutorialType::SwitchHero, true},
        PointlessCase{"SummonOnceTheTownIsBehind", 202, false, 2, ItemType::SCROLL_SUMMON_NORMAL, 1,
                      TutorialType::Summon, true},
        PointlessCase{"IdleChestAtTheEndOfTheFirstMap", 120, true, 3, ItemType::GOLD, 0, TutorialType::IdleRewards,
                      false},
        PointlessCase{"IdleChestOnTheSecondMap", 201, false, 3, ItemType::GOLD, 0, TutorialType::IdleRewards, true},
        PointlessCase{"SoulstonesWithSixty", 220, true, 3, ItemType::HERO_SOULSTONE_ELITE, 60,
                      TutorialType::UseSoulstone, false},
        PointlessCase{"SoulstonesWithFiftyNine", 220, true, 3, ItemType::HERO_SOULSTONE_ELITE, 59,
                      TutorialType::UseSoulstone, true}),
    [](const auto& row) { return row.param.name; });

TEST_P(ProgressTest, TutorialsThatProgressHasMadePointlessAreMarked) {
  const PointlessCase& row = GetParam();
  Login::StartWithHero(HeroID::Kenji);
  // Counts from 1 because the starter is already there: a row with three heroes receives two more,
  // a row with one receives none.
  for (int hero = 1; hero < row.heroes; ++hero)
    ItemUtils::Receive(RewardData::Hero(HeroID::Kardel, Rarity::Common), false, false, "");
  SetStage(row.stage);
  SavePart<UserCampaignData>().isPassedStage = row.isPassed;
  if (row.quantity > 0) Give(row.item, row.quantity);
  // Called directly with no lobby loaded, so the marks come from the saved progress alone.
  TutorialController::ValidateData();
  EXPECT_EQ(TutorialController::IsCompleted(row.type), row.isMarked);
}

TEST_F(TutorialTest, OnlyOneRunsAtATime) {
  Login::StartWithHero(HeroID::Kenji);
  GameConfig::Instance().enableTutorial = false;
  EXPECT_FALSE(TutorialController::Begin(TutorialType::Lobby_1));
  GameConfig::Instance().enableTutorial = true;
  // Nothing is running at this point. Next has to put up with that and leave the controller able
  // to begin a tutorial.
  TutorialController::Next();
  ASSERT_TRUE(TutorialController::Begin(TutorialType::Lobby_1));
  // A refused Begin must not disturb the running tutorial, which the last check confirms.
  EXPECT_FALSE(TutorialController::Begin(TutorialType::SecondHero));
  EXPECT_FALSE(TutorialController::Begin(TutorialType::UnlockChallenges));
  EXPECT_TRUE(TutorialController::IsRunning(TutorialType::Lobby_1));
}

TEST_F(TutorialTest, TheFirstTapFinishesTheTextAndTheLastStepEndsTheTutorial) {
  Login::StartWithHero(HeroID::Kenji);
  LoadScene("Lobby");
  // After 0.2 seconds the words are still being typed, which the next tap depends on.
  Play("until \"This is the campaign\" 10\nwait 0.2");
  const Tutorial& running = *TutorialController::Instance().GetNode().GetInChildren<Tutorial>();
  Play("tap btnNext");
  // The tap has only completed the text: the step is still the first and nothing has been logged.
  EXPECT_EQ(running.curStepIndex, 0);
  EXPECT_TRUE(LoggedEvents("tutorial").empty());
  // Three seconds let the text finish, so this tap does move on. Tapping the battle button then
  // ends the last step and with it the tutorial.
  Play("wait 3\ntap btnNext\nwait 1\ntap campaign/btBattle");
  EXPECT_TRUE(TutorialController::IsCompleted(TutorialType::Lobby_1));
  // Exactly one entry, so the tap that only finished the text was not counted as a step.
  EXPECT_EQ(LoggedEvents("done_tutorial_10_step_1").size(), 1u);
}

}  // namespace
}  // namespace qm
