/*
 * Covers Inarius's fury, aura, shield and stacking guard, chiefly the moments when a protection
 * begins and ends. The tests cast a skill, step to a point inside its effect, and then offer a
 * stun, a buff or a blow to see whether it gets through. The hero's level picks the skill levels,
 * so 240 stands for fully learnt skills and lower levels for the weaker or locked forms. Long
 * waits are counted from Begin() and fall just past the interval they test.
 */
#include "heroes/beast_dark_light/HeroInarius.h"

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroInariusTest : public BattleTest {
 protected:
  HeroInarius& AddInarius(int level) {
    return AddHero<HeroInarius>(HeroID::Inarius, {.level = level, .at = Vec2(-1, 0), .isIdle = true});
  }

  // Cannot be resisted, so when it fails to land the reason is his immunity and not a lucky
  // resistance roll. No type is named; the default one is what isStunned() reports.
  static CrowdControlData Stun(BaseUnit& from) { return {.attacker = &from, .duration = 1, .isUnableToResist = true}; }
};

TEST_F(HeroInariusTest, NothingControlsHimDuringTheFuryUntilItsLastHit) {
  HeroInarius& inarius = AddInarius(240);
  BaseEnemy& dummy = AddDummy({0, 0});
  ASSERT_TRUE(CastByTap(inarius, 0));
  RunFor(0.2f);
  inarius.crowdController->TakeCC(Stun(dummy));
  EXPECT_FALSE(inarius.crowdController->isStunned());
  // The flag drops with the last hit, so the loop stops right there, while the dummy's stun from
  // that hit is still fresh.
  EXPECT_TRUE(RunUntil([&] { return !inarius.isUnstoppable; }, 3));
  EXPECT_TRUE(dummy.crowdController->isStunned()) << "The last hit stuns.";
  // The same stun that failed before must now land, which shows that the immunity ended and that
  // the earlier refusal was no accident.
  inarius.crowdController->TakeCC(Stun(dummy));
  EXPECT_TRUE(inarius.crowdController->isStunned());
}

TEST_F(HeroInariusTest, AFuryCutShortBeforeItsLastHitLeavesHimOpenToControl) {
  HeroInarius& inarius = AddInarius(240);
  AddDummy({0, 0});
  ASSERT_TRUE(CastByTap(inarius, 0));
  RunFor(0.2f);
  // Without this check the one after the reset would also pass for a fury that never gave
  // immunity.
  ASSERT_TRUE(inarius.isImmuneCC());
  inarius.ResetAction(true);  // As a blink or the end of a round does.
  EXPECT_FALSE(inarius.isImmuneCC());
}

TEST_F(HeroInariusTest, HisAuraLowersHisDamageTakenByWhatItsTextSaysAndKeepsBuffsFromItsEnemies) {
  HeroInarius& inarius = AddInarius(240);  // The aura's top level: 25% less damage, at a multiplier of 0.5.
  BaseEnemy& dummy = AddDummy({0, 0});
  Begin();
  const float before = inarius.stats.damageTakenReduction;
  ASSERT_TRUE(CastByTap(inarius, 1));
  ASSERT_TRUE(RunUntil([&] { return inarius.stats.damageTakenReduction > before; }, 2));
  EXPECT_FLOAT_EQ(inarius.stats.damageTakenReduction - before, 0.25f);

  RunFor(0.2f);
  // Compared as a number, not a flag: above zero buffs are refused, and it must be back at exactly
  // zero once the aura has ended.
  EXPECT_GT(dummy.stats.isUnableTakeBuff, 0);
  const float attack = dummy.stats.attack;
  // Offered by the dummy to itself, so the refusal does not depend on who gives the buff.
  dummy.buffController->TakeBuffs({{&dummy, {StatModifierType::AttackPercent, 1}, 5}});
  RunFor(0.1f);
  EXPECT_EQ(dummy.stats.attack, attack) << "A buff offered inside is refused.";
  EXPECT_TRUE(RunUntil([&] { return dummy.stats.isUnableTakeBuff == 0; }, 6)) << "The aura lasts five seconds.";
}

