#include <deque>

#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroDanteTest : public BattleTest {
 protected:
  BaseHero& AddDante(int level, float hp = 1) {
    const std::vector<StatModifier> noCrits{{StatModifierType::CritRate, -1}};
    return AddHero(HeroID::Dante, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .modifiers = noCrits, .hp = hp});
  }

  /// A Guardman who has lost most of his health, and so much of it that no heal fills it up.
  BaseHero& AddHurtAlly(Vec2 at) {
    return AddHero(HeroID::Guardman,
                   {.at = at, .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, 1000}}, .hp = 0.05f});
  }

  /// The heals that the unit receives from now on.
  const std::vector<float>& Heals(BaseUnit& unit) {
    std::vector<float>& heals = records.emplace_back();
    unit.onGetHeal.Connect(&unit, [&heals](BaseUnit*, float amount, bool) { heals.push_back(amount); });
    return heals;
  }

  std::deque<std::vector<float>> records;
};

TEST_F(HeroDanteTest, TheShieldHealsEachSecondOnlyAtLevelsThatSaySoAndOnlyWhileItHolds) {
  // Hero level 80 has the ultimate at its first level, without heals; 81 at its second, which heals. The shield
  // holds 5 s, and runs out in the same moment as the fifth second's heal comes, which then finds it gone.
  for (const auto [level, heals] : {std::pair(80, 0), {81, 4}}) {
    OpenField();
    BaseHero& dante = AddDante(level);
    BaseHero& ally = AddHurtAlly({-1, 1});
    BaseHero& broken = AddHurtAlly({-1, -1});
    AddDummy({0, 0});
    const auto& allyHeals = Heals(ally);
    const auto& brokenHeals = Heals(broken);
    Begin();
    dante.FindNextTarget();
    ASSERT_TRUE(CastAuto(dante, 0));
    ASSERT_TRUE(RunUntil([&] { return ally.shieldController->GetRemainingValue(ShieldId::Dante); }, 2));
    EXPECT_FLOAT_EQ(ally.shieldController->GetRemainingValue(ShieldType::Absorb),
                    dante.heroData->skills[0]->GetValue(dante.skLevel_0) * dante.stats.attack);
    EXPECT_TRUE(dante.shieldController->GetRemainingValue(ShieldId::Dante));
    broken.TakeDamage({.damage = broken.shieldController->GetRemainingValue(ShieldType::Absorb)}, false, false);
    RunFor(6);
    EXPECT_EQ(Count(allyHeals), heals);
    EXPECT_TRUE(brokenHeals.empty());
  }
}

TEST_F(HeroDanteTest, OnlyTheSmashFromItsThirdLevelOnThrowsIntoTheAir) {
  // Hero level 100 has the smash at its second level, 101 at its third.
  for (const auto [level, isKnockedUp] : {std::pair(100, false), {101, true}}) {
    OpenField();
    BaseHero& dante = AddDante(level);
    BaseEnemy& dummy = AddDummy({-1, 0});
    const int& hits = CountHits(dummy);
    Begin();
    dante.FindNextTarget();
    ASSERT_TRUE(CastAuto(dante, 1));
    ASSERT_TRUE(RunUntil([&] { return hits == 2; }, 2));
    EXPECT_FALSE(dummy.crowdController->isKnockedUp());
    ASSERT_TRUE(RunUntil([&] { return hits == 3; }, 2));
    RunFor(0.1f);
    EXPECT_EQ(dummy.crowdController->isKnockedUp(), isKnockedUp);
  }
}

TEST_F(HeroDanteTest, TheMendGoesToTheLowestHpAndHealsUpToThreeQuartersMoreWhenDanteIsLow) {
  std::vector<float> amounts;
  for (const float hp : {1.f, 0.25f, 0.1f}) {
    OpenField();
    BaseHero& dante = AddDante(201, hp);
    BaseHero& ally = AddHero(HeroID::Guardman, {.at = Vec2(-1, 0.5f), .isIdle = true, .hp = 0.05f});
    BaseHero& healthier = AddHero(HeroID::Kardel, {.at = Vec2(-1, -0.5f), .isIdle = true, .hp = 0.5f});
    BaseEnemy& dummy = AddDummy({-0.5f, 0.5f});
    const auto& heals = Heals(ally);
    const auto& otherHeals = Heals(healthier);
    Begin();
    dante.FindNextTarget();
    ally.FindNextTarget();
    const float defence = ally.stats.def;
    ASSERT_TRUE(CastAuto(dante, 2));
    ASSERT_TRUE(RunUntil([&] { return !heals.empty(); }, 2));
    RunFor(0.1f);
    EXPECT_GT(ally.stats.def, defence);
    const float burst = dummy.totalDamageTaken;
    EXPECT_GT(burst, 0);
    EXPECT_FLOAT_EQ(dummy.TakeAttack(dante.SkillHit(1, DamageType::Magical)), burst)
        << "The burst is of his attack whole.";
    EXPECT_TRUE(otherHeals.empty());
    amounts.push_back(heals.front());
  }
  EXPECT_FLOAT_EQ(amounts[1] / amounts[0], 1.75f);
  EXPECT_FLOAT_EQ(amounts[2] / amounts[0], 1.75f);
}

TEST_F(HeroDanteTest, TheMendWaitsUntilTheAllyWithTheLeastHpHasSomeoneToFight) {
  // Hero level 21 has the mend at its first level.
  BaseHero& dante = AddDante(21);
  BaseHero& ally = AddHero(HeroID::Guardman, {.at = Vec2(-1, 0.5f), .isIdle = true, .hp = 0.05f});
  AddDummy({-0.5f, 0.5f});
  Begin();
  dante.FindNextTarget();
  EXPECT_FALSE(CastAuto(dante, 2)) << "Dante's own fight is not the ally's.";
  ally.FindNextTarget();
  EXPECT_TRUE(CastAuto(dante, 2));
}

TEST_F(HeroDanteTest, TheWardGivesHumanHeroesMoreMagicalResistance) {
  const auto resistanceOf = [&](HeroID id, bool withDante) {
    OpenField();
    AddHero(withDante ? HeroID::Dante : HeroID::Kardel, {.level = 141, .isIdle = true});
    BaseHero& ally = AddHero(id, {.isIdle = true});
    Begin();
    return ally.stats.magicalResistance;
  };
  // At hero level 141 the ward is at its second level: 10 %, and 8 % more for Human heroes.
  EXPECT_NEAR(resistanceOf(HeroID::Guardman, true) - resistanceOf(HeroID::Guardman, false), 0.18f, 1e-5f);
  EXPECT_NEAR(resistanceOf(HeroID::Cenarius, true) - resistanceOf(HeroID::Cenarius, false), 0.1f, 1e-5f);
}

}  // namespace
}  // namespace qm
