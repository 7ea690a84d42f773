/*
 * Copies heroes, whether owned or built for battle, into plain records that can be stored and
 * fought later.
 */
#include "data/online/HeroDataModel.h"

#include "data/heroes/UserHero.h"
#include "data/stats/TeamData.h"

namespace qm {

// The last three fields keep their defaults: no scaling, full hp and no energy.
HeroDataModel::HeroDataModel(const UserHero& hero)
    : id(hero.sourceId), level(hero.GetLevel()), rarity(hero.rarity), skinId(hero.skinId) {
  for (const auto& gear : hero.GetEquippedGears()) gears.emplace_back(*gear);
}

HeroDataModel::HeroDataModel(const BattleHeroData& hero)
    : id(hero.id),
      level(hero.level),
      rarity(hero.rarity),
      skinId(hero.skinId),
      gears(hero.gears.begin(), hero.gears.end()),
      scalePower(hero.scalePower),
      hpRemaining(hero.hpRemaining),
      energyRemaining(hero.energyRemaining) {}

HeroLineUp LineUpOf(const TeamData& team) {
  HeroLineUp lineUp;
  // Should two slots share an index, the later one replaces the earlier.
  for (const SlotData& slot : team.slots) lineUp[std::to_string(slot.index)] = HeroDataModel(slot.battleData);
  return lineUp;
}

}  // namespace qm
