#include "heroes/beast_dark_light/HeroAhamkara.h"

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroAhamkaraTest : public BattleTest {
 protected:
  HeroAhamkara& AddAhamkara(int level, Vec2 at = {-3, 0}) {
    return AddHero<HeroAhamkara>(HeroID::Ahamkara, {.level = level, .at = at, .isIdle = true});
  }
};

TEST_F(HeroAhamkaraTest, TheChainDragsAnEnemyThatStoodInItsWayAllAlongAndIsThenPutAway) {
  HeroAhamkara& ahamkara = AddAhamkara(240);
  BaseEnemy& dummy = AddDummy({0, 0});  // In the chain's path from the cast on.
  const int& hits = CountHits(dummy);
  Begin();
  ASSERT_TRUE(CastByDrag(ahamkara, 0, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return dummy.totalDamageTaken > 0; }, 2)) << "It is caught where it stands.";
  EXPECT_TRUE(RunUntil([&] { return Distance(dummy.Position(), ahamkara.Position()) < 1.2f; }, 1)) << "And dragged.";
  EXPECT_TRUE(RunUntil([&] { return dummy.crowdController->isTaunted(); }, 1))
      << "From the second level it is taunted.";
  RunFor(0.5f);  // Before his globe first bites, 2 s into the battle.
  EXPECT_EQ(hits, 1) << "One cast pulls once: the chain and its area are gone.";
}

TEST_F(HeroAhamkaraTest, AChainThatCatchesAnEnemyWithNobodyNearEnoughToDragIsPutAwayAtOnce) {
  HeroAhamkara& ahamkara = AddAhamkara(240);
  BaseEnemy& dummy = AddDummy({0, 0});
  Begin();
  // Measured to the feet, even the caught enemy stands too far from the middle of its own body.
  ahamkara.skRadius_0 = 0.1f;
  ASSERT_TRUE(CastByDrag(ahamkara, 0, {1, 0}));
  const Node& chain = *ahamkara.GetNode().Parent()->Find("chain");
  ASSERT_TRUE(RunUntil([&] { return chain.IsActiveSelf(); }, 2));
  // The hook reaches the dummy in a quarter of a second, and a chain stopped there is never drawn back.
  EXPECT_TRUE(RunUntil([&] { return !chain.IsActiveSelf(); }, 0.4f)) << "The stopped chain does not stay out.";
  EXPECT_EQ(dummy.totalDamageTaken, 0) << "Nobody is dragged or hit.";
}

TEST_F(HeroAhamkaraTest, TheGlobeBitesEachEnemyWithOneMoreStackUpToThreeAndBluntsItsBlows) {
  HeroAhamkara& ahamkara = AddAhamkara(240);  // A pulse every 2 s; bitten enemies deal 25% less for 3 s.
  std::vector<BaseEnemy*> foes;
  for (const float y : {-0.3f, 0.f, 0.3f, 0.45f}) foes.push_back(&AddDummy({-2.2f, y}));
  std::vector<float> taken;
  Begin();
  ASSERT_TRUE(RunUntil([&] { return foes[0]->totalDamageTaken > 0; }, 3));
  EXPECT_EQ(ahamkara.numberStack, 3);
  for (BaseEnemy* foe : foes) taken.push_back(foe->totalDamageTaken);
  std::ranges::sort(taken);
  EXPECT_GT(taken[1], taken[0]);
  EXPECT_GT(taken[2], taken[1]);
  EXPECT_NEAR(taken[3], taken[2], 0.05f * taken[2]) << "A fourth takes three stacks too.";

  const float blunted =
      ahamkara.TakeDamage({.attacker = foes[0], .attackType = AttackType::BasicAttack, .damage = 100});
  EXPECT_FLOAT_EQ(blunted, 75);
}

TEST_F(HeroAhamkaraTest, HisSecondWindHealsAShareOfTheDamageOfTheLastSecondsCountedInFull) {
  HeroAhamkara& ahamkara = AddAhamkara(240);  // Heals 50% of what the last 5 s brought.
  BaseEnemy& dummy = AddDummy({3, 0});
  Begin();
  ahamkara.hp = ahamkara.stats.maxHp / 2;
  ahamkara.TakeDamage({.attacker = &dummy, .attackType = AttackType::BasicAttack, .damage = 1000});
  ahamkara.TakeDamage({.attacker = &dummy, .attackType = AttackType::BasicAttack, .damage = 1000});
  EXPECT_EQ(ahamkara.listDamageTaken.size(), 2u) << "Equal amounts are two entries.";
  const float heal = ahamkara.totalHeal;
  ASSERT_TRUE(CastByTap(ahamkara, 3));
  ASSERT_TRUE(RunUntil([&] { return ahamkara.totalHeal > heal; }, 2));
  EXPECT_NEAR(ahamkara.totalHeal - heal, 0.5f * 2000, 50);
  RunFor(5);
  EXPECT_TRUE(ahamkara.listDamageTaken.empty()) << "Each record lapses on its own.";
}

TEST_F(HeroAhamkaraTest, WhileTheChainIsReadyHisSwipesFallOnHisTargetAlone) {
  HeroAhamkara& ahamkara = AddAhamkara(240, {-1, 0});
  BaseEnemy& target = AddDummy({0, 0});
  BaseEnemy& beside = AddDummy({-1, 0.5f});
  Begin();
  ahamkara.SetTarget(&target);
  ASSERT_TRUE(CastByTap(ahamkara, 1));
  RunFor(1.2f);
  EXPECT_GT(target.totalDamageTaken, 0);
  EXPECT_EQ(beside.totalDamageTaken, 0);
}

}  // namespace
}  // namespace qm
