/*
 * Tests a beam, a healing swing, a shield and a row of slashes, comparing levels just before and
 * just after an upgrade. Heals are gathered by a handler and stripped of the hero's healing
 * bonuses before they are compared with a formula. Several casts depend on FindNextTarget after
 * Begin, since they choose no direction themselves. Control immunity is followed from the cast
 * until the beam lands or is cut short.
 */
#include <deque>

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "heroes/human_nature/HeroRudy.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroRudyTest : public BattleTest {
 protected:
  HeroRudy& AddRudy(int level) {
    const std::vector<StatModifier> noCrits{{StatModifierType::CritRate, -1}};
    return AddHero<HeroRudy>(HeroID::Rudy, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .modifiers = noCrits});
  }

  /// The heals that the unit receives from now on.
  const std::vector<float>& Heals(BaseUnit& unit) {
    std::vector<float>& heals = records.emplace_back();
    unit.onGetHeal.Connect(&unit, [&heals](BaseUnit*, float amount, bool) { heals.push_back(amount); });
    return heals;
  }

  // Adding to the end of a deque leaves references to its elements valid, which the handlers rely
  // on.
  std::deque<std::vector<float>> records;
};

TEST_F(HeroRudyTest, NothingStopsTheBeamWhichKnocksBackAndOnlyAtItsTopLevelStuns) {
  // Hero level 160 has the beam at its second level, 161 at its third and last.
  for (const auto [level, isStunned] : {std::pair(160, false), {161, true}}) {
    OpenField();
    HeroRudy& rudy = AddRudy(level);
    BaseEnemy& dummy = AddDummy({-1, 0});
    const int& hits = CountHits(dummy);
    Begin();
    rudy.FindNextTarget();
    ASSERT_TRUE(CastAuto(rudy, 0));
    // He is immune as soon as the cast begins, and loses it by the time the beam has hit.
    EXPECT_TRUE(rudy.isImmuneCC());
    ASSERT_TRUE(RunUntil([&] { return hits == 1; }, 2));
    EXPECT_FALSE(rudy.isImmuneCC());
    EXPECT_TRUE(dummy.crowdController->isKnockedBack());
    EXPECT_EQ(dummy.crowdController->isStunned(), isStunned);
  }
}

TEST_F(HeroRudyTest, ABeamCutShortLeavesHimOpenToControl) {
  HeroRudy& rudy = AddRudy(1);
  AddDummy({-1, 0});
  Begin();
  ASSERT_TRUE(CastByDrag(rudy, 0, {1, 0}));
  // No time has run, so the beam has not landed. The immunity has to be lifted by the reset
  // itself.
  rudy.ResetAction(true);
  EXPECT_FALSE(rudy.isImmuneCC());
}

TEST_F(HeroRudyTest, TheSwingHealsByItsShareOfTheDamageButByNoMoreThanAQuarterOfHisHp) {
  // Hero level 40 has the swing at its first level, which does not heal; 41 at its second, which heals 20 %.
  for (const auto [level, leech] : {std::pair(40, 0.f), {41, 0.2f}}) {
    OpenField();
    HeroRudy& rudy = AddRudy(level);
    BaseEnemy& dummy = AddDummy({-1, 0});
    const auto& heals = Heals(rudy);
    Begin();
    rudy.FindNextTarget();
    ASSERT_TRUE(CastAuto(rudy, 1));
    ASSERT_TRUE(RunUntil([&] { return dummy.totalDamageTaken > 0; }, 2));
    // With 1000 damage the swing would heal 200, but a hero with 600 maximum hp gets only 150.
    const float expected = std::min(dummy.totalDamageTaken * leech, rudy.GetMaxHp() * 0.25f);
    if (leech == 0) {
      EXPECT_TRUE(heals.empty());
    } else {
      ASSERT_EQ(Count(heals), 1);
      EXPECT_FLOAT_EQ(heals.front() / (1 + rudy.stats.healReceive + rudy.stats.healEffect), expected);
    }
  }
}

TEST_F(HeroRudyTest, ABrokenShieldHealsAtOnceAtTheTopLevel) {
  HeroRudy& rudy = AddRudy(201);
  AddDummy({-1, 0});
  const auto& heals = Heals(rudy);
  Begin();
  rudy.FindNextTarget();
  ASSERT_TRUE(CastAuto(rudy, 2));
  // The shield's value serves as the condition, so the wait ends as soon as it is not zero.
  ASSERT_TRUE(RunUntil([&] { return rudy.shieldController->GetRemainingValue(ShieldId::Rudy); }, 2));
  RunFor(0.5f);
  ASSERT_TRUE(heals.empty());
  // One point more than the shield holds is enough to break it and barely touches his hp.
  rudy.TakeDamage({.damage = rudy.shieldController->GetRemainingValue(ShieldType::Absorb) + 1}, false, false);
  ASSERT_EQ(Count(heals), 1);
  EXPECT_FLOAT_EQ(heals.front() / (1 + rudy.stats.healReceive + rudy.stats.healEffect), 0.15f * rudy.GetMaxHp());
}

TEST_F(HeroRudyTest, TheTopLevelBlastRestoresFortyEnergyForEachOfTheFirstFiveEnemiesItHits) {
  // Hero level 220 has the slashes at their second level, with a blast that restores nothing; 221 at the last.
  std::vector<int> gains;
  for (const int level : {220, 221}) {
    OpenField();
    HeroRudy& rudy = AddRudy(level);
    std::vector<const int*> hits;
    // The six stand 1.2 apart, from x = -1.2 to x = 4.8. Pointers to their counters are kept for
    // the check after the run.
    for (int i = 0; i < 6; ++i) hits.push_back(&CountHits(AddDummy({-1.2f + 1.2f * static_cast<float>(i), 0})));
    Begin();
    rudy.FindNextTarget();
    const int energy = rudy.energy;
    ASSERT_TRUE(CastAuto(rudy, 3));
    RunFor(2);
    for (const int* count : hits) EXPECT_GE(*count, 1);
    gains.push_back(rudy.energy - energy);
  }
  // Five enemies at 40 each give 200, although six were hit. Subtracting the gain at level 220
  // cancels the energy that both levels win or spend alike.
  EXPECT_EQ(gains[1] - gains[0], 200);
}

TEST_F(HeroRudyTest, WithoutDrogoHeStartsWithNoBonus) {
  HeroRudy& rudy = AddRudy(1);
  AddHero(HeroID::Guardman, {.isIdle = true});
  AddDummy({2, 0});
  Begin();
  RunFor(0.1f);
  EXPECT_FALSE(rudy.isActiveDrogoModifiers);
  EXPECT_LT(rudy.energy, 700);
}

}  // namespace
}  // namespace qm
