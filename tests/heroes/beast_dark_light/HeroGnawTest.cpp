/*
 * Checks what Gnaw pays in hp for his skills and what he gets for it, and that his spear pierces a
 * line. The buff tests read a stat after Begin(), cast, and compare the stat during the buff and
 * after it. Hp is set by hand before or during a cast, because the price and the right to cast
 * depend on it.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroGnawTest : public BattleTest {
 protected:
  BaseHero& AddGnaw(int level, float hp = 1) {
    return AddHero(HeroID::Gnaw, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .hp = hp});
  }

  // False when the cast is refused or when he is still casting after 3 s. The buffs and prices are
  // read after this, once the skill has taken effect.
  bool CastAndFinish(BaseHero& gnaw, int skill) {
    return CastByTap(gnaw, skill) && RunUntil([&] { return gnaw.state != BattleState::Skill; }, 3);
  }
};

TEST_F(HeroGnawTest, TheSacrificeWantsMoreThanItsPriceAndLeavesAFifth) {
  BaseHero& gnaw = AddGnaw(1);
  AddDummy({1, 0});
  Begin();
  const float speed = gnaw.stats.attackPerSecond;
  // Exactly the price, 80% of max hp, is not enough: he must have more than he pays. From full hp
  // he is left with 1 - 0.8 = 0.2.
  gnaw.SetHp(0.8f * gnaw.stats.maxHp);
  EXPECT_FALSE(gnaw.CanUseSkill(0));
  gnaw.SetHp(gnaw.stats.maxHp);
  ASSERT_TRUE(gnaw.CanUseSkill(0));
  ASSERT_TRUE(CastAndFinish(gnaw, 0));
  EXPECT_NEAR(gnaw.hpPercent(), 0.2f, 0.001f);
  EXPECT_NEAR(gnaw.stats.attackPerSecond, speed * 1.6f, 0.01f);
  EXPECT_NEAR(gnaw.stats.leechAll, 0.15f, 0.001f);
  RunFor(6);
  // Exact equality on purpose: the buff must come off without leaving a rounding remainder on the
  // stat.
  EXPECT_EQ(gnaw.stats.attackPerSecond, speed);
}

TEST_F(HeroGnawTest, ASecondSacrificePaysAgainAndStartsTheTimeOver) {
  BaseHero& gnaw = AddGnaw(1);
  AddDummy({1, 0});
  Begin();
  const float speed = gnaw.stats.attackPerSecond;
  ASSERT_TRUE(CastAndFinish(gnaw, 0));
  // The first buff would be over within 6 s. Four seconds before the second cast and four after it
  // pass that point, yet the speed must still be raised; at 6.5 s after the second cast it must be
  // gone.
  RunFor(4);
  gnaw.SetHp(gnaw.stats.maxHp);
  ASSERT_TRUE(CastAndFinish(gnaw, 0));
  EXPECT_NEAR(gnaw.hpPercent(), 0.2f, 0.001f);
  RunFor(4);
  EXPECT_GT(gnaw.stats.attackPerSecond, speed) << "The first sacrifice's end must not cut the second short.";
  RunFor(2.5f);
  EXPECT_EQ(gnaw.stats.attackPerSecond, speed);
}

TEST_F(HeroGnawTest, APriceAboveWhatIsLeftLeavesOneHp) {
  BaseHero& gnaw = AddGnaw(1);
  AddDummy({1, 0});
  ASSERT_TRUE(CastByTap(gnaw, 0));
  // The cast was allowed at full hp, but the price is taken later. 0.5 - 0.8 would fall below
  // zero, so the payment stops at 1 hp instead of killing him.
  gnaw.SetHp(0.5f * gnaw.stats.maxHp);  // Hit while he winds up.
  ASSERT_TRUE(RunUntil([&] { return gnaw.state != BattleState::Skill; }, 3));
  EXPECT_EQ(gnaw.hp, 1);
}

TEST_F(HeroGnawTest, TheRageTradesAShareOfHpForCappedAttackOnce) {
  BaseHero& gnaw = AddGnaw(21);
  AddDummy({1, 0});
  Begin();
  gnaw.SetHp(1000);
  const float attack = gnaw.stats.attack;
  ASSERT_TRUE(CastAndFinish(gnaw, 2));
  EXPECT_NEAR(gnaw.hp, 920, 0.01f);
  // The 80 hp paid are worth 80 x 2.5 = 200 attack, but no more than the attack he had: with 150
  // he would go to 300, not 350.
  EXPECT_NEAR(gnaw.stats.attack, attack + std::min(80 * 2.5f, attack), 0.5f);
  // He cannot rage again while the rage lasts, so the gain never stacks on itself.
  EXPECT_FALSE(gnaw.CanUseSkill(2));
  RunFor(6.5f);
  EXPECT_TRUE(gnaw.CanUseSkill(2));
  EXPECT_EQ(gnaw.stats.attack, attack);
}

TEST_F(HeroGnawTest, TheSpearPiercesAndBleedsALine) {
  BaseHero& gnaw = AddGnaw(1);
  std::vector<BaseEnemy*> line;
  // Three dummies one behind another on the drag's line; a spear that stopped at the first would
  // leave the other two unhurt and without a bleed.
  for (const float x : {0.f, 1.f, 2.f}) line.push_back(&AddDummy({x, 0}));
  ASSERT_TRUE(CastByDrag(gnaw, 1, {1, 0}));
  RunFor(1.5f);
  for (BaseEnemy* enemy : line) {
    EXPECT_GT(enemy->totalDamageTaken, 0);
    EXPECT_TRUE(enemy->dotController->Has(DamageOverTimeType::Bleed));
  }
}

}  // namespace
}  // namespace qm
