#include "data/units/StaticUnitData.h"

#include "data/Tables.h"
#include "data/skills/BaseSkillData.h"

namespace qm {
namespace {

constexpr std::string_view PATH_STATIC_HERO_DATA = "Scriptable Objects/Units/Heroes";
constexpr std::string_view PATH_STATIC_ENEMY_DATA = "Scriptable Objects/Units/Enemies";
constexpr std::string_view PATH_STATIC_RARITY_DATA = "Scriptable Objects/Units/Rarities";
constexpr std::string_view PATH_STATIC_FACTION_DATA = "Scriptable Objects/Units/Factions";
constexpr std::string_view PATH_STATIC_ATTRIBUTE_DATA = "Scriptable Objects/Units/Attributes";
constexpr std::string_view PATH_STATIC_ROLE_DATA = "Scriptable Objects/Units/Roles";

}  // namespace

void StaticUnitData::Load() {
  LoadRows(PATH_STATIC_HERO_DATA, heroes);
  std::erase_if(heroes, [](const HeroData& hero) { return hero.isLocked; });
  // In the order of their numbers, not of their file names: a random draw picks by place in this list.
  SortBy(heroes, &HeroData::id);
  LoadRows(PATH_STATIC_ENEMY_DATA, enemies);
  LoadRows(PATH_STATIC_RARITY_DATA, rarities);
  LoadRows(PATH_STATIC_FACTION_DATA, factions);
  LoadRows(PATH_STATIC_ATTRIBUTE_DATA, attributes);
  LoadRows(PATH_STATIC_ROLE_DATA, roles);
}

REGISTER_TABLE(StaticUnitData)

}  // namespace qm
