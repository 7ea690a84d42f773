/*
 * Plays the tutorials as a player would, with scripts of taps, drags and waits run against the
 * game's own screens. A script recognises each lesson by a few of the guide's words, then does
 * what is taught. The helpers form a chain, from the first walk through the first stage and the
 * second hero to the levelling, and each one starts on the screen that the one before it left. The
 * shorter tests skip ahead by setting the stage, the items and the completed lessons before they
 * load the lobby.
 */
#include "battle/modes/BaseMode.h"
#include "data/heroes/UserHeroData.h"
#include "driver/Driver.h"
#include "engine/ui/Interface.h"
#include "foundation/login/Login.h"
#include "lobby/tutorial/TutorialController.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum TutorialType;

class TutorialTest : public FeatureTest {
 protected:
  static void Play(std::string_view script) { Driver().Run(script); }

  /// Waits for the guide's words, lets them be typed out, and taps on.
  static void Read(std::string_view words) { Play(Format("until \"{0}\" 60\nwait 3\ntap btnNext", words)); }

  // Goes straight to the tutorial scene, without the title and the choice of a hero.
  void BeginWith(HeroID starter) {
    Login::StartWithHero(starter);
    LoadScene("Tutorial");
    WalkToTheSkillLesson();
  }

  static void WalkToTheSkillLesson() {
    Read("A hero, at last");
    // The drag keeps y at 1109 while x goes from 149 to 330, so the joystick points straight to
    // the right.
    Play("until floatingJoystick\ndrag 149 1109 330 1109 3");
    Read("Well done");
    Play("until \"skill button\"");
  }

  // Leaves the guide's words about the campaign unread on the screen, because `PlayTheFirstStage`
  // begins by reading them.
  void ExpectToReachTheLobby() {
    Read("Kardel is safe");
    Play("until \"This is the campaign\"");
    EXPECT_TRUE(TutorialController::IsCompleted(Welcome));
  }

  static void WinAndGoHome() {
    Play("until ui_end_win 200\nwait 3");
    // Not every win brings a level-up, so its window is closed only if it is there.
    if (Interface::Find("ui_level_up")) Play("tap 360 1200\nwait 2");
    Play("tap btHome");
  }

  static void PlayTheFirstStage() {
    Read("This is the campaign");
    Play("tap btBattle\nuntil \"Switch on AUTO\" 30\ntap toggleAutoSkill");
    WinAndGoHome();
  }

  // Ends inside the battle it starts, so the caller has to go on with `WinAndGoHome`.
  static void BringTheSecondHero() {
    Play("until \"repay you\"\ntap btBattle\ntap cell1\ntap ui_prepare_battle/btBattle\nwait 3");
    EXPECT_EQ(Player().heroes->GetSavedTeam(GameMode::Campaign).heroes.size(), 2u);
  }

  static void LevelUpAsTaught() {
    Play("until \"Choose your hero\"\ntap cell0\nuntil \"Keep tapping\"");
    // Nine taps, one for each level from 1 to 10.
    for (int level = 1; level < 10; ++level) Play("tap btLevelUp");
    Play("until \"that power\"\ntap ui_hero_info/btBack");
    EXPECT_EQ(Player().heroes->GetData(0)->level, 10);
    EXPECT_FALSE(TutorialController::isActivating());
  }
};

// With the skill simulator off there is no direction to aim in, so a plain tap has to complete the
// lesson.
TEST_F(TutorialTest, WithoutAimingATapEndsTheSkillLesson) {
  GameConfig::Instance().enableSkillSimulator = false;
  BeginWith(HeroID::Kenji);
  Play("tap skill0");
  ExpectToReachTheLobby();
}

TEST_F(TutorialTest, AnEarlyDefeatLeadsToLevelling) {
  Login::StartWithHero(HeroID::Kenji);
  SetStage(103);
  // Opens the defeat window directly, so no battle has to be lost first.
  Play("open ui_end_lose\nuntil \"lose heart\"\ntap btNavigationLevelUp");
  LevelUpAsTaught();
}

// One starting hero and its drags. The name is also the text tapped in the choice of heroes and
// the name of the test. An empty `wrongCast` is for a hero whose skill is tapped and cannot be
// misdirected.
struct Starter {
  std::string name;
  std::string rightCast;
  std::string wrongCast = {};
};

