/*
 * Tests a hero who calls a shark to fight beside her, with Kris as the ally who receives her
 * effects. Slot 0 is her song, slot 1 calls the shark and slot 2 heals the team. CallShark casts
 * slot 1 and waits until the shark can be targeted, so the tests that use it start from a shark
 * that is really on the field. The shark object outlives its own death: later calls bring back the
 * same one, which is why tests keep a reference to it.
 */
#include "heroes/human_nature/HeroVanni.h"
#include "heroes/human_nature/HeroVanniShark.h"

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroVanniTest : public BattleTest {
 protected:
  HeroVanni& AddVanni() { return AddHero<HeroVanni>(HeroID::Vanni, {.level = 240, .at = Vec2(-2, 0), .isIdle = true}); }

  // Starting at an hp of 0.1 leaves room for heals to count in full.
  BaseHero& AddKris(Vec2 at) { return AddHero(HeroID::Kris, {.level = 240, .at = at, .isIdle = true, .hp = 0.1f}); }

  // Uses EXPECT where the tests use ASSERT, since ASSERT returns from the function without a value
  // and this one must return a reference.
  HeroVanniShark& CallShark(HeroVanni& vanni) {
    EXPECT_TRUE(CastByDrag(vanni, 1, {0.5f, 0}));
    EXPECT_TRUE(RunUntil([&] { return vanni.isServitorActive() && vanni.shark->isTargetable(); }, 3));
    return *vanni.shark;
  }
};

TEST_F(HeroVanniTest, ATapWithAimingOffBringsTheSharkBackWhereItCameTheLastTime) {
  HeroVanni& vanni = AddVanni();
  AddDummy({3, 0});
  HeroVanniShark& shark = CallShark(vanni);
  const Vec2 firstPlace = shark.Position();
  shark.Die();
  // Both conditions matter: the shark must be gone, and she must have left her own skill state
  // before she can cast again.
  ASSERT_TRUE(RunUntil([&] { return !vanni.isServitorActive() && vanni.state != BattleState::Skill; }, 5));
  ASSERT_TRUE(CastByClick(vanni, 1));
  ASSERT_TRUE(RunUntil([&] { return vanni.isServitorActive() && shark.isTargetable(); }, 3));
  EXPECT_NEAR(Distance(shark.Position(), firstPlace), 0, 0.05f);
}

TEST_F(HeroVanniTest, OnlyAnEncoreSharpensMeleeAllies) {
  HeroVanni& vanni = AddVanni();
  BaseHero& kris = AddKris({0, 0});
  AddDummy({3, 0});
  // A copy, not a reference, because the song changes kris.stats in place.
  const Stats before = kris.stats;
  const float ownCritRate = vanni.stats.critRate;
  ASSERT_TRUE(CastByTap(vanni, 0));
  RunFor(1.5f);
  EXPECT_GT(kris.stats.attackPerSecond, before.attackPerSecond);
  EXPECT_EQ(kris.stats.critRate, before.critRate);
  // The second tap is the encore. The first one raised attack speed and left the crit rate alone;
  // this one adds 0.3 crit rate to Kris and nothing to Vanni herself.
  ASSERT_TRUE(CastByTap(vanni, 0));
  RunFor(1.5f);
  EXPECT_FLOAT_EQ(kris.stats.critRate, before.critRate + 0.3f);
  EXPECT_EQ(vanni.stats.critRate, ownCritRate);
}

// The share falls by 0.15 with each ally reached, and she comes last. With an attack of 1000 the
// heals are 1900, 1615 and 1330.
TEST_F(HeroVanniTest, TheGiftReachesEachAllyOnceAndHealsLessEachTime) {
  HeroVanni& vanni = AddVanni();
  BaseHero& first = AddKris({0, 0});
  BaseHero& second = AddKris({1, 0});
  AddDummy({3, 2});
  const float heal = 1.9f * vanni.stats.attack;
  ASSERT_TRUE(CastAuto(vanni, 2));
  RunFor(4);
  EXPECT_FLOAT_EQ(first.totalHeal, heal);
  EXPECT_FLOAT_EQ(second.totalHeal, 0.85f * heal);
  EXPECT_FLOAT_EQ(vanni.totalHeal, 0.7f * heal);
}

TEST_F(HeroVanniTest, AnAllySurvivesOneFatalBlow) {
  AddVanni();
  BaseHero& kris = AddKris({0, 0});
  BaseEnemy& dummy = AddDummy({3, 0});
  Begin();
  const AttackData fatal = dummy.SkillHit(1).WithExtraDamage(1e9f);
  kris.TakeAttack(fatal);
  // No battle time passes between the two blows, so the second falls within the protection that
  // the first one set off. Three seconds later the same blow kills.
  kris.TakeAttack(fatal);
  EXPECT_EQ(kris.hp, 1);
  RunFor(3);
  kris.TakeAttack(fatal);
  EXPECT_TRUE(kris.isDead());
}

