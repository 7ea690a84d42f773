/*
 * Tests Dicor's roots, seed and poison shield by listening to the damage and heals they cause.
 * Strikes and splashes are told apart by attack type and kept in separate records, so they can be
 * compared pair by pair. The shield test also follows the link between the shield, the poison's
 * pulses and whether the skill can be cast again.
 */
#include <list>

#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/HeroID.h"
#include "heroes/human_nature/HeroDicor.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroDicorTest : public BattleTest {
 protected:
  /// He never crits by chance, so that each root's damage shows its multiplier.
  BaseHero& AddDicor(int level) {
    return AddHero(
        HeroID::Dicor,
        {.level = level, .at = Vec2(-2, 0), .isIdle = true, .modifiers = {{StatModifierType::CritRate, -1}}});
  }

  /// The damage of each hit of that type, on any of the units.
  const std::vector<float>& RecordHits(const UnitList& units, AttackType type) {
    std::vector<float>& hits = records.emplace_back();
    for (const Ref<BaseUnit>& unit : units) {
      // The units share one record, so hits are listed in the order they land, whichever unit
      // takes them.
      unit->onTakeDamage.Connect(unit, [&hits, type](int, BaseUnit*, AttackType attackType, float damage) {
        if (attackType == type) hits.push_back(damage);
      });
    }
    return hits;
  }

 private:
  // A list keeps its elements in place as it grows. The handlers and the tests hold references to
  // earlier records, which a growing vector could invalidate.
  std::list<std::vector<float>> records;
};

TEST_F(HeroDicorTest, FiveRootsGrowStrongerOneByOneAndHalfOfEachSplashesOntoTheVictimsNeighbour) {
  BaseHero& dicor = AddDicor(1);
  const UnitList pair = {&AddDummy({0, 0}), &AddDummy({0.3f, 0})};
  const std::vector<float>& strikes = RecordHits(pair, AttackType::Skill);
  const std::vector<float>& splashes = RecordHits(pair, AttackType::Splash);
  // 2.8 along and 2 across from Dicor, about 3.4 away in all, and over 2 from the pair.
  const int& hitsFar = CountHits(AddDummy({-2 + 2.8f, 2}));
  dicor.SetTarget(pair[0]);
  ASSERT_TRUE(CastByTap(dicor, 0));
  RunFor(4);
  ASSERT_EQ(strikes.size(), 5U);
  ASSERT_EQ(splashes.size(), 5U);
  for (int strike = 0; strike < 5; ++strike) {
    if (strike > 0) EXPECT_GT(strikes[strike], strikes[strike - 1]);
    // A strike of 100 on one dummy must come with a splash of 50.
    EXPECT_FLOAT_EQ(splashes[strike], 0.5f * strikes[strike]);
  }
  EXPECT_EQ(hitsFar, 0);
}

TEST_F(HeroDicorTest, TheSeedHealsEachAllyByAShareOfWhatItIsMissing) {
  BaseHero& dicor = AddDicor(1);
  BaseHero& ally = AddHero(HeroID::Guardman, {.at = Vec2(-1, 0.3f), .isIdle = true, .hp = 0.5f});
  dicor.SetTarget(&AddDummy({-1, 0}));
  ASSERT_TRUE(CastAuto(dicor, 1));
  RunFor(1.5f);
  const auto& seed = dynamic_cast<const SK_Dicor_1&>(*dicor.heroData->skills[1]);
  // The ally lacks half its health: with a share of 0.2 and 1000 max hp it would get 0.2 * 0.5 *
  // 1000 = 100.
  EXPECT_NEAR(ally.totalHeal, seed.healAllies[0] * 0.5f * ally.GetMaxHp(), 1);
}

TEST_F(HeroDicorTest, ThePoisonPulsesOnlyWhileTheShieldHoldsAndTheShieldCannotBeRaisedTwice) {
  BaseHero& dicor = AddDicor(21);
  BaseEnemy& near = AddDummy({-1, 0});
  const int& hits = CountHits(near);
  dicor.SetTarget(&near);
  ASSERT_TRUE(CastAuto(dicor, 2));
  RunFor(3.2f);
  EXPECT_GT(dicor.shieldController->GetRemainingValue(ShieldType::Absorb), 0);
  EXPECT_GE(hits, 2);
  // With the cooldown cleared, the standing shield is what refuses the cast.
  dicor.skillControllers[2]->ResetCooldown();
  EXPECT_FALSE(CastAuto(dicor, 2));

  dicor.shieldController->RemoveShield(ShieldId::Dicor);
  // `hits` is a live reference, so the count at the break has to be copied.
  const int hitsWhenBroken = hits;
  RunFor(2);
  EXPECT_EQ(hits, hitsWhenBroken);
  EXPECT_TRUE(CastAuto(dicor, 2));
}

}  // namespace
}  // namespace qm