// GoogleTest finds this by its name and prints the hero instead of the bytes of the struct.
void PrintTo(const Starter& starter, std::ostream* out) { *out << starter.name; }

class NewPlayerTest : public TutorialTest, public testing::WithParamInterface<Starter> {};

// Monk's drags both go right, by 91 and 81, but the wrong one also moves 47 in y. Bella's right
// one is short, 38 by 11, and her wrong one goes 106 along x.
INSTANTIATE_TEST_SUITE_P(Starters, NewPlayerTest,
                         testing::Values(Starter{"Monk", "drag 609 1157 700 1157 0.4", "drag 609 1157 690 1110 0.4"},
                                         Starter{"Kenji", "drag 609 1157 700 1157 0.4", "drag 609 1157 609 1050 0.4"},
                                         Starter{"Bella", "drag 609 1157 647 1168 0.4", "drag 609 1157 715 1157 0.4"},
                                         Starter{"Lucius", "tap skill0"}),
                         [](const auto& row) { return row.param.name; });

TEST_P(NewPlayerTest, IsLedFromTheTitleToTheFirstLevelUp) {
  const Starter& starter = GetParam();
  RestartUnloaded();
  game->Launch();
  Play(Format("until btTapToPlay 60\ntap btTapToPlay\nuntil btChoose\ntap \"{0}\"\ntap btChoose", starter.name));
  WalkToTheSkillLesson();
  if (!starter.wrongCast.empty()) {
    Play(starter.wrongCast);
    EXPECT_EQ(ToastText(), "Please use the skill in the suggested direction.");
  }
  Play("wait 5");
  // Neither the refused drag nor five seconds of waiting may cost team B a member: the lesson
  // waits for the right cast.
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
  // Forgets the finished lessons, so that the one about the chest can still start.
  Player().profile->completedTutorials.clear();
  SetStage(120);
  Player().campaign->isPassedStage = true;
  Player().campaign->UnlockAfkRewards();
  // An hour has to pass for the chest to hold something to claim.
  PassHours(1);
  LoadScene("Lobby");
  Play("until \"keep fighting\"\ntap chestAfk\nuntil \"all yours\"\ntap btConfirm");
  EXPECT_EQ(Player().campaign->afkClaimed, 1);
  EXPECT_TRUE(TutorialController::IsCompleted(IdleRewards));
}

TEST_F(TutorialTest, TheFirstSummonIsTaught) {
  Login::StartWithHero(HeroID::Kenji);
  SetStage(201);
  Give(ItemType::SCROLL_SUMMON_NORMAL, 1);
  LoadScene("Lobby");
  Play("until \"summon scroll\"\ntap tabTown\ntap btTavern\ntap btSummonX1\nuntil \"Who could\"\ntap cardX1");
  Play(
      "wait 3\ntap ui_summon/btBack\nuntil ui_reveal_hero\ntap ui_reveal_hero/btBack\nuntil \"Come back\"\ntap "
      "ui_tavern/btBack");
  // One scroll was given and one summon must have been counted, with no lesson left running at the
  // end.
  EXPECT_EQ(Player().heroes->summonTotal, 1);
  EXPECT_FALSE(TutorialController::isActivating());
}

TEST_F(TutorialTest, TheFirstSoulstonesAreTaught) {
  Login::StartWithHero(HeroID::Kenji);
  SetStage(220);
  Player().campaign->isPassedStage = true;
  // Counts the lesson on challenges as done, so that it does not come up in place of the one on
  // soulstones.
  Player().profile->SetCompleteTutorial(UnlockChallenges);
  Give(ItemType::SCROLL_SUMMON_NORMAL, 1);
  Give(ItemType::HERO_SOULSTONE_RARE, 5);
  Give(ItemType::HERO_SOULSTONE_ELITE, 60);
  LoadScene("Lobby");
  Play("until \"Open your bag\"\ntap btBag\ntap cell0\ntap btUse");
  // The first cell must hold the elite stones although the rare ones were given first, and one use
  // takes all 60.
  EXPECT_EQ(Have(ItemType::HERO_SOULSTONE_ELITE), 0);
  EXPECT_TRUE(TutorialController::IsCompleted(UseSoulstone));
}

}  // namespace
}  // namespace qm
