/*
 * Checks Sox's beam (skill 0), shell (skill 1), charging passive (skill 2) and overload (skill 3).
 * Since the beam's ticks depend on his attack speed, AddSox can set an exact rate, and HitTimes
 * records when each hit lands so that the gaps can be measured. The other tests count hits at
 * chosen distances or watch his stats while time runs. Fields are reopened between cases to give
 * each a fresh Sox.
 */
#include <deque>
#include <optional>

#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "driver/Driver.h"
#include "engine/scene/Time.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroSoxTest : public BattleTest {
 protected:
  /// Sox on the left, making as many attacks a second as asked.
  BaseHero& AddSox(int level, std::optional<float> attacksPerSecond = {}, bool isIdle = true,
                   std::vector<StatModifier> modifiers = {}) {
    // A throwaway Sox shows the natural rate at this level, and the field is reopened to be rid of
    // him. The wanted rate divided by the natural one is the scale: with a natural 0.8, asking for
    // 4 would give a factor of 5. This reopening also drops units added earlier, so AddSox has to
    // come before the dummies.
    if (attacksPerSecond) {
      const float natural = AddHero(HeroID::Sox, {.level = level}).stats.attackPerSecond;
      OpenField();
      modifiers.push_back({StatModifierType::ScaleAttackSpeed, *attacksPerSecond / natural});
    }
    return AddHero(HeroID::Sox, {.level = level, .at = Vec2(-2, 0), .isIdle = isIdle, .modifiers = modifiers});
  }

  /// The game time of each hit that the unit takes from now on.
  const std::vector<double>& HitTimes(BaseUnit& unit) {
    // The handler keeps a reference to this list, so the list must live as long as the unit can be
    // hit. That is why the fixture owns it.
    std::vector<double>& times = hitTimes.emplace_back();
    unit.onTakeDamage.Connect(&unit, [&times](int, BaseUnit*, AttackType, float) { times.push_back(Time::Now()); });
    return times;
  }

 private:
  // A deque keeps references to its elements valid when more are added at the end. In a vector, a
  // second HitTimes call could move the lists and leave the first handler and caller with dangling
  // references.
  std::deque<std::vector<double>> hitTimes;
};

TEST_F(HeroSoxTest, ABeamTickTakesFourTenthsOfTheTimeBetweenTwoAttacksButNeverLessThanFifteenHundredths) {
  // 0.4 divided by the attack rate: one attack a second gives 0.4 s and two give 0.2 s. Four would
  // give 0.1 s and six about 0.07 s, so both are held at the floor of 0.15 s.
  for (const auto [attacks, step] : {std::pair{1.f, 0.4f}, {2.f, 0.2f}, {4.f, 0.15f}, {6.f, 0.15f}}) {
    SCOPED_TRACE(attacks);
    OpenField();
    BaseHero& sox = AddSox(1, attacks);
    const auto& hits = HitTimes(AddDummy({0, 0}));
    ASSERT_TRUE(CastByDrag(sox, 0, {1, 0}));
    ASSERT_TRUE(RunUntil([&] { return hits.size() >= 3; }, 3));
    EXPECT_NEAR(hits[1] - hits[0], step, 0.02);
    EXPECT_NEAR(hits[2] - hits[1], step, 0.02);
  }
}

TEST_F(HeroSoxTest, AThreeSecondBeamHitsEightTimesAndAPauseHoldsItsClock) {
  for (const bool isPaused : {false, true}) {
    SCOPED_TRACE(isPaused);
    OpenField();
    // One attack a second makes the tick 0.4 s. Eight hits have seven gaps between them, and 7 *
    // 0.4 = 2.8 s, which fits into the 3 s beam. A ninth would fall at 3.2 s.
    BaseHero& sox = AddSox(1, 1);
    const auto& hits = HitTimes(AddDummy({0, 0}));
    ASSERT_EQ(sox.heroData->skills[0]->duration, 3);
    ASSERT_TRUE(CastByDrag(sox, 0, {1, 0}));
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 2));
    ASSERT_TRUE(sox.isImmuneCC());
    if (isPaused) {
      RunFor(1);
      sox.Pause();
      const size_t before = hits.size();
      RunFor(1);
      EXPECT_EQ(hits.size(), before) << "A paused beam deals nothing.";
      sox.Resume();
    }
    RunFor(4);
    ASSERT_EQ(hits.size(), 8u);
    // A pause holds the beam by whole ticks.
    EXPECT_NEAR(hits.back() - hits.front(), isPaused ? 4 : 2.8, isPaused ? 0.25 : 0.05);
    EXPECT_FALSE(sox.isImmuneCC()) << "The beam has closed.";
    EXPECT_NE(sox.state, BattleState::Skill);
  }
}

