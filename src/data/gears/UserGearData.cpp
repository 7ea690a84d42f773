/*
 * Keeps the player's gears in the save, with running counts by rarity and by milestone level.
 * Loading first drops entries that are null or have no static data, so later steps can read that
 * data without checks. New gears pass through one method that draws options, assigns an id and
 * counts the rarity. Removing a gear leaves the counts alone, since they record gains and not the
 * present bag.
 */
#include "data/gears/UserGearData.h"

#include <set>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/UserItemData.h"
#include "engine/core/Lists.h"

namespace qm {

REGISTER_SAVE_PART(UserGearData, 70, "gears", "key_user_gears", "load_gears_error", Localizable("Gears"))

namespace {

constexpr int kMilestoneLevels[] = {6, 9, 12, 15};
constexpr int kCheatCopies = 10;
constexpr int kCheatMaterials = 1000;

bool IsUsable(const std::shared_ptr<UserGear>& gear) { return gear && gear->gearData(); }

bool IsTooGoodForWearer(const UserGear& gear) {
  if (gear.equippedHeroId == UserGear::kNobody) return false;
  const std::shared_ptr<UserHero> wearer = HeroRoster::GetData(gear.equippedHeroId);
  return wearer && wearer->GetLevel() < gear.gearData()->rarityData()->requireLevelEquip;
}

}  // namespace

void UserGearData::InitData() {
  const GameConfig& config = GameConfig::Instance();
  if (config.buildMode != BuildMode::Developer || config.cheatGearRarity == Rarity::Common) return;
  for (GearID id : StaticTable<StaticGearData>().GetPoolGears(config.cheatGearRarity)) {
    for (int copy = 0; copy < kCheatCopies; ++copy) ReceiveNewGear({id, config.cheatGearLevel});
  }
  SavePart<UserItemData>().Adjust(ItemType::GEAR_MATERIAL_RARE, kCheatMaterials);
  SavePart<UserItemData>().Adjust(ItemType::GEAR_MATERIAL_ELITE, kCheatMaterials);
}

void UserGearData::ValidateData() {
  if (!AllOf(acquiredGears, IsUsable)) {
    SetStoredTextAside();
    acquiredGears = Filtered(acquiredGears, IsUsable);
    isDataChanged = true;
  }
  for (const auto& gear : acquiredGears) {
    gear->Validate();
    // The wearer's effective level counts here, so a hero in the fountain can keep gear that its
    // stored level would not allow.
    if (IsTooGoodForWearer(*gear)) gear->Unequip();
  }
  RebuildCounters();
}

void UserGearData::RebuildCounters() {
  // Both flags are read before the loop because the loop fills the maps: tested inside it,
  // counting would stop after the first counted gear.
  const bool lacksRarities = obtainRarities.empty();
  const bool lacksLevels = obtainLevels.empty();
  for (const auto& gear : acquiredGears) {
    if (lacksRarities) AccumulateRarity(gear->gearData()->rarity);
    if (lacksLevels && IsMilestoneLevel(gear->GetLevel())) AccumulateLevels(gear->GetLevel());
  }
}

std::shared_ptr<UserGear> UserGearData::GetData(int id) const {
  const auto* found = FindBy(acquiredGears, &UserGear::id, id);
  return found ? *found : nullptr;
}

int UserGearData::GetNewGearId() const {
  std::set<int> used;
  for (const auto& gear : acquiredGears) used.insert(gear->id);
  // With ids 0, 1 and 3 in use this stops at 2, so the id of a removed gear is handed out again.
  int id = 0;
  while (used.contains(id)) ++id;
  return id;
}

void UserGearData::ReceiveNewGear(BattleGearData data) {
  if (data.id == GearID::NONE) return;
  const GearData* kind = data.gearData();
  if (!kind) return;
  data.RandomNewOpt();
  auto gear = std::make_shared<UserGear>(data.id, data.level);
  // Taken before the gear joins the bag; otherwise its own default id of 0 would count as used.
  gear->id = GetNewGearId();
  gear->idMainOpt = data.idMainOpt;
  gear->subOpts = std::move(data.subOpts);
  acquiredGears.push_back(std::move(gear));
  AccumulateRarity(kind->rarity);
  isDataChanged = true;
}

void UserGearData::RemoveGear(int id) {
  // An unknown id gives null, which matches no entry in a bag without nulls, so the save is not
  // marked.
  if (std::erase(acquiredGears, GetData(id)) > 0) isDataChanged = true;
}

void UserGearData::RemoveGear(const std::vector<int>& listId) {
  for (int id : listId) RemoveGear(id);
}

bool UserGearData::IsMilestoneLevel(int level) { return Contains(kMilestoneLevels, level); }

void UserGearData::AccumulateRarity(Rarity rarity) {
  if (rarity < Rarity::Elite) return;
  ++obtainRarities[rarity];
  isDataChanged = true;
}

int UserGearData::GetObtainRarity(Rarity rarity) const { return obtainRarities.GetOr(rarity); }

void UserGearData::AccumulateLevels(int enhancedLevel) {
  ++obtainLevels[enhancedLevel];
  isDataChanged = true;
}

int UserGearData::GetObtainLevel(int enhancedLevel) const { return obtainLevels.GetOr(enhancedLevel); }

}  // namespace qm
