/*
 * Gathers a hero's identity, level and gears from a saved hero or a data model into one
 * self-contained record, and computes stats from it. Gears become `BattleGearData` copies on
 * construction. For stats, the gear modifiers, the power scale and the caller's extra modifiers
 * are joined into one list and handed to the hero's static row.
 */
#include "data/stats/BattleHeroData.h"

#include "data/GameData.h"
#include "data/gears/UserGear.h"
#include "data/heroes/UserHero.h"
#include "data/online/HeroDataModel.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Lists.h"

namespace qm {

BattleHeroData::BattleHeroData(HeroID id, Rarity rarity, int level, int skinId, std::vector<BattleGearData> gears,
                               float scalePower)
    : id(id), rarity(rarity), level(level), skinId(skinId), gears(std::move(gears)), scalePower(scalePower) {}

BattleHeroData::BattleHeroData(const UserHero& hero)
    : BattleHeroData(hero.sourceId, hero.rarity, hero.GetLevel(), hero.skinId) {
  // A recruit brings its own gear models; other heroes use the gears they have equipped.
  if (hero.isRecruit()) {
    for (const GearDataModel& gear : hero.recruitGears) gears.emplace_back(gear);
  } else {
    for (const auto& gear : hero.GetEquippedGears()) gears.emplace_back(*gear);
  }
}

BattleHeroData::BattleHeroData(const HeroDataModel& model)
    : BattleHeroData(model.id, model.rarity, model.level, model.skinId, {}, model.scalePower) {
  for (const GearDataModel& gear : model.gears) gears.emplace_back(gear);
  // Set in the body because a delegating constructor cannot initialise members as well.
  hpRemaining = model.hpRemaining;
  energyRemaining = model.energyRemaining;
}

const HeroData* BattleHeroData::sourceData() const { return StaticTable<StaticUnitData>().GetHeroData(id); }

std::vector<StatModifier> BattleHeroData::GetModifiers() const {
  std::vector<StatModifier> modifiers;
  for (const BattleGearData& gear : gears) Append(modifiers, gear.GetModifiers());
  // The default of 0 means no scaling. A value of 1.2 multiplies attack and maximum hp by 1.2 and
  // leaves defence alone.
  if (scalePower > 0) {
    modifiers.push_back({StatModifierType::ScaleAttack, scalePower});
    modifiers.push_back({StatModifierType::ScaleMaxHp, scalePower});
  }
  return modifiers;
}

Stats BattleHeroData::GetStats(std::span<const StatModifier> otherModifiers) const {
  const HeroData* hero = sourceData();
  // An id without a row gives default stats, not an error.
  if (!hero) return {};
  std::vector<StatModifier> modifiers = GetModifiers();
  Append(modifiers, otherModifiers);
  return hero->CalculateStats(rarity, level, modifiers);
}

}  // namespace qm
