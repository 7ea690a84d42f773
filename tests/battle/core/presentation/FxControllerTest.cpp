/*
 * Checks the effects, floating combat texts and health bars that a battle shows. Effects and texts
 * are asked of the FxController singleton, and what became of them is read back from
 * PoolingController, whose counts and groups outlive a single use. Time moves only through RunFor,
 * so several tests place their checks just before or after a known moment. Health bars are driven
 * through the hero that owns them, by changes to its HP.
 */
#include "battle/core/presentation/FxController.h"

#include "battle/core/PoolingController.h"
#include "battle/core/presentation/BaseFx.h"
#include "battle/core/presentation/CombatText.h"
#include "battle/core/presentation/HealthBar.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldText.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class FxControllerTest : public BattleTest {
 protected:
  BaseFx* Spawn() { return FxController::Instance().SpawnFx(twoSeconds, {0, 0}); }

  // The life of 2 seconds is what the waits in the tests below are measured against.
  const Prefab twoSeconds = Prefab::Define("Test/fx", R"(<node component="BaseFx" lifeTime="2"/>)");
};

TEST_F(FxControllerTest, OneEffectShowsAtMostTwentyOneTimes) {
  OpenField();
  for (int count = 0; count < 21; ++count) ASSERT_NE(Spawn(), nullptr);
  // The 22nd request is answered with null, not with an older effect used again.
  EXPECT_EQ(Spawn(), nullptr);
  // Just past the 2 seconds, when the 21 have ended and left room.
  RunFor(2.1f);
  EXPECT_NE(Spawn(), nullptr);
}

TEST_F(FxControllerTest, AnEarlierUseDoesNotEndALaterOneButStillCallsBack) {
  OpenField();
  BaseFx* fx = Spawn();
  bool wasCalled = false;
  // Two ends now hang over the first use: this one at 1.5 s and its own lifetime at 2 s. The
  // effect is ended by hand at 1 s and spawned again at once, so both fall within the second use.
  fx->DelayDeactive(1.5f, false, {fx, [&] { wasCalled = true; }});
  RunFor(1);
  fx->Deactive();
  // The pool hands back the same object, without which the test would prove nothing about a stale
  // timer.
  ASSERT_EQ(Spawn(), fx);
  // Now at 2.5 s: both old ends have passed, and the second use, begun at 1 s, runs until 3 s.
  RunFor(1.5f);
  EXPECT_TRUE(fx->IsActive());
  EXPECT_TRUE(wasCalled);
  // A stale end that lowered the count would show here as 0, even with the effect still visible.
  EXPECT_EQ(PoolingController::Instance().GetActiveInstances(fx->idFx), 1);
  RunFor(0.6f);
  EXPECT_FALSE(fx->IsActive());
}

TEST_F(FxControllerTest, EffectsThatWentWithTheirSceneNoLongerCount) {
  BaseHero& hero = AddHero(HeroID::Kenji);
  // Uses up the whole allowance on a hero who goes when the next field opens. None of these
  // effects gets to end by itself, so the count has to be corrected another way.
  for (int count = 0; count < 21; ++count) hero.AttachFx(twoSeconds);
  OpenField();
  EXPECT_NE(Spawn(), nullptr);
}

TEST_F(FxControllerTest, ATextIsPooledOnceHoweverManyScenesLoad) {
  OpenField();
  // The pool must exist before the reloads, or they would have nothing to register twice.
  FxController::Instance().ShowHeal({0, 0}, 50.9f);
  OpenField();
  OpenField();
  EXPECT_EQ(PoolingController::Instance().poolTextDamage.Count(), 1);
}

TEST_F(FxControllerTest, OnlyAHeavyBlowLeavesATrailOnTheHealthBar) {
  BaseHero& hero = AddHero(HeroID::Kenji);
  Begin();
  HealthBar& bar = *hero.hpBar;
  hero.SetHp(0.9f * hero.stats.maxHp);
  // A loss of a tenth moves the trailing part along with the bar at once.
  EXPECT_EQ(bar.visual, bar.hp);
  hero.SetHp(0.3f * hero.stats.maxHp);
  RunFor(0.5f);
  // The loss from 0.9 to 0.3 holds the trail back: after half a second it has come down by only
  // 0.15 from where it stood.
  EXPECT_NEAR(bar.visual, 0.9f * bar.maxSizeBar - 0.15f, 0.01f);
  hero.SetHp(0.8f * hero.stats.maxHp);
  // Healing ends the trail immediately, without letting it run out.
  EXPECT_EQ(bar.visual, bar.hp);
}

TEST_F(FxControllerTest, APausedHealthBarComesBackOnlyWithItsResume) {
  BaseHero& hero = AddHero(HeroID::Kenji);
  Begin();
  HealthBar& bar = *hero.hpBar;
  hero.SetHp(0.9f * hero.stats.maxHp);
  ASSERT_TRUE(bar.IsActive());
  hero.ActiveHpAndCollider(false);
  // Both changes would normally touch the bar. While it is paused they may update its length, but
  // must not make it visible.
  hero.SetHp(0.8f * hero.stats.maxHp);
  hero.AdjustEnergy(10, false);
  EXPECT_FALSE(bar.IsActive());
  EXPECT_NEAR(bar.hp, 0.8f * bar.maxSizeBar, 0.001f);
  hero.ActiveHpAndCollider(true);
  EXPECT_TRUE(bar.IsActive());
}

