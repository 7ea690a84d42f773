/*
 * Tests kegs, a cannon, a flag and a passive that stacks critical damage. Temporary changes to
 * stats are checked twice, once while they last and once after they should have ended, against a
 * value read before the cast. Crits are off by default so that hits are uniform, and the stacking
 * test passes its own modifiers instead.
 */
#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/HeroID.h"
#include "heroes/human_nature/HeroSilverHook.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroSilverHookTest : public BattleTest {
 protected:
  HeroSilverHook& AddSilverHook(int level, std::vector<StatModifier> modifiers = {{StatModifierType::CritRate, -1}}) {
    return AddHero<HeroSilverHook>(HeroID::SilverHook,
                                   {.level = level, .at = Vec2(-2, 0), .isIdle = true, .modifiers = modifiers});
  }
};

TEST_F(HeroSilverHookTest, TheKegsHitThreeTimesAndOnlyTheTopLevelLowersDefence) {
  // Hero level 180 has the triple shot at its third level, 181 at its fourth and last.
  for (const auto [level, debuff] : {std::pair(180, 0.f), {181, 0.15f}}) {
    OpenField();
    HeroSilverHook& hook = AddSilverHook(level);
    BaseEnemy& dummy = AddDummy({1, 0});
    const int& hits = CountHits(dummy);
    Begin();
    const float defence = dummy.stats.def;
    // The landing distance grows with the square of the drag. For a range of 12 the drag is 0.5,
    // and 0.25 * 12 puts the kegs 3 units from him, on the dummy at x = 1.
    ASSERT_TRUE(CastByDrag(hook, 1, {std::sqrt(3 / hook.skRange_1), 0}));
    ASSERT_TRUE(RunUntil([&] { return hits == 3; }, 3));
    EXPECT_FLOAT_EQ(dummy.stats.def, defence * (1 - debuff));
    // The debuff has to be gone by now and no further keg may have hit.
    RunFor(5.5f);
    EXPECT_EQ(hits, 3);
    EXPECT_FLOAT_EQ(dummy.stats.def, defence);
  }
}

TEST_F(HeroSilverHookTest, AKegTapWithAimingOffDropsThemAroundTheOrigin) {
  HeroSilverHook& hook = AddSilverHook(1);
  // AddDummy adds the field's offset, so taking it away first puts the dummy at the true origin.
  const Vec2 origin = Vec2(0, 0) - At({0, 0});
  const int& hitsAtOrigin = CountHits(AddDummy(origin));
  const int& hitsAside = CountHits(AddDummy(origin + Vec2(0, 3)));
  ASSERT_TRUE(CastByClick(hook, 1));
  RunFor(2.5f);
  EXPECT_EQ(hitsAtOrigin, 3);
  EXPECT_EQ(hitsAside, 0);
  EXPECT_NE(hook.state, BattleState::Skill);
}

TEST_F(HeroSilverHookTest, AnAutomaticCannonWithNobodyInRangeStillCostsItsEnergy) {
  HeroSilverHook& hook = AddSilverHook(1);
  // From x = -2 the enemy is 5 units beyond the cannon's range.
  AddDummy({hook.skRange_0 + 3, 0});
  Begin();
  hook.FindNextTarget();
  hook.AdjustEnergy(1000, false);
  // The cast is accepted and spends all the energy even though it ends without a target and leaves
  // the skill state soon after.
  ASSERT_TRUE(CastAuto(hook, 0));
  EXPECT_EQ(hook.energy, 0);
  EXPECT_EQ(hook.target, nullptr);
  RunFor(0.1f);
  EXPECT_NE(hook.state, BattleState::Skill);
}

TEST_F(HeroSilverHookTest, TheFlagSpeedsUpAlliesInsideItUntilItIsLowered) {
  HeroSilverHook& hook = AddSilverHook(21);
  BaseHero& ally = AddHero(HeroID::Guardman, {.at = Vec2(1, 0), .isIdle = true});
  BaseHero& outsider = AddHero(HeroID::Kardel, {.at = Vec2(1, 5), .isIdle = true});
  Begin();
  const float speed = ally.stats.attackPerSecond;
  const float outsiderSpeed = outsider.stats.attackPerSecond;
  // The same square rule as for the kegs plants the flag 3 units away, right at the ally and 5
  // units from the outsider.
  ASSERT_TRUE(CastByDrag(hook, 2, {std::sqrt(3 / hook.skRange_2), 0}));
  RunFor(0.5f);
  EXPECT_GT(ally.stats.attackPerSecond, speed * 1.15f);
  EXPECT_EQ(outsider.stats.attackPerSecond, outsiderSpeed);
  RunFor(6);
  EXPECT_FLOAT_EQ(ally.stats.attackPerSecond, speed);
}

TEST_F(HeroSilverHookTest, EachCritAddsCriticalDamageUpToFortyStacks) {
  // Adding 1 to the crit rate makes each hit a crit.
  HeroSilverHook& hook = AddSilverHook(61, {{StatModifierType::CritRate, 1}});
  BaseEnemy& dummy = AddDummy({0, 0});
  Begin();
  const float critDamage = hook.stats.critDamage;
  // Five hits more than the cap show that the stacks stop at 40.
  for (int hit = 0; hit < 45; ++hit) dummy.TakeAttack(hook.GetBasicAttackData());
  EXPECT_EQ(hook.stackCrit, 40);
  EXPECT_NEAR(hook.stats.critDamage, critDamage + 40 * hook.heroData->skills[3]->GetValue(1), 1e-4f);
}

}  // namespace
}  // namespace qm