TEST_F(HeroInariusTest, FromItsSecondLevelHisShieldBurstsWhenItIsUsedUp) {
  // The two levels differ in the burst alone: both clap once on the cast, and at 240 the breaking
  // shield adds a second hit.
  for (const auto& [level, isBursting] : {std::pair{21, false}, std::pair{240, true}}) {
    SCOPED_TRACE(level);
    OpenField();
    HeroInarius& inarius = AddInarius(level);
    BaseEnemy& dummy = AddDummy({0, 0});
    const int& hits = CountHits(dummy);
    ASSERT_TRUE(CastByTap(inarius, 2));
    ASSERT_TRUE(RunUntil([&] { return inarius.shieldController->GetRemainingValue(ShieldType::Absorb) > 0; }, 2));
    EXPECT_EQ(hits, 1) << "The clap.";
    const float shield = inarius.shieldController->GetRemainingValue(ShieldType::Absorb);
    // One point more than the shield holds, so it is used up for certain while he loses next to
    // nothing.
    inarius.TakeDamage({.attacker = &dummy, .damage = shield + 1});
    EXPECT_EQ(hits, isBursting ? 2 : 1);
  }
}

TEST_F(HeroInariusTest, AShieldThatHoldsWhenTheFieldIsClearedStillBurstsWhenItIsUsedUp) {
  HeroInarius& inarius = AddInarius(240);
  BaseEnemy& dummy = AddDummy({0, 0});
  const int& hits = CountHits(dummy);
  ASSERT_TRUE(CastByTap(inarius, 2));
  ASSERT_TRUE(RunUntil([&] { return inarius.shieldController->GetRemainingValue(ShieldType::Absorb) > 0; }, 2));
  // Clearing the field must take away neither the shield nor its burst. The value is read again
  // afterwards, because the blow has to match what is left.
  inarius.HideAllFxAndItems();  // As when the campaign moves on to its boss.
  const float shield = inarius.shieldController->GetRemainingValue(ShieldType::Absorb);
  ASSERT_GT(shield, 0);
  inarius.TakeDamage({.attacker = &dummy, .damage = shield + 1});
  EXPECT_EQ(hits, 2) << "The clap, then the burst.";
}

TEST_F(HeroInariusTest, HeGainsAStackEachIntervalUpToFiveAndThenCannotBeKnockedAbout) {
  HeroInarius& inarius = AddInarius(240);  // A stack each 8 s, of 5% each.
  AddDummy({3, 0});
  Begin();
  const float base = inarius.stats.damageTakenReduction;
  // Just past the first interval of 8 s. Another 32 s are four more intervals, so at 40.05 s he
  // has five stacks, worth 5 x 0.05 = 0.25.
  RunFor(8.05f);
  EXPECT_EQ(inarius.countStack, 1);
  RunFor(32);
  EXPECT_EQ(inarius.countStack, 5);
  EXPECT_NEAR(inarius.stats.damageTakenReduction - base, 5 * 0.05f, 1e-5f);
  EXPECT_FALSE(inarius.IsImmuneKnock());
  // The sixth interval adds no stack. It brings the knock immunity instead, which is why he still
  // lacked it on reaching five.
  RunFor(8);
  EXPECT_TRUE(inarius.IsImmuneKnock());
  EXPECT_EQ(inarius.countStack, 5);
}

TEST_F(HeroInariusTest, WithHisGuardLockedHeGainsNoStack) {
  HeroInarius& inarius = AddInarius(60);
  ASSERT_EQ(inarius.SkillLevel(3), 0);
  AddDummy({3, 0});
  Begin();
  // Long enough for two stacks at the 8 s interval of the test above, so a zero here comes from
  // the locked skill.
  RunFor(20);
  EXPECT_EQ(inarius.countStack, 0);
}

}  // namespace
}  // namespace qm
