/*
 * Plays the sandbox and the prototype duel through their screens, with the driver tapping and
 * waiting as a player would. Between the driver's scripts the tests read the current mode
 * directly, so each script has to wait until the screen or battle it needs has come up.
 */
#include "battle/core/unit/BaseBoss.h"
#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/profile/UserSettingData.h"
#include "driver/Driver.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "support/BattleTest.h"

namespace qm {

class SandboxTest : public BattleTest {};

TEST_F(SandboxTest, TheBattleStartsAsConfirmedAndLeavesTheSavedJoystickAlone) {
  GameConfig::Instance().buildMode = BuildMode::Developer;
  SavePart<UserSettingData>().dynamicJoystick = false;
  LoadScene("Login");
  Driver().Run("until btSandbox 60\ntap btSandbox\nuntil popupConfig\ntap btConfirm\nuntil \"Choose a hero\"");
  Driver().Run("tap cell0\ntap cell1\ntap toggleSpawnBoss\ntap btConfirm");
  ASSERT_EQ(Count(CurrentMode().starterHeroes), 2);
  // Both chosen heroes must start within 1.5 of the point (1, 1).
  for (const BaseHero* hero : CurrentMode().starterHeroes) EXPECT_LE(Distance(hero->Position(), Vec2(1, 1)), 1.5f);
  Driver().Run("wait 3.5");
  EXPECT_FALSE(CurrentMode().teamB().empty());
  // The battle uses the dynamic joystick although the saved setting is off, and the saved setting
  // must stay off.
  EXPECT_TRUE(DynamicValue::isUsingDynamicJoystick);
  EXPECT_FALSE(SavePart<UserSettingData>().dynamicJoystick);

  const auto countBosses = [] {
    return CountIf(CurrentMode().teamB(), [](BaseUnit* unit) { return dynamic_cast<BaseBoss*>(unit) != nullptr; });
  };
  ASSERT_TRUE(RunUntil([&] { return countBosses() == 1; }, 5));
  // Loops over a copy of the list, because a death can take the unit out of the team while the
  // loop runs.
  for (BaseUnit* enemy : UnitList(CurrentMode().teamB())) enemy->Die();
  ASSERT_TRUE(RunUntil([] { return !CurrentMode().teamB().empty(); }, 5));
  RunFor(2);
  EXPECT_EQ(countBosses(), 0) << "The boss joins the first wave only.";
}

TEST_F(SandboxTest, TheDuelFillsBothTeamsAndComesToAnEnd) {
  LoadScene("PrototypeDual");
  Driver().Run("wait 8");
  EXPECT_EQ(Count(CurrentMode().starterHeroes), 5);
  EXPECT_TRUE(RunUntil([] { return CurrentMode().isEndMode; }, 120));
  RunFor(4);
  Driver().Run("tap btStatistics\nuntil ui_battle_statistics_dual");
}

TEST_F(SandboxTest, TheDuelShowsItsClock) {
  LoadScene("PrototypeDual");
  Driver().Run("until btStatistics 1\nuntil txBattleTime 10");
  // The clock shows one second more than the plain difference: when the timer is at 1, the full
  // battle time is still on display.
  EXPECT_TRUE(IsTextShown(Extensions::ToStringTimer(CurrentMode().totalBattleTime - CurrentMode().battleTimer + 1)));
}

}  // namespace qm