std::vector<CombatText*> FloatingTexts() {
  std::vector<CombatText*> texts;
  // The group may also hold texts that are switched off, so only active ones are taken.
  for (CombatText* text : PoolingController::Instance().groupTextDamage->GetAllInChildren<CombatText>()) {
    if (text->IsActiveSelf()) texts.push_back(text);
  }
  return texts;
}

// Compares the distance between centres with half the summed sizes on each axis. Edges that just
// touch do not overlap. Local positions serve only because the texts share a parent.
bool Overlap(CombatText& one, CombatText& other) {
  const Vec2 gap = one.GetNode().LocalPosition() - other.GetNode().LocalPosition();
  const Vec2 room = (one.textMesh->Extent() + other.textMesh->Extent()) / 2.f;
  return std::abs(gap.x) < room.x && std::abs(gap.y) < room.y;
}

TEST_F(FxControllerTest, NumbersThatSpringFromOneSpotAtOnceStandApartAndAFlurryKeepsToAFew) {
  OpenField();
  FxController& fx = FxController::Instance();
  fx.ShowDamage({0, 0}, 1234, false, false, false);
  fx.ShowDamage({0, 0}, 98765, true, false, false);
  fx.ShowHeal({0.1f, 0}, 50);
  fx.ShowStatus(TextDamageStatus::Miss, {0, 0.1f});
  // Gives the texts time to move apart before they are compared in pairs.
  RunFor(0.2f);
  std::vector<CombatText*> texts = FloatingTexts();
  ASSERT_EQ(texts.size(), 4u);
  for (std::size_t one = 0; one < texts.size(); ++one) {
    for (std::size_t other = one + 1; other < texts.size(); ++other) EXPECT_FALSE(Overlap(*texts[one], *texts[other]));
  }

  for (int blow = 0; blow < 30; ++blow) fx.ShowDamage({0, 0}, 1000 + blow, false, false, false);
  // Checked before any time passes, so the limit holds as the numbers are added and not merely
  // once old ones fade.
  EXPECT_LE(FloatingTexts().size(), 6u);
  RunFor(0.2f);
  texts = FloatingTexts();
  // 1000 + 29 is the last blow: the newest number has to survive the limit.
  EXPECT_TRUE(std::ranges::any_of(texts, [](CombatText* text) { return text->textMesh->text == "1029"; }));
  // Making room for one another must not drive the texts ever higher.
  for (CombatText* text : texts) EXPECT_LT(text->GetNode().LocalPosition().y, 2.5f);
}

TEST_F(FxControllerTest, ANumberAtTheEdgeOfTheViewIsMovedInSoThatItShowsWholeAsItFloats) {
  OpenField();
  FxController& fx = FxController::Instance();
  const Rect shown = Camera::MainShownWorld();
  fx.ShowDamage({shown.min.x, shown.Center().y}, 1.2e9f, true, false, false);
  fx.ShowDamage({shown.max.x, shown.Center().y}, 9.8e8f, false, false, true);
  fx.ShowHeal({shown.max.x, shown.max.y}, 55555);
  // Starts 0.3 below the visible area, so it has to be lifted as well as kept inside.
  fx.ShowStatus(TextDamageStatus::Immune, {shown.Center().x, shown.min.y - 0.3f});
  fx.ShowDamage(shown.Center(), 42, false, false, false);
  // Relies on the text shown last being the last in the group.
  const CombatText* inTheMiddle = FloatingTexts().back();
  EXPECT_NEAR(inTheMiddle->GetNode().LocalPosition().x, shown.Center().x, 0.5f);
  // At most 40 steps of 0.05 s, or 2 s, and fewer once all texts are gone.
  for (int frame = 0; frame < 40 && !FloatingTexts().empty(); ++frame) {
    const Rect room = Camera::MainShownWorld().Expanded(0.001f);
    for (CombatText* text : FloatingTexts()) {
      // Two opposite corners inside are enough for an upright rectangle. The local position is
      // compared with world bounds, so the group must not shift its children.
      const Rect area = Rect::FromCenter(text->GetNode().LocalPosition(), text->textMesh->Extent());
      EXPECT_TRUE(room.Contains(area.min) && room.Contains(area.max)) << text->textMesh->text << " at frame " << frame;
    }
    RunFor(0.05f);
  }
}

TEST_F(FxControllerTest, TheLobbysBackdropBattleShowsNoNumbers) {
  OpenField();
  // Set after the field has opened, so the battle itself is an ordinary one and only the mode that
  // is asked for at display time differs.
  DynamicValue::gameMode = GameMode::Lobby;
  FxController& fx = FxController::Instance();
  fx.ShowDamage({0, 0}, 1234, true, false, false);
  fx.ShowHeal({0, 0}, 50);
  fx.ShowStatus(TextDamageStatus::Block, {0, 0});
  fx.ShowText({0, 0}, "+10 Energy", Color::White());
  EXPECT_TRUE(FloatingTexts().empty());
}

}  // namespace
}  // namespace qm
