/*
 * Covers Bog's slot 1 stance, which stores the damage that attackers deal to him and returns it
 * when the stance ends. The tests cast it, feed hits through TakeDamage and compare each
 * attacker's total with what it dealt. The stance can end by running out, by reaching its cap or
 * by crowd control, and the last of these pays nothing back.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroBogTest : public BattleTest {
 protected:
  BaseHero& AddBog(int level) { return AddHero(HeroID::Bog, {.level = level, .at = Vec2(-2, 0), .isIdle = true}); }
};

TEST_F(HeroBogTest, TheStancePaysEachAttackerBackWhatItDealt) {
  BaseHero& bog = AddBog(100);
  BaseEnemy& first = AddDummy({1, 0});
  BaseEnemy& second = AddDummy({2, 1});
  ASSERT_TRUE(CastByTap(bog, 1));
  bog.TakeDamage({.attacker = &first, .damage = 3});
  bog.TakeDamage({.attacker = &second, .damage = 5});
  bog.TakeDamage({.attacker = &first, .damage = 4});
  // Nothing is returned while the stance holds. At its end the first attacker gets 3 + 4 = 7 and
  // the second 5, so the sums are kept per attacker.
  EXPECT_EQ(first.totalDamageTaken, 0);
  ASSERT_TRUE(RunUntil([&] { return bog.state != BattleState::Skill; }, 4));
  EXPECT_EQ(first.totalDamageTaken, 7);
  EXPECT_EQ(second.totalDamageTaken, 5);
}

TEST_F(HeroBogTest, CrowdControlEndsTheStanceWithoutPayback) {
  for (const CrowdControlType type : {CrowdControlType::Stun, CrowdControlType::Silent}) {
    OpenField();
    BaseHero& bog = AddBog(100);
    BaseEnemy& attacker = AddDummy({1, 0});
    ASSERT_TRUE(CastByTap(bog, 1));
    bog.TakeDamage({.attacker = &attacker, .damage = 3});
    bog.crowdController->TakeCC(CrowdControls{{&attacker, type, 1, 1, 0, true}});
    // As long as the first test allows an unbroken stance to end and pay, so a late payback would
    // show too.
    RunFor(4);
    EXPECT_NE(bog.state, BattleState::Skill);
    EXPECT_EQ(attacker.totalDamageTaken, 0);
  }
}

TEST_F(HeroBogTest, TwoStancesThatBreakEachOtherReflectOnceEach) {
  OpenField({.mode = GameMode::Conquest});
  BaseHero& bog = AddBog(100);
  BaseHero& rival = AddRival(HeroID::Bog, {.level = 100, .isIdle = true});
  Begin();
  bog.UseSkill(1);
  rival.UseSkill(1);
  // Above the cap of three times his attack, so one blow breaks a stance. Bog returns 3.5 attacks,
  // which breaks the rival's equal stance and sends 3.5 back. Bog has then taken 7 and the rival
  // 3.5; a stance that reflected again would raise both totals.
  const float blow = 3.5f * bog.stats.attack;
  bog.TakeDamage({.attacker = &rival, .damage = blow});
  EXPECT_NEAR(rival.totalDamageTaken, blow, 1);
  EXPECT_NEAR(bog.totalDamageTaken, 2 * blow, 2);
}

TEST_F(HeroBogTest, TheCapCountsOnlyAttackersAndItsBreakingHitIsPaidBackAtOnce) {
  BaseHero& bog = AddBog(100);
  BaseEnemy& attacker = AddDummy({1, 0});
  ASSERT_TRUE(CastByTap(bog, 1));
  const float cap = 3 * bog.stats.attack;
  // Twice the cap, yet the stance holds, because damage without an attacker is not counted.
  bog.TakeDamage({.damage = 2 * cap});
  bog.TakeDamage({.attacker = &attacker, .damage = 0.5f * cap});
  EXPECT_EQ(bog.state, BattleState::Skill);
  EXPECT_EQ(attacker.totalDamageTaken, 0);
  // 0.5 + 0.6 makes 1.1 caps, past the limit. The payback is the whole 1.1, not cut down to the
  // cap.
  bog.TakeDamage({.attacker = &attacker, .damage = 0.6f * cap});
  EXPECT_NE(bog.state, BattleState::Skill);
  EXPECT_NEAR(attacker.totalDamageTaken, 1.1f * cap, 1);
}

TEST_F(HeroBogTest, APausedStanceDoesNotRunDown) {
  BaseHero& bog = AddBog(100);
  AddDummy({1, 0});
  ASSERT_TRUE(CastByTap(bog, 1));
  bog.Pause();
  // Longer than the 4 s in which a running stance ends.
  RunFor(5);
  EXPECT_EQ(bog.state, BattleState::Skill);
  bog.Resume();
  EXPECT_TRUE(RunUntil([&] { return bog.state != BattleState::Skill; }, 4));
}

}  // namespace
}  // namespace qm
