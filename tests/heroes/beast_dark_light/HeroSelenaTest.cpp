#include "battle/core/SkillKit.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroSelenaTest : public BattleTest {
 protected:
  BaseHero& AddSelena(int level) {
    return AddHero(HeroID::Selena, {.level = level, .at = Vec2(-2, 0), .isIdle = true});
  }
};

TEST_F(HeroSelenaTest, TheMoonSheltersOnlyThoseInItAndOnlyWhileItShines) {
  BaseHero& selena = AddSelena(240);
  BaseHero& near = AddHero(HeroID::Bog, {.at = Vec2(0, 0), .isIdle = true});
  BaseHero& far = AddHero(HeroID::Bull, {.at = Vec2(4, 0), .isIdle = true});
  AddDummy({6, 0});
  ASSERT_TRUE(CastByTap(selena, 0));
  RunFor(1);
  EXPECT_TRUE(selena.isImmuneCC());
  EXPECT_TRUE(near.isImmuneCC());
  EXPECT_FALSE(far.isImmuneCC());
  RunFor(4.5f);
  EXPECT_FALSE(near.isImmuneCC());
  EXPECT_NE(selena.state, BattleState::Skill);
}

TEST_F(HeroSelenaTest, TheHealGoesToTheWeakestAndOutlivesHer) {
  BaseHero& selena = AddSelena(21);
  BaseHero& weakest = AddHero(HeroID::Bog, {.level = 100, .isIdle = true, .hp = 0.1f});
  AddDummy({2, 0});
  ASSERT_TRUE(CastByTap(selena, 1));
  int pulses = 0;
  weakest.onGetHeal.Connect(&weakest, [&](BaseUnit* healer, float, bool) { pulses += healer == &selena; });
  RunFor(1);
  selena.Die();
  RunFor(6);
  EXPECT_EQ(pulses, 4);
}

TEST_F(HeroSelenaTest, AgainstMonstersTheWardHasTwiceItsCharges) {
  BaseHero& selena = AddSelena(240);
  AddDummy({2, 0});
  const float attack = selena.stats.attack;
  ASSERT_TRUE(CastByTap(selena, 2));
  RunFor(1);
  EXPECT_EQ(selena.shieldController->GetRemainingValue(ShieldType::Block), 6);
  EXPECT_GT(selena.stats.attack, attack);
}

}  // namespace
}  // namespace qm
