#pragma once

#include <string>
#include <vector>

#include "data/stats/StatModifier.h"
#include "engine/render/Picture.h"
#include "foundation/enums/GearID.h"
#include "foundation/enums/GearSlotType.h"
#include "foundation/enums/Rarity.h"
#include "foundation/enums/UnitTraits.h"

namespace qm {

struct AttributeData;
struct RarityData;

/// A stat that gear can raise. The value lists are indexed by `GearRarityData::GetRarityIndex`.
struct GearOptData {
  int id = 0;
  StatModifierType type = StatModifierType::None;
  std::vector<float> baseMainValues;
  std::vector<float> gainMainValues;  ///< For each level of the gear.
  std::vector<float> baseSubValues;
  std::vector<float> gainSubValues;  ///< For each level of the option.
  FIELDS(id, type, baseMainValues, gainMainValues, baseSubValues, gainSubValues)

  StatModifier AsMain(int rarityIndex, int gearLevel) const;
  StatModifier AsSub(int rarityIndex, int optLevel) const;
};

struct GearSlotData {
  GearSlotType type = GearSlotType::Weapon;
  Picture iconSlot;
  Picture iconChestRandom;
  std::string Name;
  std::vector<int> poolMainOpts;  ///< Option ids.
  std::vector<int> poolSubOpts;
  FIELDS(type, iconSlot, iconChestRandom, Name, poolMainOpts, poolSubOpts)

  std::string GetName() const;
};

struct GearRarityData {
  /// Every third level of a gear adds or raises a sub-option.
  static constexpr int kLevelsPerOpt = 3;

  Rarity type = Rarity::Common;
  int requireLevelEquip = 0;
  int maxLevel = 0;
  int minRandomOpts = 0;
  int maxRandomOpts = 0;
  int sellPrice = 0;
  int upgradeValue = 0;         ///< The least experience that such a gear gives as material.
  std::vector<int> upgradeExp;  ///< Entry k is the total experience at which level k + 1 is reached.
  FIELDS(type, requireLevelEquip, maxLevel, minRandomOpts, maxRandomOpts, sellPrice, upgradeValue, upgradeExp)

  const RarityData* baseRarityData() const;
  int MaxExp() const { return GetExpOfLevel(maxLevel); }
  int GetLevelByExp(int exp) const;
  int GetExpOfLevel(int level) const;
  /// 0 for Common to 4 for Mythical.
  int GetRarityIndex() const;
};

struct GearData {
  GearID id = GearID::NONE;
  std::string Name;  ///< The same in every language.
  Picture icon;
  GearSlotType slot = GearSlotType::Weapon;
  AttributeType attribute = AttributeType::None;  ///< `None` fits every hero.
  Rarity rarity = Rarity::Common;
  FIELDS(id, Name, icon, slot, attribute, rarity)

  const std::string& GetName() const { return Name; }
  const AttributeData* attributeData() const;
  const GearRarityData* rarityData() const;
  const GearSlotData* slotData() const;
};

class StaticGearData {
 public:
  std::vector<GearData> inventory;
  std::vector<GearRarityData> rarities;
  std::vector<GearSlotData> slots;
  std::vector<GearOptData> opts;

  void Load();

  /// The highest gear rarity that is not above a hero rarity. Every lookup by rarity applies it.
  static Rarity ConvertRarity(Rarity rarity);

  const GearData* GetData(GearID id) const;
  const GearRarityData* GetRarityData(Rarity rarity) const;
  const GearSlotData* GetSlotData(GearSlotType slotType) const;
  const GearOptData* GetOptData(int id) const;

  std::vector<GearID> GetPoolGears(Rarity rarity) const;
  std::vector<GearID> GetPoolGears(GearSlotType slotType, Rarity rarity) const;
  GearID GetRandomGear(Rarity rarity) const;
  GearID GetRandomGear(GearSlotType slotType, Rarity rarity) const;
};

}  // namespace qm