TEST_F(HeroVanniTest, ACallThatIsCutShortLeavesNoImmunity) {
  HeroVanni& vanni = AddVanni();
  AddDummy({3, 0});
  ASSERT_TRUE(CastByDrag(vanni, 1, {1, 0}));
  EXPECT_TRUE(vanni.isImmuneCC());
  // Ends the cast before it is finished, so the immunity has to be removed by the reset and not by
  // the normal end of the skill.
  vanni.ResetAction(true);
  EXPECT_FALSE(vanni.isImmuneCC());
}

TEST_F(HeroVanniTest, TheSongGuardsHerAndTheSharkOnlyWhileItIsOut) {
  HeroVanni& vanni = AddVanni();
  BaseHero& kris = AddKris({0, 0});
  AddDummy({1, 0});
  ASSERT_TRUE(CastByTap(vanni, 0));
  RunFor(1.5f);
  EXPECT_EQ(vanni.stats.damageTakenReduction, 0);
  EXPECT_EQ(kris.stats.damageTakenReduction, 0);

  HeroVanniShark& shark = CallShark(vanni);
  // A cooldown of zero makes the song ready again at once, so the same test can compare it without
  // and with the shark.
  vanni.skillControllers[0]->BeginCooldown(0);
  ASSERT_TRUE(CastByTap(vanni, 0));
  RunFor(1.5f);
  EXPECT_FLOAT_EQ(vanni.stats.damageTakenReduction, 0.4f);
  EXPECT_FLOAT_EQ(shark.stats.damageTakenReduction, 0.4f);
  EXPECT_EQ(kris.stats.damageTakenReduction, 0);
  EXPECT_GT(shark.stats.attackPerSecond, vanni.sharkAttackSpeed);
}

TEST_F(HeroVanniTest, ACallWithNobodyToAimAtBringsNoSharkButSpendsTheCooldown) {
  HeroVanni& vanni = AddVanni();
  AddDummy({7, 0});
  Begin();
  // She has no target and the cast is automatic, so there is neither a drag nor an enemy to take a
  // place from. UseSkill is called directly to keep that state as it is set here.
  vanni.SetTarget(nullptr);
  vanni.useSkillActionType = SkillActionType::Auto;
  vanni.UseSkill(1);
  RunFor(2);
  EXPECT_EQ(vanni.shark, nullptr);
  EXPECT_FALSE(vanni.skillControllers[1]->IsCooldownDone());
  EXPECT_NE(vanni.state, BattleState::Skill);
}

TEST_F(HeroVanniTest, TheOneSharkFightsForHerDivesBetweenRoundsAndDiesWithHer) {
  HeroVanni& vanni = AddVanni();
  AddKris({-3, 2});
  AddDummy({1, 0});
  HeroVanniShark& shark = CallShark(vanni);
  EXPECT_FLOAT_EQ(shark.stats.maxHp, 0.7f * vanni.stats.maxHp);
  EXPECT_FALSE(vanni.CanUseSkill(1));
  // She is idle, so damage on her total shows that the shark's hits are credited to her.
  EXPECT_TRUE(RunUntil([&] { return vanni.totalDamageDealt > 0; }));

  shark.Disappear(0.5f);
  // Much longer than the 0.5 passed to Disappear: the shark stays out of reach until Appear is
  // called.
  RunFor(3);
  EXPECT_FALSE(shark.isTargetable());
  shark.Appear(At({0, 0}));
  RunFor(1);
  EXPECT_TRUE(shark.isTargetable());
  vanni.Die();
  EXPECT_TRUE(shark.isDead());
}

TEST_F(HeroVanniTest, TheSharksSmashSlowsAttacksAndItsChargeSlowsSteps) {
  HeroVanni& vanni = AddVanni();
  BaseEnemy& dummy = AddDummy({1, 0});
  CallShark(vanni);
  const Stats calm = dummy.stats;
  bool isAttackSlowed = false;
  bool isStepSlowed = false;
  EXPECT_TRUE(RunUntil([&] {
    // Each flag stays set once it has been true, so the two slows may come at different moments of
    // the fight.
    isAttackSlowed |= dummy.stats.attackPerSecond < calm.attackPerSecond;
    isStepSlowed |= dummy.stats.moveSpeed < calm.moveSpeed;
    return isAttackSlowed && isStepSlowed;
  }));
}

TEST_F(HeroVanniTest, ASharkThatDiedChargingComesBackCalm) {
  HeroVanni& vanni = AddVanni();
  BaseEnemy& dummy = AddDummy({1, 0});
  HeroVanniShark& shark = CallShark(vanni);
  // Kills the shark in the middle of its charge, when leftovers such as immunity or charge damage
  // could carry over to its next life.
  ASSERT_TRUE(RunUntil([&] { return shark.animationController->currentAnim == "chargeLoop"; }));
  shark.Die();
  ASSERT_TRUE(RunUntil([&] { return !vanni.isServitorActive(); }));

  dummy.SetPosition(At({-0.75f, 0.5f}));
  // Taken after the dummy has been moved beside the place of the next call, so any damage from a
  // charge still going on would show as a difference.
  const float damage = dummy.totalDamageTaken;
  EXPECT_EQ(&CallShark(vanni), &shark);
  EXPECT_FALSE(shark.isImmuneCC());
  EXPECT_EQ(dummy.totalDamageTaken, damage);
}

}  // namespace
}  // namespace qm
