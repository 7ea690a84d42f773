/*
 * Tests the skills of several heroes in one fixture: Guardman, Kardel, Monk, Bella, Lucius, Ariel
 * and Kenji. The hero stands at x -2 and HitsAt places a dummy at a distance from there, recording
 * what it takes. Since chance crits are switched off, damage can be compared exactly or turned
 * back into a multiplier with DamageOf. Tests with a table of levels call OpenField in each round,
 * so that no unit or stack is left from the round before.
 */
#include <deque>

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HumanHeroesTest : public BattleTest {
 protected:
  BaseHero& Add(HeroID id, int level = 1, float hp = 1) {
    // Lowers the crit rate by 1, so that equal hits do equal damage and ratios between hits mean
    // something.
    const std::vector<StatModifier> noCrits{{StatModifierType::CritRate, -1}};
    return AddHero(id, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .modifiers = noCrits, .hp = hp});
  }

  /// The damage of each hit that a dummy so far ahead of the hero takes.
  const std::vector<float>& HitsAt(float distance) {
    std::vector<float>& hits = records.emplace_back();
    // The distance counts from the hero's x of -2: 3 puts the dummy at 1, and -1.5 puts it behind
    // him at -3.5.
    BaseEnemy& dummy = AddDummy({-2 + distance, 0});
    dummy.onTakeDamage.Connect(&dummy, [&hits](int, BaseUnit*, AttackType, float damage) { hits.push_back(damage); });
    return hits;
  }

  /// The damage that a plain hit of this multiplier by the hero does to a dummy.
  float DamageOf(BaseHero& hero, float multiply, DamageType type) {
    // Stands at y -6, away from the line y 0 on which the tests fight. Each call adds another such
    // dummy.
    BaseEnemy& gauge = AddDummy({0, -6});
    return gauge.TakeAttack(hero.SkillHit(multiply, type));
  }

  // A deque that grows at its end leaves references to its elements valid, which the connected
  // lambdas and the callers rely on.
  std::deque<std::vector<float>> records;
};

TEST_F(HumanHeroesTest, OnlyGuardmansThirdBlowKnocksBack) {
  BaseHero& guardman = Add(HeroID::Guardman);
  const auto& hits = HitsAt(1);
  ASSERT_TRUE(CastAuto(guardman, 0));
  // HitsAt returns the record and not the dummy, so the dummy is reached as the target that the
  // cast has chosen.
  const BaseUnit& victim = *guardman.target;
  const float start = victim.Position().x;
  ASSERT_TRUE(RunUntil([&] { return hits.size() == 3; }, 2));
  // Checked at the moment of the third hit, before the push has had time to move him: the first
  // two blows left him in place. Half a second later he is one unit further.
  EXPECT_NEAR(victim.Position().x, start, 0.2f);
  RunFor(0.5f);
  EXPECT_NEAR(victim.Position().x, start + 1, 0.2f);
}

TEST_F(HumanHeroesTest, KardelHardensForFiveHitsAndSpendsThemOnACritThatHeals) {
  // Half hp, so that the heal at the end has room.
  BaseHero& kardel = Add(HeroID::Kardel, 1, 0.5f);
  BaseEnemy& dummy = AddDummy({-1, 0});
  Begin();
  const float defence = kardel.stats.def;
  const float hp = kardel.hp;
  for (int hit = 0; hit < 5; ++hit) {
    // Read before each of the five hits: none of them is a sure crit yet. The hit itself adds to
    // the count, while asking for the attack data does not.
    EXPECT_EQ(kardel.GetBasicAttackData().critType, CritType::Critable);
    dummy.TakeAttack(kardel.GetBasicAttackData());
  }
  EXPECT_NEAR(kardel.stats.def, defence * 1.25f, 1);
  EXPECT_EQ(kardel.GetBasicAttackData().critType, CritType::AlwaysCrit);
  // The sixth hit is the sure crit. It heals him by 30 % of its damage, and the defence gained, a
  // quarter on top, is gone afterwards.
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

  // Aims the second flurry the other way, so that its punches are counted from zero on the dummy
  // behind him.
  ASSERT_TRUE(CastByDrag(monk, 2, {-1, 0}));
  ASSERT_TRUE(RunUntil([&] { return behind.size() == 2; }, 2));
  // Made impossible to resist, so that the stun is certain to land in the middle of the flurry.
  monk.crowdController->TakeCC(CrowdControlData{.attacker = &monk, .duration = 1, .isUnableToResist = true});
  RunFor(2);
  EXPECT_EQ(behind.size(), 2);
}

