#pragma once

#include <optional>
#include <vector>

#include "data/heroes/UserHero.h"
#include "data/items/RewardData.h"
#include "foundation/enums/GearSlotType.h"

namespace qm {

class UserGear;
class UserHero;
struct HeroData;

/// The rules of raising a hero with levels and gear.
namespace HeroUpgrade {

struct LevelCost {
  int goldNeed = 0;
  int expNeed = 0;
  int dustNeed = 0;

  static LevelCost ToLeave(int level);
  std::vector<RewardData> Items() const;
  bool IsAffordable() const;
};

/// So many heroes must have reached a level before any of them may go on.
struct TeamGate {
  int heroCount = 0;
  int level = 0;
};

struct SkillGain {
  int skillIndex = 0;
  int skillLevel = 0;
};

/// The gate that holds the hero back, if one does.
std::optional<TeamGate> GetClosedGate(const UserHero& hero);
/// What a hero learns on reaching the level; of several, the last.
std::optional<SkillGain> GetSkillGainedAt(const HeroData& hero, int level);
bool IsAtLevelCap(const UserHero& hero);
/// Pays for one level and takes it. `isSponsored` first makes up whatever the player lacks.
void LevelUp(UserHero& hero, bool isSponsored = false);

/// Whether the gear is made for that slot and for the hero's attribute, whatever level it asks for.
bool Suits(const UserGear& gear, const UserHero& hero, GearSlotType slot);
bool HasLevelFor(const UserGear& gear, const UserHero& hero);
bool CanFillEmptySlot(const UserHero& hero, GearSlotType slot);
/// Puts on the strongest of the hero's own and the free gears. False if there is nothing to wear.
bool AutoEquip(UserHero& hero);

/// Without the lent ones: by level, then by place in the Fountain of Life, rarity and kind.
UserHeroList Ranked(const UserHeroList& heroes, bool isFountainFirst);

}  // namespace HeroUpgrade

}  // namespace qm
