/*
 * Plays short battles between one hero and dummies, and checks what the dummies take. A test opens
 * the field where it tries two levels, adds the units, starts recording a dummy's hits, then casts
 * and lets battle time run. RecordHits returns a live reference, so the test reads the same vector
 * again after each run and finds the later hits in it.
 */
#include <list>

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroValerioTest : public BattleTest {
 protected:
  /// He never crits by chance, so that a focused shot shows.
  BaseHero& AddValerio(int level, bool isIdle = true) {
    return AddHero(
        HeroID::Valerio,
        {.level = level, .at = Vec2(-3, 0), .isIdle = isIdle, .modifiers = {{StatModifierType::CritRate, -1}}});
  }

  /// The damage of each hit of that type.
  const std::vector<float>& RecordHits(BaseUnit& unit, AttackType type) {
    std::vector<float>& hits = records.emplace_back();
    unit.onTakeDamage.Connect(&unit, [&hits, type](int, BaseUnit*, AttackType attackType, float damage) {
      if (attackType == type) hits.push_back(damage);
    });
    return hits;
  }

 private:
  // A list, because the connected lambdas and the callers hold references to its elements; a
  // vector would move them when it grows.
  std::list<std::vector<float>> records;
};

TEST_F(HeroValerioTest, TwentyArrowsFallThoughHeIsPausedAndOnlyTheTopLevelPoisons) {
  for (const auto [level, isPoisoned] : {std::pair(120, false), {121, true}}) {
    OpenField();
    BaseHero& valerio = AddValerio(level);
    BaseEnemy& dummy = AddDummy({-1, 0});
    const std::vector<float>& hits = RecordHits(dummy, AttackType::Skill);
    // The poison's ticks are skill damage too, but smaller.
    const auto arrows = [&] { return CountIf(hits, [&](float damage) { return damage == hits.front(); }); };
    // The square of this drag times the range gives 2, which is the distance from him at -3 to the
    // dummy at -1.
    ASSERT_TRUE(CastByDrag(valerio, 0, {std::sqrt(2 / valerio.skRange_0), 0}));
    RunFor(1.2f);
    valerio.Pause();
    RunFor(0.6f);
    const int beforePause = arrows();
    RunFor(1);
    EXPECT_EQ(arrows(), beforePause);
    // Shows that the pause fell in the middle of the volley. Had all arrows landed before it, the
    // count after Resume would prove nothing.
    EXPECT_LT(arrows(), 20);
    valerio.Resume();
    RunFor(3);
    EXPECT_EQ(arrows(), 20);
    EXPECT_EQ(dummy.dotController->Has(DamageOverTimeType::Poison), isPoisoned);
  }
}

TEST_F(HeroValerioTest, TheShotPassesThroughALineAndKnocksBackOnlyAtItsTopLevel) {
  for (const auto [level, isKnockedBack] : {std::pair(140, false), {141, true}}) {
    OpenField();
    BaseHero& valerio = AddValerio(level);
    BaseEnemy& near = AddDummy({-1.5f, 0});
    BaseEnemy& far = AddDummy({0.5f, 0});
    const int& hitsNear = CountHits(near);
    const int& hitsFar = CountHits(far);
    const float x = far.Position().x;
    ASSERT_TRUE(CastByDrag(valerio, 1, {1, 0}));
    RunFor(1.5f);
    EXPECT_EQ(hitsNear, 1);
    EXPECT_EQ(hitsFar, 1);
    EXPECT_EQ(far.Position().x > x + 0.2f, isKnockedBack);
  }
}

TEST_F(HeroValerioTest, EveryFourthBasicAttackIsAFocusedShotThatCrits) {
  AddValerio(21, false);
  BaseEnemy& dummy = AddDummy({0, 0});
  const std::vector<float>& hits = RecordHits(dummy, AttackType::BasicAttack);
  // Eight hits make two rounds of four, so indexes 3 and 7 are the focused shots and the other six
  // are plain.
  ASSERT_TRUE(RunUntil([&] { return hits.size() == 8; }));
  for (const size_t index : {0, 1, 2, 4, 5, 6}) EXPECT_FLOAT_EQ(hits[index], hits[0]);
  EXPECT_GT(hits[3], 2 * hits[0]);
  EXPECT_FLOAT_EQ(hits[7], hits[3]);
}

}  // namespace
}  // namespace qm
