#include <deque>

#include "battle/core/SkillKit.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HumanHeroesTest : public BattleTest {
 protected:
  BaseHero& Add(HeroID id, int level = 1, float hp = 1) {
    const std::vector<StatModifier> noCrits{{StatModifierType::CritRate, -1}};
    return AddHero(id, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .modifiers = noCrits, .hp = hp});
  }

  /// The damage of each hit that a dummy so far ahead of the hero takes.
  const std::vector<float>& HitsAt(float distance) {
    std::vector<float>& hits = records.emplace_back();
    BaseEnemy& dummy = AddDummy({-2 + distance, 0});
    dummy.onTakeDamage.Connect(&dummy, [&hits](int, BaseUnit*, AttackType, float damage) { hits.push_back(damage); });
    return hits;
  }

  std::deque<std::vector<float>> records;
};

TEST_F(HumanHeroesTest, OnlyGuardmansThirdBlowKnocksBack) {
  BaseHero& guardman = Add(HeroID::Guardman);
  const auto& hits = HitsAt(1);
  ASSERT_TRUE(CastAuto(guardman, 0));
  const BaseUnit& victim = *guardman.target;
  const float start = victim.Position().x;
  ASSERT_TRUE(RunUntil([&] { return hits.size() == 3; }, 2));
  EXPECT_NEAR(victim.Position().x, start, 0.2f);
  RunFor(0.5f);
  EXPECT_NEAR(victim.Position().x, start + 1, 0.2f);
}

TEST_F(HumanHeroesTest, KardelHardensForFiveHitsAndSpendsThemOnACritThatHeals) {
  BaseHero& kardel = Add(HeroID::Kardel, 1, 0.5f);
  BaseEnemy& dummy = AddDummy({-1, 0});
  Begin();
  const float defence = kardel.stats.def;
  const float hp = kardel.hp;
  for (int hit = 0; hit < 5; ++hit) {
    EXPECT_EQ(kardel.GetBasicAttackData().critType, CritType::Critable);
    dummy.TakeAttack(kardel.GetBasicAttackData());
  }
  EXPECT_NEAR(kardel.stats.def, defence * 1.25f, 1);
  EXPECT_EQ(kardel.GetBasicAttackData().critType, CritType::AlwaysCrit);
  const float damage = dummy.TakeAttack(kardel.GetBasicAttackData());
  EXPECT_NEAR(kardel.hp, hp + damage * 0.3f, 1);
  EXPECT_EQ(kardel.stats.def, defence);
}

TEST_F(HumanHeroesTest, MonksFlurryHitsFiveTimesAheadAndAStunCutsItShort) {
  BaseHero& monk = Add(HeroID::Monk, 21);
  const auto& ahead = HitsAt(1);
  const auto& behind = HitsAt(-1.5f);
  ASSERT_TRUE(CastAuto(monk, 2));
  RunFor(2);
  EXPECT_EQ(ahead.size(), 5);
  EXPECT_TRUE(behind.empty());

  ASSERT_TRUE(CastByDrag(monk, 2, {-1, 0}));
  ASSERT_TRUE(RunUntil([&] { return behind.size() == 2; }, 2));
  monk.crowdController->TakeCC(CrowdControlData{.attacker = &monk, .duration = 1, .isUnableToResist = true});
  RunFor(2);
  EXPECT_EQ(behind.size(), 2);
}

TEST_F(HumanHeroesTest, BellasStormDropsAllSixteenShardsEvenIfSheDies) {
  BaseHero& bella = Add(HeroID::Bella);
  AddHero(HeroID::Guardman, {.at = Vec2(-4, 0), .isIdle = true});
  const auto& hits = HitsAt(3);
  ASSERT_TRUE(CastAuto(bella, 0));
  ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 3));
  bella.Die();
  RunFor(6);
  EXPECT_EQ(hits.size(), 16);
}

TEST_F(HumanHeroesTest, LuciusIsImmuneAndSwiftOnlyWhileHeSpins) {
  BaseHero& lucius = Add(HeroID::Lucius, 61);
  const auto& hits = HitsAt(1);
  const float speed = lucius.stats.moveSpeed;
  ASSERT_TRUE(CastAuto(lucius, 0));
  RunFor(2.5f);
  EXPECT_TRUE(lucius.isImmuneCC());
  EXPECT_GT(lucius.stats.moveSpeed, speed);
  RunFor(1);
  EXPECT_FALSE(lucius.isImmuneCC());
  EXPECT_EQ(lucius.stats.moveSpeed, speed);
  EXPECT_FALSE(hits.empty());
}

TEST_F(HumanHeroesTest, LuciusSlashesTenTimes) {
  BaseHero& lucius = Add(HeroID::Lucius);
  const auto& hits = HitsAt(1);
  ASSERT_TRUE(CastAuto(lucius, 1));
  RunFor(2);
  EXPECT_EQ(hits.size(), 10);
}

TEST_F(HumanHeroesTest, ArielsLightningWalksItsWholeWayHoweverShortTheDrag) {
  BaseHero& ariel = Add(HeroID::Ariel);
  const auto& atTheEnd = HitsAt(8.8f);
  const auto& beyond = HitsAt(10.5f);
  ASSERT_TRUE(CastByDrag(ariel, 0, {0.2f, 0}));
  RunFor(3);
  EXPECT_EQ(atTheEnd.size(), 1);
  EXPECT_TRUE(beyond.empty());
}

}  // namespace
}  // namespace qm
