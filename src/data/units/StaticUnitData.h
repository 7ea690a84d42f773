/*
 * Gathers the hero, enemy, rarity, faction, attribute and role tables behind one object. Load
 * fills them, and the getters pass each lookup to the matching table.
 */
#pragma once

#include "data/units/AttributeData.h"
#include "data/units/EnemyData.h"
#include "data/units/FactionData.h"
#include "data/units/HeroData.h"
#include "data/units/RarityData.h"
#include "data/units/RoleData.h"

namespace qm {

class StaticUnitData {
 public:
  StaticHeroData heroes;
  StaticEnemyData enemies;
  StaticRarityData rarities;
  StaticFactionData factions;
  StaticAttributeData attributes;
  StaticRoleData roles;

  // Must run before the lookups can find anything. Pointers obtained earlier should not be kept
  // across another call.
  void Load();

  const HeroData* GetHeroData(HeroID id) const { return heroes.GetData(id); }
  const EnemyData* GetEnemyData(EnemyID id) const { return enemies.GetData(id); }
  const RarityData* GetRarityData(Rarity type) const { return rarities.GetData(type); }
  const FactionData* GetFactionData(FactionType type) const { return factions.GetData(type); }
  const AttributeData* GetAttributeData(AttributeType type) const { return attributes.GetData(type); }
  const RoleData* GetRoleData(RoleType type) const { return roles.GetData(type); }
};

}  // namespace qm
