/*
 * Drives the battle HUD with scripted taps and drags or raw pointer events, then checks both the
 * widgets and the heroes they command. A test first adds its heroes and lets the battle start or
 * the clock run, so that the HUD is bound to them before it is touched. After a change in the
 * battle a short RunFor gives the HUD frames in which to catch up. The game mode, stage, stamina
 * cost and simulator flag are shared state that outlives a single widget, so each test sets what
 * it depends on.
 */
#include "battle/play/hud/UIGamePlay.h"

#include "battle/core/input/ButtonSkill.h"
#include "battle/core/input/SkillSimulator.h"
#include "battle/core/skills/SkillController.h"
#include "battle/play/hud/ButtonSwitchHero.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "driver/Driver.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class UIGamePlayTest : public BattleTest {
 protected:
  // With the flag on, a skill button takes input through its joystick; with it off, through
  // buttonComponent. It sits in a singleton and the cooldown test turns it off, so the constructor
  // sets it afresh for each test.
  UIGamePlayTest() { GameConfig::Instance().enableSkillSimulator = true; }

  static UIGamePlay& Hud() { return UIGamePlay::Instance(); }

  Driver driver;
};

TEST_F(UIGamePlayTest, TheJoystickSteersTheHero) {
  BaseHero& hero = AddHero(HeroID::Kenji, {.at = Vec2(0)});
  RunFor(0.2f);
  // The pointer goes from x 150 to x 20 at an unchanged height, a pull to the left, so the hero
  // must leave x 0 for negative x.
  driver.Run("drag 150 1100 20 1100 1");
  EXPECT_LT(hero.Position().x, -0.5f);
}

TEST_F(UIGamePlayTest, DraggingASkillShowsItsAimAndCastsOnRelease) {
  BaseHero& hero = AddHero(HeroID::Kenji, {.level = 100, .isIdle = true});
  AddDummy({0, 0});
  RunFor(0.2f);
  ButtonSkill& button = *Hud().skillButtons[0];
  const Vec2 center = button.joystick->ScreenCenter();
  Input::FeedPointerDown(center);
  // Screen y grows downward and battle y upward: a move of -200 on screen ends as a
  // skillDirection.y of about 1. The length of the drag is gone from the result, which is a unit
  // direction.
  Input::FeedPointerMove(center + Vec2(0, -200));
  RunFor(0.1f);
  EXPECT_TRUE(hero.skillControllers[0]->simulator->IsActive());

  Input::FeedPointerUp(center + Vec2(0, -200));
  RunFor(0.1f);
  EXPECT_EQ(hero.ultimateUses, 1);
  EXPECT_NEAR(hero.skillDirection.y, 1, 0.01f);
  EXPECT_FALSE(hero.skillControllers[0]->simulator->IsActive());
  EXPECT_FALSE(button.joystick->IsActive());
  EXPECT_TRUE(button.objCooldown->IsActive());

  // The button is not told of the reset. It follows the controller's state on later frames,
  // bringing the joystick back and hiding the cooldown.
  hero.skillControllers[0]->ResetCooldown();
  RunFor(0.1f);
  EXPECT_TRUE(button.joystick->IsActive());
  EXPECT_FALSE(button.objCooldown->IsActive());
}

