#pragma once

#include "battle/core/unit/BaseUnit.h"

// Ways of picking one unit of a list. Each gives null for an empty list, and the first of equals.
namespace qm {

BaseUnit* NearestTo(Vec2 point, const UnitList& units);
BaseUnit* FarthestFrom(Vec2 point, const UnitList& units);
BaseUnit* RandomUnit(const UnitList& units);
BaseUnit* LowestHp(const UnitList& units);
BaseUnit* LowestHpPercent(const UnitList& units);

template <class Score>
BaseUnit* LowestBy(const UnitList& units, Score score) {
  BaseUnit* best = nullptr;
  float bestScore = 0;
  for (BaseUnit* unit : units) {
    const float unitScore = score(*unit);
    if (best && unitScore >= bestScore) continue;
    best = unit;
    bestScore = unitScore;
  }
  return best;
}

UnitList Without(UnitList units, const BaseUnit* unwanted);

/// The first of team A among the first `bodies` bodies that cover the point, as a shot landing there looks for it.
BaseUnit* TeamAUnitAt(Vec2 point, int bodies);

}  // namespace qm
