/*
 * Picks one unit from a list by distance, health or chance, drops one from a list, or finds a unit
 * under a point. Picks by distance and health hand LowestBy a score to minimise.
 */
#include "battle/core/unit/UnitPicks.h"

#include "battle/core/skills/HitBoxDamage.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace qm {

BaseUnit* NearestTo(Vec2 point, const UnitList& units) {
  return LowestBy(units, [point](const BaseUnit& unit) { return SqrDistance(point, unit.Position()); });
}

BaseUnit* FarthestFrom(Vec2 point, const UnitList& units) {
  // Negating turns lowest into farthest: squared distances 4 and 9 become -4 and -9.
  return LowestBy(units, [point](const BaseUnit& unit) { return -SqrDistance(point, unit.Position()); });
}

BaseUnit* RandomUnit(const UnitList& units) { return units.empty() ? nullptr : Random::Pick(units).Get(); }

BaseUnit* LowestHp(const UnitList& units) {
  return LowestBy(units, [](const BaseUnit& unit) { return unit.hp; });
}

BaseUnit* LowestHpPercent(const UnitList& units) {
  return LowestBy(units, [](const BaseUnit& unit) { return unit.hpPercent(); });
}

// The list is taken by value, so the caller's own stays unchanged.
UnitList Without(UnitList units, const BaseUnit* unwanted) {
  std::erase_if(units, [unwanted](const BaseUnit* unit) { return unit == unwanted; });
  return units;
}

BaseUnit* TeamAUnitAt(Vec2 point, int bodies) {
  const std::vector<Collider*> cols = Physics::OverlapPoint(point);
  // `bodies` limits the colliders examined, whether or not they belong to units; 0 gives null.
  for (int slot = 0; slot < std::min(Count(cols), bodies); ++slot) {
    BaseUnit* unit = UnitOfBody(*cols[slot]);
    if (unit && unit->isTeamA()) return unit;
  }
  return nullptr;
}

}  // namespace qm