TEST_F(HumanHeroesTest, MonksRollGathersAStackForEachEnemyFromItsThirdLevelAndTheNextSlamSpendsThem) {
  struct Case {
    const char* name;
    int level;  // Roll level 2 at 41, 3 at 101; slam level 1 and 2.
    float slamValue;
    int stacks;
  };
  // Two enemies rolled over give 0 stacks at level 41 and 2 at level 101. The slam's own
  // multiplier differs between the two levels as well, hence the column for it.
  for (const Case& test : {Case{"below its third level", 41, 3.0f, 0}, Case{"at its third level", 101, 3.5f, 2}}) {
    SCOPED_TRACE(test.name);
    OpenField();
    BaseHero& monk = Add(HeroID::Monk, test.level);
    AddDummy({-1, 0});
    const auto& last = HitsAt(3);  // Both are in the roll's way; the second is within the slam at its end.
    ASSERT_TRUE(CastByDrag(monk, 1, {1, 0}));
    ASSERT_TRUE(RunUntil([&] { return monk.state != BattleState::Skill; }, 2));
    // One hit from the roll. The slams below then add the second and the third, which is what the
    // indexes 1 and 2 stand for.
    ASSERT_EQ(last.size(), 1);

    ASSERT_TRUE(CastByTap(monk, 0));
    ASSERT_TRUE(RunUntil([&] { return last.size() == 2; }, 3));
    // Lets the first slam finish before the next cast.
    RunFor(1);
    ASSERT_TRUE(CastByTap(monk, 0));
    ASSERT_TRUE(RunUntil([&] { return last.size() == 3; }, 3));
    // Each stack adds 0.05 to the multiplier. At level 101 that makes 3.5 + 2 * 0.05 = 3.6 against
    // 3.5 for the slam without stacks, a ratio of about 1.029; at level 41 the ratio is 1.
    const float withStacks = test.slamValue + 0.05f * static_cast<float>(test.stacks);
    EXPECT_NEAR(last[1] / last[2], withStacks / test.slamValue, 0.001f);
  }
}

TEST_F(HumanHeroesTest, MonksFlurrySpendsTheStacksOnlyWhenItEndsUncut) {
  BaseHero& monk = Add(HeroID::Monk, 101);
  AddDummy({-1, 0});
  const auto& last = HitsAt(3);
  ASSERT_TRUE(CastByDrag(monk, 1, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return monk.state != BattleState::Skill; }, 2));

  // Cut short after two punches: the stacks stay for the next flurry.
  ASSERT_TRUE(CastByDrag(monk, 2, {-1, 0}));
  // One hit from the roll and two punches. The flurries are aimed back because the roll has
  // carried him past this dummy.
  ASSERT_TRUE(RunUntil([&] { return last.size() == 3; }, 2));
  monk.crowdController->TakeCC(CrowdControlData{.attacker = &monk, .duration = 0.5f, .isUnableToResist = true});
  RunFor(1);
  ASSERT_EQ(last.size(), 3);
  // The first full flurry uses the two stacks, 2 * 0.05 = 0.1 on top of 3.2, and the second has
  // none left.
  for (const float expected : {3.2f + 0.1f, 3.2f}) {
    const std::size_t before = last.size();
    ASSERT_TRUE(CastByDrag(monk, 2, {-1, 0}));
    RunFor(2);
    ASSERT_EQ(last.size(), before + 5);
    // A flurry deals its multiplier over five equal punches, so one punch times five is compared
    // with a single hit of the whole.
    EXPECT_NEAR(last[before] * 5, DamageOf(monk, expected, DamageType::Physical), 1);
  }
}

TEST_F(HumanHeroesTest, BellasOrbHurtsWhatItTouchesAndItsSplintersCarryTheirShare) {
  for (const auto [level, share] : {std::pair(21, 0.2f), {81, 0.3f}}) {
    SCOPED_TRACE(level);
    OpenField();
    BaseHero& bella = Add(HeroID::Bella, level);
    const auto& inItsWay = HitsAt(3);
    std::vector<float> aside;
    BaseEnemy& besideTheWay = AddDummy({1, 1.5f});
    besideTheWay.onTakeDamage.Connect(&besideTheWay,
                                      [&aside](int, BaseUnit*, AttackType, float damage) { aside.push_back(damage); });
    // Both measures are taken before the cast. A hit within 1 of either one is then assigned to
    // the orb or to a splinter.
    const float orb = DamageOf(bella, 0.4f, DamageType::Magical);
    const float splinter = DamageOf(bella, share, DamageType::Magical);
    ASSERT_TRUE(CastByDrag(bella, 2, {1, 0}));
    RunFor(3);
    const auto isOrb = [&](float damage) { return std::abs(damage - orb) < 1; };
    const auto isSplinter = [&](float damage) { return std::abs(damage - splinter) < 1; };
    EXPECT_GE(std::ranges::count_if(inItsWay, isOrb), 1);
    EXPECT_GE(std::ranges::count_if(inItsWay, isSplinter), 1);
    // The dummy in the way may take both kinds but nothing else, while the one 1.5 to the side
    // must be hit by splinters alone.
    EXPECT_TRUE(std::ranges::all_of(inItsWay, [&](float damage) { return isOrb(damage) || isSplinter(damage); }));
    EXPECT_FALSE(aside.empty());
    EXPECT_TRUE(std::ranges::all_of(aside, isSplinter));
  }
}

