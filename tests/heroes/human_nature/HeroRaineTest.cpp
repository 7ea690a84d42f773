/*
 * Exercises an ice hero's spike, chills, ally bonuses, breath and storm. Damage lists are filled
 * by handlers as hits land, whereas chills are fed straight into the hero's attack callback so
 * that their number is exact. Both time limits and stack counts are checked from each side: one
 * step short of the effect, then at it.
 */
#include <list>

#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroRaineTest : public BattleTest {
 protected:
  BaseHero& AddRaine(int level) {
    return AddHero(
        HeroID::Raine,
        {.level = level, .at = Vec2(-3, 0), .isIdle = true, .modifiers = {{StatModifierType::CritRate, -1}}});
  }

  const std::vector<float>& RecordHits(BaseUnit& unit) {
    std::vector<float>& hits = records.emplace_back();
    unit.onTakeDamage.Connect(&unit, [&hits](int, BaseUnit*, AttackType, float damage) { hits.push_back(damage); });
    return hits;
  }

  /// The first hit that a spike there deals to the first of those enemies.
  float SpikeOn(const std::vector<Vec2>& enemies) {
    // A new field for each call keeps the two arrangements of enemies independent.
    OpenField();
    BaseHero& raine = AddRaine(1);
    const std::vector<float>* hits = nullptr;
    for (const Vec2& at : enemies) {
      const std::vector<float>& recorded = RecordHits(AddDummy(at));
      // Only the first enemy's list is kept. The others are recorded too but not read.
      if (!hits) hits = &recorded;
    }
    // EXPECT is used because the fatal ASSERT macros cannot appear in a function that returns a
    // value. A missed hit then falls through to the 0 below, and front() is not called on an empty
    // list.
    EXPECT_TRUE(CastByDrag(raine, 1, {1, 0}));
    EXPECT_TRUE(RunUntil([&] { return !hits->empty(); }, 2));
    return hits->empty() ? 0 : hits->front();
  }

  static void Chill(BaseHero& raine, BaseUnit& victim) {
    // Reports a finished basic attack without making one, so no travel time or extra hit blurs the
    // count.
    raine.OnAttackDone({.attacker = &raine, .victim = &victim, .attackType = AttackType::BasicAttack}, 1);
  }

 private:
  std::list<std::vector<float>> records;
};

TEST_F(HeroRaineTest, ASpikeHitsALoneEnemyHarderThanEachOfTwo) {
  const float lone = SpikeOn({{1.5f, 0}});
  const float shared = SpikeOn({{1.5f, 0}, {1.7f, 0.2f}});
  EXPECT_GT(lone, shared * 1.3f);
}

TEST_F(HeroRaineTest, TheFourthChillFreezesAndNobodyIsChilledWhileTheFreezeLasts) {
  BaseHero& raine = AddRaine(21);
  BaseEnemy& first = AddDummy({0, 0});
  BaseEnemy& second = AddDummy({1, 0});
  Begin();
  for (int hit = 0; hit < 3; ++hit) Chill(raine, first);
  EXPECT_FALSE(first.crowdController->isFrozen());
  Chill(raine, first);
  EXPECT_TRUE(first.crowdController->isFrozen());
  // The first dummy is still frozen, so these four must have no effect on the second.
  for (int hit = 0; hit < 4; ++hit) Chill(raine, second);
  EXPECT_FALSE(second.crowdController->isFrozen());
  RunFor(1.6f);
  for (int hit = 0; hit < 4; ++hit) Chill(raine, second);
  EXPECT_TRUE(second.crowdController->isFrozen());
}

TEST_F(HeroRaineTest, ChillsMeltAfterAWhileWithoutAHit) {
  BaseHero& raine = AddRaine(21);
  BaseEnemy& dummy = AddDummy({0, 0});
  Begin();
  for (int hit = 0; hit < 3; ++hit) Chill(raine, dummy);
  // The third skill's interval is how long chills last. If the three earlier ones had survived,
  // the next would be the fourth and would freeze.
  RunFor(raine.heroData->skills[2]->interval + 0.2f);
  Chill(raine, dummy);
  EXPECT_FALSE(dummy.crowdController->isFrozen());
}

TEST_F(HeroRaineTest, NatureAlliesShortenCooldownsAndGiveEnergyAtTheStartOfACampaignBattle) {
  OpenField({.mode = GameMode::Campaign});
  BaseHero& raine = AddRaine(1);
  AddHero(HeroID::Ysera, {.at = Vec2(-2, 1), .isIdle = true});
  AddHero(HeroID::Milenya, {.at = Vec2(-2, -1), .isIdle = true});
  AddHero(HeroID::Guardman, {.at = Vec2(-4, 1), .isIdle = true});
  Begin();
  RunFor(0.1f);
  EXPECT_NEAR(raine.stats.skillCooldownReduction, 0.1f, 1e-4);
  const float warm = raine.GetEnergyRegenPerSecond();
  RunFor(16);
  // The regeneration measured at 0.1 s is 20 higher than at about 16 s, so the energy bonus is
  // temporary.
  EXPECT_NEAR(warm - raine.GetEnergyRegenPerSecond(), 20, 1e-3);
}

TEST_F(HeroRaineTest, FromItsSecondLevelTheStormReadiesTheIceBreath) {
  BaseHero& raine = AddRaine(81);
  raine.SetTarget(&AddDummy({0, 0}));
  ASSERT_TRUE(CastAuto(raine, 3));
  ASSERT_TRUE(RunUntil([&] { return raine.state != BattleState::Skill; }, 3));
  // The breath must still be cooling down here, otherwise finding it ready after the storm would
  // prove nothing.
  ASSERT_FALSE(raine.skillControllers[3]->IsCooldownDone());
  ASSERT_TRUE(CastByDrag(raine, 0, {0.8f, 0}));
  EXPECT_TRUE(raine.skillControllers[3]->IsCooldownDone());
}

TEST_F(HeroRaineTest, TheStormDropsItsIcebergsOneByOne) {
  BaseHero& raine = AddRaine(1);
  const std::vector<float>& hits = RecordHits(AddDummy({1, 0}));
  ASSERT_TRUE(CastByDrag(raine, 0, {0.9f, 0}));
  RunFor(4);
  EXPECT_EQ(hits.size(), 4U);
}

}  // namespace
}  // namespace qm
