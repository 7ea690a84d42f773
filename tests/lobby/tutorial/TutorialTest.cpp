#include "battle/modes/BaseMode.h"
#include "data/heroes/UserHeroData.h"
#include "driver/Driver.h"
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

  void WalkToTheSkillLesson(HeroID starter) {
    Login::StartWithHero(starter);
    LoadScene("Tutorial");
    Read("A hero, at last");
    Play("until floatingJoystick\ndrag 149 1109 330 1109 3");
    Read("Well done");
    Play("until \"skill button\"");
  }

  void ExpectToReachTheLobby() {
    Read("Kardel is safe");
    Play("until \"This is the campaign\"");
    EXPECT_TRUE(TutorialController::IsCompleted(Welcome));
  }

  static void WinAndGoHome() { Play("until ui_end_win 200\nwait 3\ntap btHome"); }
};

TEST_F(TutorialTest, TheFirstBattleAcceptsOnlyTheSuggestedAim) {
  WalkToTheSkillLesson(HeroID::Kenji);
  Play("drag 609 1157 609 1050 0.4");
  EXPECT_EQ(ToastText(), "Please use the skill in the suggested direction.");
  Play("wait 10");
  EXPECT_EQ(Count(CurrentMode().teamB()), 3);
  Play("drag 609 1157 700 1157 0.4");
  ExpectToReachTheLobby();
}

TEST_F(TutorialTest, WithoutAimingATapEndsTheSkillLesson) {
  GameConfig::Instance().enableSkillSimulator = false;
  WalkToTheSkillLesson(HeroID::Kenji);
  Play("tap skill0");
  ExpectToReachTheLobby();
}

TEST_F(TutorialTest, TheFirstTwoStagesAreTaught) {
  Login::StartWithHero(HeroID::Kenji);
  LoadScene("Lobby");
  Read("This is the campaign");
  Play("tap btBattle\nuntil \"Switch on AUTO\" 30\ntap toggleAutoSkill");
  WinAndGoHome();
  Play("until \"repay you\"\ntap btBattle\ntap cell1\ntap ui_prepare_battle/btBattle\nwait 3");
  EXPECT_EQ(Player().heroes->GetSavedTeam(GameMode::Campaign).heroes.size(), 2u);
  EXPECT_FALSE(TutorialController::isActivating());
}

TEST_F(TutorialTest, TheFirstSummonIsTaught) {
  Login::StartWithHero(HeroID::Kenji);
  SetStage(201);
  Give(ItemType::SCROLL_SUMMON_NORMAL, 1);
  LoadScene("Lobby");
  Play("until \"summon scroll\"\ntap tabTown\ntap btTavern\ntap btSummonX1\nuntil \"Who could\"\ntap cardX1");
  Play("wait 3\ntap ui_summon/btBack\nwait 3\ntap ui_reveal_hero/btBack\ntap ui_tavern/btBack");
  EXPECT_EQ(Player().heroes->summonTotal, 1);
  EXPECT_FALSE(TutorialController::isActivating());
}

TEST_F(TutorialTest, TheFirstSoulstonesAreTaught) {
  Login::StartWithHero(HeroID::Kenji);
  SetStage(220);
  Player().campaign->isPassedStage = true;
  Player().profile->SetCompleteTutorial(UnlockChallenges);
  Give(ItemType::SCROLL_SUMMON_NORMAL, 1);
  Give(ItemType::HERO_SOULSTONE_RARE, 5);
  Give(ItemType::HERO_SOULSTONE_ELITE, 60);
  LoadScene("Lobby");
  Play("until \"Open your bag\"\ntap btBag\ntap cell0\ntap btUse");
  EXPECT_EQ(Have(ItemType::HERO_SOULSTONE_ELITE), 0);
  EXPECT_TRUE(TutorialController::IsCompleted(UseSoulstone));
}

}  // namespace
}  // namespace qm