TEST_F(HumanHeroesTest, BellasOrbIsCastByItselfOnlyAtHalfItsRange) {
  // CastAuto reports whether she cast. The dummy 2.5 away is near enough for the automatic cast;
  // the one 4 away is not.
  for (const auto [distance, isCast] : {std::pair(2.5f, true), {4, false}}) {
    SCOPED_TRACE(distance);
    OpenField();
    BaseHero& bella = Add(HeroID::Bella, 21);
    AddDummy({-2 + distance, 0});
    EXPECT_EQ(CastAuto(bella, 2), isCast);
  }
}

TEST_F(HumanHeroesTest, BellasStormDropsAllSixteenShardsEvenIfSheDies) {
  BaseHero& bella = Add(HeroID::Bella);
  // Leaves her side a living hero after she dies.
  AddHero(HeroID::Guardman, {.at = Vec2(-4, 0), .isIdle = true});
  const auto& hits = HitsAt(3);
  ASSERT_TRUE(CastAuto(bella, 0));
  // Waits for the first shard, so that she dies while the storm is falling and not before it has
  // begun.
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
  // At 2.5 s he is still spinning; one second later he has stopped, and his speed must be back at
  // exactly its old value.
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

TEST_F(HumanHeroesTest, LuciussStrikeHealsHimFromItsSecondLevelByAShareOfItsDamageUpToThriceHisAttack) {
  // The amplify column does nothing but raise the damage until 30 % of it exceeds three times his
  // attack. With an attack of 100, a hit of 2000 would give 600 and is capped at 300.
  struct Case {
    const char* name;
    int level;  // The strike comes at 21, and its second level at 81.
    float amplify;
    bool isCapped;
    bool heals;
  };
  for (const Case& test : {Case{"first level", 21, 0, false, false}, Case{"second level", 81, 0, false, true},
                           Case{"capped", 81, 30, true, true}}) {
    SCOPED_TRACE(test.name);
    OpenField();
    BaseHero& lucius =
        AddHero(HeroID::Lucius,
                {.level = test.level,
                 .at = Vec2(-2, 0),
                 .isIdle = true,
                 .modifiers = {{StatModifierType::CritRate, -1}, {StatModifierType::AmplifyDamageDeal, test.amplify}},
                 .hp = 0.1f});
    const auto& hits = HitsAt(1);
    const float hp = lucius.hp;
    ASSERT_TRUE(CastAuto(lucius, 2));
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 2));
    const float share = hits[0] * 0.3f;
    const float cap = 3 * lucius.stats.attack;
    // Checks the setup first: if the numbers changed so that the cap was no longer reached, or was
    // reached too soon, the row would not test what its name says.
    ASSERT_EQ(share > cap, test.isCapped);
    EXPECT_NEAR(lucius.hp - hp, test.heals ? std::min(share, cap) : 0, 1);
  }
}

TEST_F(HumanHeroesTest, ArielsBombKnocksDownOnlyAtItsLastLevel) {
  for (const auto [level, knocksDown] : {std::pair(101, false), {181, true}}) {
    SCOPED_TRACE(level);
    OpenField();
    BaseHero& ariel = Add(HeroID::Ariel, level);
    BaseEnemy& dummy = AddDummy({1, 0});
    const int& hits = CountHits(dummy);
    ASSERT_TRUE(CastAuto(ariel, 1));
    ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 2));
    // A moment for the knock-down to take hold after the hit.
    RunFor(0.1f);
    EXPECT_EQ(dummy.crowdController->isKnockedDown(), knocksDown);
  }
}