TEST_F(UIGamePlayTest, ASkillButtonCountsDownItsCooldownAndShowsNoInputForWhatIsLockedOrPassive) {
  BaseHero& selena = AddHero(HeroID::Selena, {.level = 1, .isIdle = true});
  BaseHero& other = AddHero(HeroID::Kenji, {.isIdle = true});
  Begin();
  ButtonSkill& ultimate = *Hud().skillButtons[0];
  // Either input counts, so the check holds whichever way the simulator flag is set.
  const auto isLive = [](const ButtonSkill& button) {
    return button.joystick->IsActive() || button.buttonComponent->IsActive();
  };

  // After 0.05 s about 3.35 s remain, shown as the whole number "3". The 0.93 s cooldown below has
  // about 0.88 s left, shown rounded to one decimal as "0.9".
  selena.skillControllers[0]->BeginCooldown(3.4f);
  RunFor(0.05f);
  EXPECT_FALSE(isLive(ultimate));
  EXPECT_TRUE(ultimate.objCooldown->IsActive());
  EXPECT_EQ(ultimate.txCooldown->GetText(), "3");
  selena.skillControllers[0]->BeginCooldown(0.93f);
  RunFor(0.05f);
  EXPECT_EQ(ultimate.txCooldown->GetText(), "0.9");
  RunFor(1);
  EXPECT_TRUE(ultimate.joystick->IsActive());
  EXPECT_FALSE(ultimate.buttonComponent->IsActive());
  EXPECT_FALSE(ultimate.objCooldown->IsActive());

  // Another hero's cooldown is not the controlled hero's.
  other.skillControllers[0]->BeginCooldown(5);
  RunFor(0.05f);
  EXPECT_TRUE(isLive(ultimate));

  GameConfig::Instance().enableSkillSimulator = false;
  // The flag is changed first and the button loaded again after it; its input then moves from the
  // joystick to the plain button.
  ultimate.Load(selena, 0, 1);
  RunFor(0.05f);
  EXPECT_TRUE(ultimate.buttonComponent->IsActive());
  EXPECT_FALSE(ultimate.joystick->IsActive());

  // At level 1 her third skill is still to learn, and her last is a passive one.
  for (const int index : {2, 3}) {
    const ButtonSkill& button = *Hud().skillButtons[index];
    EXPECT_FALSE(isLive(button)) << index;
    EXPECT_FALSE(button.objCooldown->IsActive()) << index;
  }
  EXPECT_TRUE(Hud().skillButtons[2]->objLockActive->IsActive());
  EXPECT_TRUE(Hud().skillButtons[3]->groupPassive->IsActive());
  EXPECT_TRUE(Hud().skillButtons[3]->objLockPassive->IsActive());
  EXPECT_FALSE(Hud().skillButtons[3]->groupActive->IsActive());
  // A passive skill takes no cooldown: even after a request for 5 seconds it still reports itself
  // done.
  selena.skillControllers[3]->BeginCooldown(5);
  EXPECT_TRUE(selena.skillControllers[3]->IsCooldownDone());
}

TEST_F(UIGamePlayTest, APortraitTakesControlAndIsHighlightedWhateverItsSlot) {
  // Slots 1 and 4 differ on purpose from the portraits' positions 0 and 1. Code that picked the
  // highlighted portrait by slotIndex would light the wrong one or none.
  AddHero(HeroID::Kenji).slotIndex = 1;
  BaseHero& second = AddHero(HeroID::Kenji, {.hp = 0.745f});
  second.slotIndex = 4;
  Mode().type = GameMode::WorldBoss;
  Begin();
  driver.Run("tap switchHero1/buttonComponent");
  EXPECT_TRUE(second.isControlling);
  EXPECT_FALSE(Hud().switchHeroButtons[0]->objHighlight->IsActive());
  EXPECT_TRUE(Hud().switchHeroButtons[1]->objHighlight->IsActive());
  // The share is cut down, not rounded: 0.745 is 74.5 percent and reads "74%".
  EXPECT_EQ(Hud().switchHeroButtons[1]->txHp->GetText(), "74%");
  EXPECT_EQ(Hud().skillButtons[0]->hero, &second);
}

