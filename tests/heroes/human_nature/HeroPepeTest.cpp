/*
 * Measures a spin, a wave and a rescue that triggers at low hp, reading the hero's state, defence,
 * heals and shield at chosen moments. The starting share of hp is a parameter because two of these
 * effects depend on it.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroPepeTest : public BattleTest {
 protected:
  BaseHero& AddPepe(int level, float hp = 1) {
    return AddHero(HeroID::Pepe, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .hp = hp});
  }
};

TEST_F(HeroPepeTest, TheSpinTurnsEveryHalfSecondForThreeSecondsAndItsFirstTurnFindsNoOne) {
  BaseHero& pepe = AddPepe(1);
  BaseEnemy& near = AddDummy({-1, 0});
  const int& hits = CountHits(near);
  pepe.SetTarget(&near);
  ASSERT_TRUE(CastAuto(pepe, 1));
  // The two checks, at 3.3 s and 3.7 s, bracket the end of the cast.
  RunFor(3.3f);
  EXPECT_EQ(pepe.state, BattleState::Skill);
  RunFor(0.4f);
  EXPECT_NE(pepe.state, BattleState::Skill);
  EXPECT_EQ(hits, 6);
}

TEST_F(HeroPepeTest, TheWaveHitsHarderBelowHalfHpAndFromItsSecondLevelHardensHim) {
  std::vector<float> damages;
  // The first two entries differ only in hp and give the damages compared below. The third is
  // there for the defence check, where level 1 must gain nothing.
  for (const auto [level, hp] : {std::pair(61, 1.f), {61, 0.4f}, {1, 1.f}}) {
    OpenField();
    BaseHero& pepe = AddPepe(level, hp);
    BaseEnemy& dummy = AddDummy({-0.5f, 0});
    const float defence = pepe.stats.def;
    pepe.SetTarget(&dummy);
    ASSERT_TRUE(CastAuto(pepe, 0));
    RunFor(1.2f);
    damages.push_back(dummy.totalDamageTaken);
    EXPECT_EQ(pepe.stats.def > defence, level > 60);
  }
  EXPECT_GT(damages[0], 0);
  EXPECT_GT(damages[1], damages[0] * 1.2f);
}

TEST_F(HeroPepeTest, OnceABattleAHitBelowAThirdOfHisHpHealsAndShieldsHim) {
  BaseHero& pepe = AddPepe(81, 0.5f);
  BaseEnemy& dummy = AddDummy({2, 0});
  // A weak hit from half hp leaves him above a third, so nothing may trigger yet.
  pepe.TakeAttack(dummy.GetBasicAttackData(0.01f));
  RunFor(1.5f);
  EXPECT_EQ(pepe.totalHeal, 0);
  pepe.SetHp(0.2f * pepe.GetMaxHp());
  pepe.TakeAttack(dummy.GetBasicAttackData(0.01f));
  EXPECT_GT(pepe.shieldController->GetRemainingValue(ShieldType::Absorb), 0.1f * pepe.GetMaxHp());
  RunFor(5.5f);
  // Five heals of 4 % make 20 % of his maximum hp, for example 200 of 1000.
  EXPECT_NEAR(pepe.totalHeal, 5 * 0.04f * pepe.GetMaxHp(), 1);

  pepe.SetHp(0.2f * pepe.GetMaxHp());
  pepe.TakeAttack(dummy.GetBasicAttackData(0.01f));
  RunFor(3);
  // The same total after a second low hit shows that the rescue does not repeat.
  EXPECT_NEAR(pepe.totalHeal, 5 * 0.04f * pepe.GetMaxHp(), 1);
}

}  // namespace
}  // namespace qm
