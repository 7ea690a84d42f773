#pragma once

#include <deque>

#include "driver/battle/Skirmish.h"
#include "support/GameTest.h"

namespace qm {

/// A game with a battle in it:
///
///     BaseHero& kenji = AddHero(HeroID::Kenji, {.level = 61, .isIdle = true});
///     BaseEnemy& dummy = AddDummy({1, 0});
///     ASSERT_TRUE(CastByDrag(kenji, 0, {1, 0}));
///     EXPECT_TRUE(RunUntil([&] { return dummy.totalDamageTaken > 0; }));
class BattleTest : public GameTest, public Skirmish {
 protected:
  using Skirmish::RunFor;
  using Skirmish::RunUntil;

  /// How many hits the unit has taken from now on.
  const int& CountHits(BaseUnit& unit) {
    int& hits = counters.emplace_back();
    unit.onTakeDamage.Connect(&unit, [&hits](int, BaseUnit*, AttackType, float) { ++hits; });
    return hits;
  }

 private:
  std::deque<int> counters;
};

}  // namespace qm
