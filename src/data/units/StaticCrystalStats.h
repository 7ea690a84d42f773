#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace qm {

/// What levels add to a hero's stats. Entry n is for level n + 1; levels outside the table read its nearest end.
class StaticCrystalStats {
 public:
  std::vector<float> hp;
  std::vector<float> attack;
  std::vector<float> def;
  FIELDS(hp, attack, def)

  float GetHp(int level) const;
  float GetAttack(int level) const;
  float GetDef(int level) const;
};

}  // namespace qm
