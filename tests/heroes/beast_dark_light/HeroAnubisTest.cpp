/*
 * Checks a hero whose slot 0 cast either heals his side or damages enemies, and whose staff can go
 * on healing allies after his death. The tests place him idle, choose the distance and hp of those
 * around him, and read the damage and healing totals once the cast is over.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroAnubisTest : public BattleTest {
 protected:
  BaseHero& AddAnubis(int level, float hp = 1) {
    return AddHero(HeroID::Anubis, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .hp = hp});
  }
};

TEST_F(HeroAnubisTest, AnUltimateCutShortBeforeItsReleaseLeavesHimOpenToControl) {
  BaseHero& anubis = AddAnubis(1);
  AddDummy({-1, 0});
  ASSERT_TRUE(CastByTap(anubis, 0));
  EXPECT_TRUE(anubis.isImmuneCC());
  // No time runs between the reset and the check, so the immunity has to be dropped by the reset
  // itself.
  anubis.ResetAction(true);  // As when an enemy slips behind him and breaks his cast.
  EXPECT_FALSE(anubis.isImmuneCC());
}

TEST_F(HeroAnubisTest, WithNobodyNearTheScalesAlwaysHeal) {
  BaseHero& anubis = AddAnubis(1, 0.5f);
  BaseHero& ally = AddHero(HeroID::Guardman, {.at = Vec2(-1, 0), .isIdle = true, .hp = 0.99f});
  // Six units from Anubis: the field has an enemy, but not a near one.
  BaseEnemy& far = AddDummy({4, 0});
  ASSERT_TRUE(CastByTap(anubis, 0));
  ASSERT_TRUE(RunUntil([&] { return anubis.state != BattleState::Skill; }, 3));
  EXPECT_GT(anubis.totalHeal, 0);
  EXPECT_GT(ally.totalHeal, 0);
  EXPECT_EQ(far.totalDamageTaken, 0);
}

TEST_F(HeroAnubisTest, WithEveryAllyWholeAndAnEnemyNearTheMoonStrikes) {
  BaseHero& anubis = AddAnubis(1);
  BaseEnemy& near = AddDummy({-1, 0});
  ASSERT_TRUE(CastByTap(anubis, 0));
  ASSERT_TRUE(RunUntil([&] { return anubis.state != BattleState::Skill; }, 3));
  EXPECT_GT(near.totalDamageTaken, 0);
  EXPECT_EQ(anubis.totalHeal, 0);
}

TEST_F(HeroAnubisTest, HisStaffHealsHisSideEachSecondAfterHeFallsOnlyOnceLearnt) {
  // Level 60 is the last without the staff and 61 the first with it.
  for (const int level : {60, 61}) {
    SCOPED_TRACE(level);
    OpenField();
    BaseHero& anubis = AddAnubis(level);
    BaseHero& ally = AddHero(HeroID::Guardman, {.at = Vec2(-1, 0), .isIdle = true, .hp = 0.3f});
    AddDummy({3, 0});
    Begin();
    anubis.Die();
    RunFor(5.5f);
    EXPECT_EQ(ally.totalHeal > 0, level == 61);
  }
}

}  // namespace
}  // namespace qm
