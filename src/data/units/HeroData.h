#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/stats/StatModifier.h"
#include "data/units/BaseUnitData.h"
#include "engine/render/Picture.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"

namespace qm {

class BaseSkillData;
struct AttributeData;
struct FactionData;
struct RoleData;

Tier TierOf(HeroID id);
FactionType FactionOf(HeroID id);

/// A hero's row: one file in `assets/Scriptable Objects/Units/Heroes`.
struct HeroData : BaseUnitData {
  HeroID id = {};
  std::string heroName;  ///< The same in every language.
  std::string title;
  std::vector<std::shared_ptr<BaseSkillData>> skills;  ///< The first is the ultimate.
  AttributeType attributeType = AttributeType::None;
  RoleType roleType = RoleType::None;
  HeroMainSlot mainSlotType = HeroMainSlot::All;
  float coefHp = 0;
  float coefAttack = 0;
  float coefDef = 0;
  bool isLocked = false;  ///< Keeps the hero out of the game.
  FIELDS(id, heroName, title, skills, attributeType, roleType, mainSlotType, coefHp, coefAttack, coefDef, isLocked)

  Tier tier() const { return TierOf(id); }
  FactionType factionType() const { return FactionOf(id); }
  const FactionData* factionData() const;
  const AttributeData* attributeData() const;
  const RoleData* roleData() const;
  std::string GetTitle() const;

  /// The name of the hero's figure, of which the pictures below are views.
  std::string figure() const;
  Picture avatar() const;
  Picture avatarArt() const { return avatar(); }
  Picture artwork() const;

  float flatHp() const;
  float flatAttack() const;
  float flatDef() const;
  /// The factor that makes stats jump at each breakthrough level.
  static float GetFlatLevel(int level);
  Rarity GetMaxUpgradeRarity() const;
  Stats GetBaseStats(Rarity rarity, int level) const;
  Stats CalculateStats(Rarity rarity, int level, std::span<const StatModifier> modifiers) const;
};

class StaticHeroData : public std::vector<HeroData> {
 public:
  const HeroData* GetData(HeroID id) const;
  /// `FactionType::None` admits every faction.
  std::vector<const HeroData*> GetPoolHeroes(Tier tier, FactionType factionFilter = FactionType::None) const;
  /// `HeroID::None` if the pool is empty.
  HeroID GetRandomHeroID(Tier tier, FactionType factionFilter = FactionType::None) const;
};

}  // namespace qm