TEST_F(HeroSoxTest, SteeringHimByTheJoystickEndsTheBeam) {
  // Not idle, since an idle Sox wouldn't show that the joystick takes him out of the beam.
  BaseHero& sox = AddSox(1, {}, false);
  AddDummy({0, 0});
  ASSERT_TRUE(CastByDrag(sox, 0, {1, 0}));
  RunFor(1);
  ASSERT_TRUE(sox.isImmuneCC());
  const float x = sox.Position().x;
  Driver().Run("drag 150 1100 20 1100 1");
  EXPECT_LT(sox.Position().x, x - 0.5f);
  EXPECT_FALSE(sox.isImmuneCC());
}

TEST_F(HeroSoxTest, OnlyTheBeamsTopLevelShieldsHimAndOnlyWhileItRuns) {
  for (const auto [level, skillLevel] : {std::pair{1, 1}, {240, 3}}) {
    SCOPED_TRACE(level);
    OpenField();
    BaseHero& sox = AddSox(level);
    AddDummy({0, 0});
    ASSERT_EQ(sox.skLevel_0, skillLevel);
    ASSERT_TRUE(CastByDrag(sox, 0, {1, 0}));
    RunFor(1);
    // Read one second into the beam, and again four seconds later when it has closed. At skill
    // level 3 the 30% must be gone by then, and at level 1 there is none at either time.
    EXPECT_FLOAT_EQ(sox.stats.damageTakenReduction, skillLevel == 3 ? 0.3f : 0);
    RunFor(4);
    EXPECT_FLOAT_EQ(sox.stats.damageTakenReduction, 0);
  }
}

TEST_F(HeroSoxTest, TheOverloadedBeamReachesTwiceAsFar) {
  for (const bool isOverloaded : {false, true}) {
    SCOPED_TRACE(isOverloaded);
    OpenField();
    BaseHero& sox = AddSox(240);
    // The dummies stand 7 and 10.7 units from him. The plain range of 5 reaches neither, and twice
    // that, 10, reaches the first but not the second.
    const int& beyondTheBeamHits = CountHits(AddDummy({-2 + 7.f, 0}));
    const int& beyondTheOverloadHits = CountHits(AddDummy({-2 + 10.7f, 0}));
    ASSERT_EQ(sox.heroData->skills[0]->range, 5);
    if (isOverloaded) {
      ASSERT_TRUE(CastByClick(sox, 3));
      // The overload is a cast of its own and has to finish before the beam can be cast.
      ASSERT_TRUE(RunUntil([&] { return sox.state != BattleState::Skill; }, 2));
    }
    ASSERT_TRUE(CastByDrag(sox, 0, {1, 0}));
    RunFor(1.5f);
    EXPECT_EQ(beyondTheBeamHits > 0, isOverloaded);
    EXPECT_EQ(beyondTheOverloadHits, 0);
  }
}

TEST_F(HeroSoxTest, TheShellBurstsOnTheFirstEnemyOnItsWayOrElseWhereItWasAimed) {
  for (const bool isInTheWay : {false, true}) {
    SCOPED_TRACE(isInTheWay);
    OpenField();
    BaseHero& sox = AddSox(1);
    // When nobody is to be in the way, the dummy is put 18 units behind him rather than left out,
    // so both passes count hits the same way.
    const int& inTheWayHits = CountHits(AddDummy({isInTheWay ? 0.f : -20.f, 0}));
    // 5.8 units from him, this dummy is near enough to the aimed point to be caught by a burst
    // there, and too far from the middle for a burst at x = 0.
    const int& besideThePointHits = CountHits(AddDummy({-2 + 5.8f, 0}));
    ASSERT_TRUE(CastByDrag(sox, 1, {1, 0}));
    RunFor(1.5f);
    EXPECT_EQ(inTheWayHits, isInTheWay ? 2 : 0) << "A direct hit, then the burst.";
    EXPECT_EQ(besideThePointHits, isInTheWay ? 0 : 1) << "No second burst where it was aimed.";
  }
}

TEST_F(HeroSoxTest, OnlyTheTwentiethChargeGivesPierceAndNoChargeComesWithinASecondOfTheLast) {
  // Weak enough that the dummy outlasts the charging.
  BaseHero& sox = AddSox(121, 4, false, {{StatModifierType::ScaleAttack, 0.01f}});
  ASSERT_EQ(sox.skLevel_2, 2);
  AddDummy({0, 0});
  Begin();
  const float pierce = sox.stats.physicalPierce;
  // At four attacks a second, one charge each would make twenty in 5 s. At one a second, 15 s
  // brings too few, so the pierce must not have changed at all. The next 15 s are enough to reach
  // the twentieth, which adds 0.2 at once.
  RunFor(15);
  EXPECT_EQ(sox.stats.physicalPierce, pierce) << "Four attacks a second still charge him once a second at most.";
  ASSERT_TRUE(RunUntil([&] { return sox.stats.physicalPierce > pierce; }, 15));
  EXPECT_NEAR(sox.stats.physicalPierce, pierce + 0.2f, 0.001f);
}

}  // namespace
}  // namespace qm
