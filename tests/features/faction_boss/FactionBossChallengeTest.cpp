/*
 * Plays the faction boss challenge from the menu into battle and back, and checks entries, payment
 * and the boss chosen for the day. Everything hangs on the weekday, so the fixture starts a new
 * game and moves the clock to a Monday, and the tests move it on from there. A win pays and uses
 * one of the two daily entries, a loss does neither, and midnight restores them.
 */
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "data/challenges/UserChallengeData.h"
#include "driver/Driver.h"
#include "foundation/enums/GameMode.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

/// The game starts on a Wednesday; the Human boss is open on Mondays.
class FactionBossChallengeTest : public FeatureTest {
 protected:
  FactionBossChallengeTest() {
    RestartUnloaded();
    // 116 hours are 4 days and 20 hours, which lead from noon on Wednesday to the morning of the
    // following Monday.
    Driver().Run("newgame\nstage 601\nclock +116");
  }

  static int Played() { return SavePart<UserChallengeData>().factionBoss.dailyPlayed; }

  static void OpenHumanBoss() { Driver().Run("tap \"Challenge\"\ntap bannerFactionBoss\ntap card1"); }

  // Expects the list of levels to be open. Heroes are taken from the front of the scroller, one
  // tap a cell; with 0 the team stays as the preparation screen offers it.
  void Fight(int level, int heroes) {
    Driver().Run(Format("tap level{0}\ntap buttonBattle", level));
    for (int cell = 0; cell < heroes; ++cell) Driver().Run(Format("tap ui_prepare_battle/scroller/cell{0}", cell));
    Driver().Run("tap ui_prepare_battle/btBattle");
  }
};

TEST_F(FactionBossChallengeTest, AWinPaysAndUsesAnEntryALossNeitherAndMidnightGivesThemBack) {
  Driver().Run("hero Kenji Elite 160\nhero Bella Elite 160\nhero Leonidas Elite 160");
  const std::int64_t gold = Have(ItemType::GOLD);
  OpenHumanBoss();
  Fight(1, 3);
  Driver().Run("until ui_factionboss_win 90");
  EXPECT_EQ(Have(ItemType::GOLD), gold + 10000);
  EXPECT_EQ(Played(), 1);
  EXPECT_EQ(SavePart<UserChallengeData>().GetTotalPlay(GameMode::FactionBoss), 1);

  Driver().Run("tap btHome\nuntil ui_faction_boss");
  // Read again after the return, so that the loss is measured on its own.
  const std::int64_t goldAfterWin = Have(ItemType::GOLD);
  Fight(5, 0);
  // The heroes have to be in the battle before they can be felled. Killing them forces the loss,
  // whatever the strength of the team.
  Driver().Run("wait 6");
  for (BaseHero* hero : CurrentMode().GetAliveHeroes(TeamID::A)) hero->Die();
  Driver().Run("until ui_end_lose 10");
  EXPECT_EQ(Have(ItemType::GOLD), goldAfterWin);
  EXPECT_EQ(Played(), 1);

  // Seventeen hours from Monday morning pass midnight, and the count goes back to 0.
  Driver().Run("tap btHome\nclock +17");
  EXPECT_EQ(Played(), 0);
}

TEST_F(FactionBossChallengeTest, WithoutEntriesTheBattleButtonOfAnOpenBossCannotBePressed) {
  // Both entries count as used before the screen opens. The boss is open on this Monday, so the
  // missing entries are what blocks the button.
  SavePart<UserChallengeData>().factionBoss.dailyPlayed = 2;
  Driver().Run("tap \"Challenge\"\ntap bannerFactionBoss\ntap card1");
  EXPECT_TRUE(IsTextShown("0/2"));
  // The driver throws when a tap cannot be carried out, which is how a disabled button shows here.
  EXPECT_THROW(Driver().Run("tap buttonBattle"), std::exception);
}

TEST_F(FactionBossChallengeTest, TheDaysOnlyBossIsChosenForThePlayerAndOnASaturdayTheHumanBossIs) {
  Driver().Run("tap \"Challenge\"\ntap bannerFactionBoss");
  EXPECT_TRUE(IsTextShown("The Iron Marshal"));

  // Wednesday's only boss is chosen over the player's pick.
  Driver().Run("tap card5\nkey Back\nclock +48\ntap bannerFactionBoss");
  EXPECT_EQ(Now().Weekday(), DayOfWeek::Wednesday);
  EXPECT_TRUE(IsTextShown("Gorrak the Unfed"));

  // Human, Nature and Beast are all open on Saturdays, and the first of the five is chosen.
  Driver().Run("tap card5\nkey Back\nclock +72\ntap bannerFactionBoss");
  EXPECT_EQ(Now().Weekday(), DayOfWeek::Saturday);
  EXPECT_TRUE(IsTextShown("The Iron Marshal"));
}

TEST_F(FactionBossChallengeTest, ABossClosedTodaySaysWhenItOpens) {
  // The fourth card's boss is closed on the fixture's Monday, yet its card can still be opened to
  // read the day.
  Driver().Run("tap \"Challenge\"\ntap bannerFactionBoss\ntap card4");
  EXPECT_TRUE(IsTextShown("Available on Thursday"));
  EXPECT_TRUE(IsTextShown("Not available today"));
}

}  // namespace
}  // namespace qm
