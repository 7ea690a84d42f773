/*
 * Tests a drink that leads to drunkenness, a breath that changes with it and a thrown barrel.
 * Drunkenness is recognised by its effects: missed basic attacks, a refused second drink and
 * burning breath. The hero usually starts at half hp, which leaves room for heals to show.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroShaohaoTest : public BattleTest {
 protected:
  BaseHero& AddShaohao(int level) {
    return AddHero(HeroID::Shaohao, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .hp = 0.5f});
  }
};

TEST_F(HeroShaohaoTest, HeDrinksBeforeAnythingElseAndOnlyWhenSober) {
  BaseHero& shaohao =
      AddHero(HeroID::Shaohao, {.level = 240, .at = Vec2(-1, 0), .autoCasts = true, .rarity = Rarity::Legendary});
  AddDummy({0, 0});
  // He casts on his own here, so his first skill use reveals which one he prefers.
  ASSERT_TRUE(RunUntil([&] { return shaohao.skillUses > 0; }, 3));
  RunFor(1);
  EXPECT_GT(shaohao.stats.basicAttackMissRate, 0);
  // With the cooldown cleared, being drunk is what is left to refuse the cast.
  shaohao.skillControllers[1]->ResetCooldown();
  EXPECT_FALSE(CastAuto(shaohao, 1));
}

TEST_F(HeroShaohaoTest, TheBreathBurnsOnlyWhileHeIsDrunkAndEveryCastEasesHim) {
  for (const bool isDrunk : {false, true}) {
    OpenField();
    BaseHero& shaohao = AddShaohao(61);
    BaseEnemy& dummy = AddDummy({-1, 0});
    shaohao.SetTarget(&dummy);
    if (isDrunk) {
      ASSERT_TRUE(CastAuto(shaohao, 1));
      RunFor(1.2f);
    }
    // These values are read after the drink, so its own effects are not credited to the breath.
    const float healed = shaohao.totalHeal;
    const float attackSpeed = shaohao.stats.attackPerSecond;
    shaohao.SetTarget(&dummy);
    ASSERT_TRUE(CastAuto(shaohao, 0));
    RunFor(1.2f);
    EXPECT_GT(dummy.totalDamageTaken, 0);
    EXPECT_EQ(dummy.dotController->Has(DamageOverTimeType::Burn), isDrunk);
    EXPECT_GT(shaohao.totalHeal, healed);
    EXPECT_GT(shaohao.stats.attackPerSecond, attackSpeed);
  }
}

TEST_F(HeroShaohaoTest, TheBarrelBurstsWhereItWasDragged) {
  BaseHero& shaohao = AddShaohao(21);
  // Subtracting At({0, 0}) turns a point on the field into the coordinates that AddDummy takes.
  BaseEnemy& struck = AddDummy(shaohao.BodyCenter() + Vec2(shaohao.skRange_2, 0) - At({0, 0}));
  const int& hits = CountHits(struck);
  const int& hitsAside = CountHits(AddDummy({-2, 2.5f}));
  const Node& barrel = *shaohao.GetNode().Find("objBarrel");
  ASSERT_TRUE(CastByDrag(shaohao, 2, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return barrel.IsActive(); }, 2));
  // The barrel flies 0.3 s for each unit of the way.
  const float flight = 0.3f * shaohao.skRange_2;
  // For a range of 4 the flight takes 1.2 s, and the checks fall at 1.05 s and 1.35 s.
  RunFor(flight - 0.15f);
  EXPECT_EQ(hits, 0);
  RunFor(0.3f);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(hitsAside, 0);
}

}  // namespace
}  // namespace qm