TEST_F(HumanHeroesTest, ArielsLightningWalksItsWholeWayHoweverShortTheDrag) {
  BaseHero& ariel = Add(HeroID::Ariel);
  // The dummies stand at x 6.8 and 8.5. The lightning must reach the first and not the second,
  // though the drag is only a fifth of the full length.
  const auto& atTheEnd = HitsAt(8.8f);
  const auto& beyond = HitsAt(10.5f);
  ASSERT_TRUE(CastByDrag(ariel, 0, {0.2f, 0}));
  RunFor(3);
  EXPECT_EQ(atTheEnd.size(), 1);
  EXPECT_TRUE(beyond.empty());
}

TEST_F(HumanHeroesTest, WithAimingOffMonkRollsToTheOriginArielThrowsWhereHerLastBombWentAndKenjiKeepsHisLastAim) {
  BaseHero& monk = Add(HeroID::Monk);
  // A click gives no direction, and he has not been aimed before, so he rolls to the middle of the
  // map, clamped to where a unit may stand.
  ASSERT_TRUE(CastByClick(monk, 1));
  RunFor(1);
  EXPECT_LT(Distance(monk.Position(), Mode().map->ClampPointInMap({0, 0})), 0.1f);

  OpenField();
  BaseHero& ariel = Add(HeroID::Ariel);
  const auto& ahead = HitsAt(1);
  const auto& behind = HitsAt(-1.8f);
  ASSERT_TRUE(CastByDrag(ariel, 1, {-0.6f, 0}));
  RunFor(2);
  ASSERT_EQ(behind.size(), 1);
  // The dummy ahead is nearer, 1 against 1.8, so a cast at the nearest enemy would hit it. The
  // second hit behind her shows that the click repeats the earlier drag.
  ASSERT_TRUE(CastByClick(ariel, 1));
  RunFor(2);
  EXPECT_EQ(behind.size(), 2);
  EXPECT_TRUE(ahead.empty());

  OpenField();
  BaseHero& kenji = Add(HeroID::Kenji);
  const auto& beforeHim = HitsAt(1);
  const auto& behindHim = HitsAt(-1.5f);
  ASSERT_TRUE(CastByDrag(kenji, 0, {-0.3f, 0}));
  RunFor(2);
  ASSERT_EQ(behindHim.size(), 1);
  // The same check for Kenji: the nearer dummy in front stays unhurt, because the click keeps the
  // aim of the drag.
  ASSERT_TRUE(CastByClick(kenji, 0));
  RunFor(2);
  EXPECT_EQ(behindHim.size(), 2);
  EXPECT_TRUE(beforeHim.empty());
}

TEST_F(HumanHeroesTest, ArielsThunderFallsOnTheTargetsGroupAtMostOnceInItsInterval) {
  struct Case {
    const char* name;
    int level;  // Thunder locked below 61; its buff from 141.
    bool isStruck;
    float attackSpeedBonus;
  };
  for (const Case& test :
       {Case{"locked", 1, false, 0}, Case{"first level", 61, true, 0}, Case{"second level", 141, true, 0.25f}}) {
    SCOPED_TRACE(test.name);
    OpenField();
    // Not made with Add, which would leave her idle: here she has to fight by herself for the
    // thunder to come.
    BaseHero& ariel = AddHero(
        HeroID::Ariel, {.level = test.level, .at = Vec2(-2, 0), .modifiers = {{StatModifierType::CritRate, -1}}});
    AddDummy({1, 0});
    std::vector<double> struckAt;
    // One unit from the dummy at (1, 0), so it belongs to that group and its hits are taken as the
    // thunder's. The one at (1, -2) is two units away and must stay unhurt.
    BaseEnemy& near = AddDummy({1, 1});
    near.onTakeDamage.Connect(&near, [&](int, BaseUnit*, AttackType, float) { struckAt.push_back(Time::Now()); });
    const int& hitsOutside = CountHits(AddDummy({1, -2}));
    const float attackSpeed = ariel.stats.attackPerSecond;
    bool wasQuicker = false;
    // The condition returns false each time, so this runs the full 20 s and serves to look at her
    // attack speed at each step.
    RunUntil(
        [&] {
          wasQuicker |= ariel.stats.attackPerSecond > attackSpeed + 0.01f;
          return false;
        },
        20);
    EXPECT_EQ(hitsOutside, 0);
    EXPECT_EQ(!struckAt.empty(), test.isStruck);
    // Compares neighbours, so it starts at the second strike; when she is locked there is nothing
    // to compare. 3.99 leaves a little room below an interval of 4 s.
    for (std::size_t index = 1; index < struckAt.size(); ++index)
      EXPECT_GE(struckAt[index] - struckAt[index - 1], 3.99);
    EXPECT_EQ(wasQuicker, test.attackSpeedBonus > 0);
  }
}

}  // namespace
}  // namespace qm
