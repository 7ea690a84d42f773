/*
 * Defines an enemy's row and its table; stats are derived on demand from level and category.
 */
#pragma once

#include <span>
#include <vector>

#include "data/stats/StatModifier.h"
#include "data/units/BaseUnitData.h"
#include "foundation/enums/EnemyID.h"

namespace qm {

struct EnemyData : BaseUnitData {
  EnemyID id = EnemyID::None;
  // Chooses the factors for hp, defence and attack; Balance leaves them at 1.
  EnemyCategory category = EnemyCategory::Balance;
  DamageType basicAttackDamageType = DamageType::Physical;
  FactionType faction = FactionType::None;
  AttributeType attribute = AttributeType::None;
  FIELDS(id, category, basicAttackDamageType, faction, attribute)

  float GetHpRate() const;
  float GetDefRate() const;
  float GetAtkRate() const;
  // Leaves modifiers out; CalculateStats adds them on top.
  Stats GetBaseStats(int level) const;
  Stats CalculateStats(int level, std::span<const StatModifier> modifiers) const;
};

class StaticEnemyData : public std::vector<EnemyData> {
 public:
  // Searches by id, not by position in the vector.
  const EnemyData* GetData(EnemyID id) const;
};

}  // namespace qm
