/*
 * Tests Leonidas's strike, which pulls, lifts and smashes while he is immune to control, and his
 * healing swing. The strike tests watch that the immunity ends with the strike, whether it lands,
 * finds nobody or is reset. The swing tests measure healing against damage dealt, and cooldown
 * against time passed.
 */
#include "battle/core/SkillKit.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroLeonidasTest : public BattleTest {
 protected:
  BaseHero& AddLeonidas(int level) {
    return AddHero(HeroID::Leonidas, {.level = level, .at = Vec2(-2, 0), .isIdle = true});
  }
};

TEST_F(HeroLeonidasTest, TheStrikePullsLiftsAndSmashes) {
  BaseHero& leonidas = AddLeonidas(1);
  // Stands 1.9 units off the drag's line, so it checks the pull's width and not just its length.
  BaseEnemy& aside = AddDummy({2.5f, 1.9f});
  ASSERT_TRUE(CastByDrag(leonidas, 0, {1, 0}));
  EXPECT_TRUE(RunUntil([&] { return aside.crowdController->isKnockedUp(); }, 2));
  EXPECT_TRUE(leonidas.isImmuneCC());
  // He cannot be targeted during part of the strike; becoming targetable again marks its end, when
  // damage must be done and the immunity gone.
  ASSERT_TRUE(RunUntil([&] { return leonidas.isTargetable(); }, 3));
  EXPECT_GT(aside.totalDamageTaken, 0);
  EXPECT_FALSE(leonidas.isImmuneCC());
}

TEST_F(HeroLeonidasTest, AStrikeThatFindsNobodyOrIsResetLeavesNoImmunity) {
  BaseHero& leonidas = AddLeonidas(1);
  BaseEnemy& far = AddDummy({3, 0});
  Begin();
  // Energy is filled and the skill used directly, without a drag. The dummy 5 units away is not
  // found, yet energy and cooldown are spent as for a strike that lands.
  leonidas.AdjustEnergy(StaticValue::ENERGY_CAPACITY);
  leonidas.UseSkill(0);
  EXPECT_FALSE(leonidas.isImmuneCC());
  EXPECT_EQ(leonidas.energy, 0) << "a strike that finds nobody still costs its energy";
  EXPECT_FALSE(leonidas.skillControllers.at(0)->IsCooldownDone());

  ASSERT_TRUE(CastByDrag(leonidas, 0, {1, 0}));
  leonidas.ResetAction(true);
  EXPECT_FALSE(leonidas.isImmuneCC());
  // Long enough for the smash to have landed, so the zero shows that the reset called off the
  // whole strike.
  RunFor(3);
  EXPECT_EQ(far.totalDamageTaken, 0);
}

TEST_F(HeroLeonidasTest, TheSwingHealsByAShareOfItsDamage) {
  BaseHero& leonidas = AddLeonidas(21);
  BaseEnemy& victim = AddDummy({-1, 0});
  Begin();
  // With 1 hp left he has room for the whole heal. A swing that deals 1000 must heal 300, give or
  // take 1.
  leonidas.SetHp(1);
  ASSERT_TRUE(CastByTap(leonidas, 1));
  ASSERT_TRUE(RunUntil([&] { return victim.totalDamageTaken > 0; }, 2));
  EXPECT_NEAR(leonidas.totalHeal, 0.3f * victim.totalDamageTaken, 1);
}

TEST_F(HeroLeonidasTest, BasicAttacksShortenTheSwingsCooldownFromItsSecondLevel) {
  struct Case {
    int heroLevel;
    int swingLevel;
    bool isShortened;
  };
  for (const Case& test : {Case{21, 1, false}, Case{41, 2, true}}) {
    OpenField();
    // Not idle: the basic attacks he makes on the nearby dummy are what should shorten the
    // cooldown.
    BaseHero& leonidas = AddHero(HeroID::Leonidas, {.level = test.heroLevel, .at = Vec2(-2, 0)});
    AddDummy({-1, 0});
    ASSERT_TRUE(CastByTap(leonidas, 1));
    ASSERT_EQ(leonidas.skLevel_1, test.swingLevel);
    const SkillController& swing = *leonidas.skillControllers.at(1);
    const float atCast = swing.GetRemainingCooldownTime();
    RunFor(4);
    // What is missing beyond the time that passed. With 10 s left at the cast and 5.5 s left 4 s
    // later, the cut is 10 - 4 - 5.5 = 0.5 s.
    const float cut = atCast - 4 - swing.GetRemainingCooldownTime();
    if (test.isShortened) {
      EXPECT_GE(cut, 0.49f) << test.heroLevel;
    } else {
      EXPECT_NEAR(cut, 0, 0.05f) << test.heroLevel;
    }
  }
}

}  // namespace
}  // namespace qm