TEST_F(UIGamePlayTest, APortraitColoursItsHpByThresholds) {
  AddHero(HeroID::Kenji);
  Begin();
  ButtonSwitchHero& button = *Hud().switchHeroButtons[0];
  // The text is truncated while the colour goes by the share itself. Exactly 0.75 already belongs
  // to the green band, 0.74 is still yellow, and 0.2499 reads "24%" in red.
  const struct {
    float percent;
    std::string_view text;
    Color color;
  } kCases[] = {{0.74f, "74%", {1, 0.92156863f, 0.015686275f, 1}},
                {0.2499f, "24%", {1, 0, 0, 1}},
                {0.75f, "75%", {0, 1, 0, 1}},
                {1, "100%", {0, 1, 0, 1}}};
  for (const auto& [percent, text, color] : kCases) {
    button.SetHp(percent);
    EXPECT_EQ(button.txHp->GetText(), text);
    EXPECT_NEAR(button.txHp->color.r, color.r, 0.01f) << text;
    EXPECT_NEAR(button.txHp->color.g, color.g, 0.01f) << text;
    EXPECT_NEAR(button.txHp->color.b, color.b, 0.01f) << text;
  }
}

TEST_F(UIGamePlayTest, TheBackKeyPausesAndResumesAtTheChosenSpeed) {
  SetStage(216);
  DynamicValue::staminaConsume = 8;
  AddHero(HeroID::Kenji);
  Begin();
  // The speed is chosen before the pause, because pausing sets the time scale to 0 and the second
  // Back has to restore 1.5 rather than the normal speed. The joystick toggle is tapped while
  // paused and must still hold after resuming.
  driver.Run("tap toggleSpeedX2\nkey Back\nuntil btResume\nwait 1\naudit");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(IsTextShown("x8")) << "A trial is replayed for free.";
  driver.Run("tap toggleJoystick\nkey Back\nwait 1");
  EXPECT_EQ(Time::Scale(), 1.5f);
  EXPECT_TRUE(Hud().dynamicJoystick->IsActive());
}

TEST_F(UIGamePlayTest, AReplayWithoutStaminaIsRefused) {
  OpenField({.mode = GameMode::Conquest});
  // The cost is far above what the player holds, so btReplay ends in a toast and the battle stays
  // paused.
  DynamicValue::staminaConsume = 9999;
  AddHero(HeroID::Kenji);
  Begin();
  driver.Run("tap btPause\ntap btReplay");
  EXPECT_EQ(ToastText(), "Not enough stamina");
  EXPECT_TRUE(Mode().isPause);
}

TEST_F(UIGamePlayTest, ACardCastsTheUltimateOnceTheEnergyIsFullButNotInTheArena) {
  // Each pass opens a new field. The first tap comes before the energy is full and must do nothing
  // in either mode; after the energy is filled the same tap casts once in Conquest and still not
  // at all in the Arena.
  for (const auto& [mode, casts] : {std::pair(GameMode::Conquest, 1), std::pair(GameMode::Arena, 0)}) {
    OpenField({.mode = mode});
    BaseHero& hero = AddHero(HeroID::Kenji, {.at = Vec2(0), .isIdle = true});
    AddRival(HeroID::Kenji, {.at = Vec2(0.8f, 0), .isIdle = true});
    RunFor(0.2f);
    Tap("card0/button");
    EXPECT_EQ(hero.ultimateUses, 0);
    hero.AdjustEnergy(1000);
    Tap("card0/button");
    EXPECT_EQ(hero.ultimateUses, casts);
  }
}

TEST_F(UIGamePlayTest, KillsBetweenTeamsAreAnnounced) {
  OpenField({.mode = GameMode::Conquest});
  BaseHero& hero = AddHero(HeroID::Kenji, {.isIdle = true});
  BaseHero* rivals[] = {&AddRival(HeroID::Kenji, {.isIdle = true}), &AddRival(HeroID::Kenji, {.isIdle = true})};
  Begin();
  // Both rivals fall without a frame between them, so the second kill counts towards a double. The
  // texts are looked up straight away, which means the announcement is made during the damage call
  // itself.
  for (BaseHero* rival : rivals) rival->TakeDamage({.attacker = &hero, .damage = 1e9f});
  EXPECT_TRUE(IsTextShown("Kenji has slain Kenji"));
  EXPECT_TRUE(IsTextShown("Kenji got DOUBLE KILL"));
  RunFor(4.2f);
  EXPECT_FALSE(IsTextShown("Kenji has slain Kenji"));
}

}  // namespace
}  // namespace qm
