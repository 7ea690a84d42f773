#include "battle/core/SkillKit.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroNemesisTest : public BattleTest {
 protected:
  BaseHero& AddNemesis(int level) {
    return AddHero(HeroID::Nemesis, {.level = level, .at = Vec2(-2, 0), .isIdle = true});
  }
};

TEST_F(HeroNemesisTest, TheFieldTicksSixTimesAndLowersResistanceWhileItLasts) {
  BaseHero& nemesis = AddNemesis(1);
  BaseEnemy& victim = AddDummy({3, 0});
  const float resistance = victim.stats.magicalResistance;
  const int& hits = CountHits(victim);
  ASSERT_TRUE(CastByDrag(nemesis, 0, {1, 0}));
  RunFor(2);
  EXPECT_LT(victim.stats.magicalResistance, resistance);
  RunFor(3);
  EXPECT_EQ(hits, 6);
  EXPECT_EQ(victim.stats.magicalResistance, resistance);
}

TEST_F(HeroNemesisTest, TheBallDragsItsVictimIntoTheBurstAndFourTicks) {
  BaseHero& nemesis = AddNemesis(100);
  const int& hits = CountHits(AddDummy({-0.5f, 0}));
  ASSERT_TRUE(CastByDrag(nemesis, 2, {1, 0}));
  RunFor(8);
  EXPECT_EQ(hits, 5);
}

TEST_F(HeroNemesisTest, HisDeathClosesTheFieldAndTheBlackHole) {
  BaseHero& nemesis = AddNemesis(100);
  AddHero(HeroID::Bog, {.isIdle = true});
  BaseEnemy& victim = AddDummy({3, 0});
  const float resistance = victim.stats.magicalResistance;
  const auto* hole = nemesis.GetNode().Parent()->Find("fxBlackHoleLoop")->Get<ParticleEffect>();
  ASSERT_TRUE(CastByDrag(nemesis, 2, {1, 0}));
  RunFor(1.5f);
  ASSERT_TRUE(CastByDrag(nemesis, 0, {1, 0}));
  RunFor(1);
  ASSERT_TRUE(hole->IsPlaying());
  nemesis.Die();
  RunFor(3);
  EXPECT_EQ(victim.stats.magicalResistance, resistance);
  EXPECT_FALSE(hole->IsPlaying());
}

}  // namespace
}  // namespace qm
