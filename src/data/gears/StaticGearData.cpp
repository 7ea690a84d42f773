/*
 * Loads the gear tables and answers lookups, level arithmetic and random picks from them. Gear
 * rows name their rarity, slot and attribute by value, and these are joined to the other tables on
 * each access. Lookups by rarity pass through ConvertRarity first, so hero rarities can be used
 * directly.
 */
#include "data/gears/StaticGearData.h"

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Random.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

constexpr std::string_view PATH_GEARS_DATA = "Scriptable Objects/Gears/Inventory";
constexpr std::string_view PATH_GEARS_RARITY_DATA = "Scriptable Objects/Gears/Rarities";
constexpr std::string_view PATH_GEARS_SLOT_DATA = "Scriptable Objects/Gears/Slots";
constexpr std::string_view PATH_GEARS_OPT_DATA = "Scriptable Objects/Gears/Options";

// Must stay in ascending order: ConvertRarity counts the steps up to a rarity, and GetRarityIndex
// uses the position to index the value lists of GearOptData.
constexpr Rarity kGearRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Elite, Rarity::Legendary, Rarity::Mythical};

const StaticGearData& Gears() { return StaticTable<StaticGearData>(); }

// An empty pool gives NONE, which callers of GetRandomGear have to expect.
GearID PickGear(const std::vector<GearID>& pool) { return pool.empty() ? GearID::NONE : Random::Pick(pool); }

}  // namespace

// Grows linearly from level 0: a base of 10 and a gain of 2 make 20 at level 5. A rarity index
// beyond either list throws.
StatModifier GearOptData::AsMain(int rarityIndex, int gearLevel) const {
  return {type, baseMainValues.at(rarityIndex) + gainMainValues.at(rarityIndex) * static_cast<float>(gearLevel)};
}

StatModifier GearOptData::AsSub(int rarityIndex, int optLevel) const {
  return {type, baseSubValues.at(rarityIndex) + gainSubValues.at(rarityIndex) * static_cast<float>(optLevel)};
}

// Name is a localization key here, unlike the name of a gear.
std::string GearSlotData::GetName() const { return Localize(Name); }

const RarityData* GearRarityData::baseRarityData() const { return StaticTable<StaticUnitData>().GetRarityData(type); }

// Thresholds are inclusive. With {100, 250, 450}, 249 experience is level 1 and 250 is level 2,
// but never more than maxLevel.
int GearRarityData::GetLevelByExp(int exp) const {
  return std::min(maxLevel, CountIf(upgradeExp, [&](int threshold) { return exp >= threshold; }));
}

// The inverse of GetLevelByExp: with the same thresholds, level 2 reads entry 1 and gives 250.
// Levels below 1 need no experience, and those above the maximum count as the maximum.
int GearRarityData::GetExpOfLevel(int level) const {
  return level < 1 ? 0 : NearestEntry(upgradeExp, std::min(level, maxLevel) - 1);
}

// A rarity that is not in the list is treated as Common.
int GearRarityData::GetRarityIndex() const { return std::max(0, IndexOf(kGearRarities, type)); }

const AttributeData* GearData::attributeData() const {
  // Gear without an attribute has no row to find, so callers must be ready for null.
  return attribute == AttributeType::None ? nullptr : StaticTable<StaticUnitData>().GetAttributeData(attribute);
}

const GearRarityData* GearData::rarityData() const { return Gears().GetRarityData(rarity); }

const GearSlotData* GearData::slotData() const { return Gears().GetSlotData(slot); }

void StaticGearData::Load() {
  LoadRows(PATH_GEARS_DATA, inventory);
  LoadRows(PATH_GEARS_RARITY_DATA, rarities);
  LoadRows(PATH_GEARS_SLOT_DATA, slots);
  LoadRows(PATH_GEARS_OPT_DATA, opts);
}

Rarity StaticGearData::ConvertRarity(Rarity rarity) {
  // A rarity between Elite and Legendary reaches three steps and so becomes Elite. Anything below
  // Common is raised to Common.
  const int reached = CountIf(kGearRarities, [&](Rarity step) { return step <= rarity; });
  return kGearRarities[std::max(reached, 1) - 1];
}

const GearData* StaticGearData::GetData(GearID id) const {
  return FindRow(inventory, &GearData::id, id, "Gear data null=");
}

const GearRarityData* StaticGearData::GetRarityData(Rarity rarity) const {
  return FindRow(rarities, &GearRarityData::type, ConvertRarity(rarity), "Gear rarity data null=");
}

const GearSlotData* StaticGearData::GetSlotData(GearSlotType slotType) const {
  return FindRow(slots, &GearSlotData::type, slotType, "Slot null=");
}

const GearOptData* StaticGearData::GetOptData(int id) const {
  return FindRow(opts, &GearOptData::id, id, "Opts null=");
}

std::vector<GearID> StaticGearData::GetPoolGears(Rarity rarity) const {
  const Rarity wanted = ConvertRarity(rarity);
  // Only the wanted rarity is converted, so a row whose own rarity is not a gear rarity never
  // enters a pool.
  return Mapped(Filtered(inventory, [&](const GearData& gear) { return gear.rarity == wanted; }), &GearData::id);
}

std::vector<GearID> StaticGearData::GetPoolGears(GearSlotType slotType, Rarity rarity) const {
  // The ids come from the inventory itself, so GetData finds a row for each and the result needs
  // no null check.
  return Filtered(GetPoolGears(rarity), [&](GearID id) { return GetData(id)->slot == slotType; });
}

GearID StaticGearData::GetRandomGear(Rarity rarity) const { return PickGear(GetPoolGears(rarity)); }

GearID StaticGearData::GetRandomGear(GearSlotType slotType, Rarity rarity) const {
  return PickGear(GetPoolGears(slotType, rarity));
}

REGISTER_TABLE(StaticGearData)

}  // namespace qm
