/*
 * Works out what a choice of tokens and gears would do for one gear's experience, and spends it on
 * request. Adding puts entries into materials, each with a slot number, and the figures for
 * experience, level and gold are computed from that list at each call, so nothing has to be
 * refreshed after a change. Apply grants the capped sum, uses up the materials and gold, and
 * leaves the list empty.
 */
#include "heroes/management/gear/GearEnhancement.h"

#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/gears/UserGearData.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/units/RarityData.h"
#include "foundation/enums/Rarity.h"

namespace qm {

namespace {

constexpr std::string_view kSource = "gear_enhance";

// AutoSelect divides by this as an integer, so a token's table value must be at least 1.
int ExpOf(ItemType token) { return TruncateToInt(StaticTable<StaticItemData>().GetData(token)->value); }

}  // namespace

const GearRarityData& GearEnhancement::Grade() const { return *uGear->gearData()->rarityData(); }

std::vector<std::shared_ptr<UserGear>> GearEnhancement::GetCandidates() const {
  auto gears = Filtered(SavePart<UserGearData>().acquiredGears, [this](const auto& gear) {
    return gear != uGear && !gear->isLocked && gear->equippedHeroId == UserGear::kNobody;
  });
  // The id settles ties, so gears of one rarity keep their order between calls.
  SortBy(gears, [](const auto& gear) { return std::pair(gear->gearData()->rarity, gear->id); });
  return gears;
}

int GearEnhancement::GetTokensLeft(ItemType token) const {
  const Material* placed = FindBy(materials, &Material::token, token);
  return SaturateToInt(ItemUtils::GetQuantityHave(token)) - (placed ? placed->quantity : 0);
}

int GearEnhancement::GetTokensForNextLevel(ItemType token) const {
  // Rounded up so that the level is really reached: with 250 missing and 100 a token, 3 are
  // needed. Division of integers would already have dropped to 2.
  return std::min(GetTokensLeft(token), CeilToInt(static_cast<double>(GetExpRemainingNextLevel()) / ExpOf(token)));
}

bool GearEnhancement::Uses(const std::shared_ptr<UserGear>& gear) const {
  return FindBy(materials, &Material::gear, gear) != nullptr;
}

// Takes the lowest number not in use, as removals leave gaps: with 0 and 2 taken it gives 1. It
// does not look at slotCount, so a free slot must be checked for beforehand.
int GearEnhancement::GetFirstFreeSlot() const {
  int slot = 0;
  while (FindBy(materials, &Material::slot, slot)) ++slot;
  return slot;
}

bool GearEnhancement::AddToken(ItemType token, int quantity) {
  // Nothing to place counts as success and takes no slot, so AutoSelect can pass a count of 0.
  if (quantity < 1) return true;
  if (Material* placed = FindBy(materials, &Material::token, token)) {
    placed->quantity += quantity;
    return true;
  }
  if (!HasFreeSlot()) return false;
  materials.push_back({.token = token, .quantity = quantity, .slot = GetFirstFreeSlot()});
  return true;
}

bool GearEnhancement::AddGear(std::shared_ptr<UserGear> gear) {
  // Tested before the gear goes in, so the last gear may overshoot the maximum; GetCappedExp cuts
  // off the excess.
  if (GetCappedExp() >= Grade().MaxExp()) return false;
  materials.push_back({.gear = std::move(gear), .slot = GetFirstFreeSlot()});
  return true;
}

void GearEnhancement::AutoSelect() {
  materials.clear();
  for (const auto& gear : GetCandidates()) {
    // Candidates are sorted by rarity, so the first one above ElitePlus can end the loop.
    if (!HasFreeSlot() || gear->gearData()->rarity > Rarity::ElitePlus || !AddGear(gear)) break;
  }
  if (!materials.empty()) return;
  // Elite tokens are counted first, as many as fit in the need, and rare ones fill up what is left; the rare ones
  // still take the first slot. Rounding down may leave the gear short of the next level.
  const int need = GetExpRemainingNextLevel();
  // If an elite token gave 100 and a rare one 30, a need of 250 would take 2 elite and 1 rare, 230
  // in all.
  const int elite = std::min(GetTokensLeft(ItemType::GEAR_MATERIAL_ELITE), need / ExpOf(ItemType::GEAR_MATERIAL_ELITE));
  const int rare =
      std::min(GetTokensLeft(ItemType::GEAR_MATERIAL_RARE),
               (need - elite * ExpOf(ItemType::GEAR_MATERIAL_ELITE)) / ExpOf(ItemType::GEAR_MATERIAL_RARE));
  AddToken(ItemType::GEAR_MATERIAL_RARE, rare);
  AddToken(ItemType::GEAR_MATERIAL_ELITE, elite);
}

int GearEnhancement::GetMaterialExp() const {
  return SaturateToInt(SumOf(materials, [](const Material& material) {
    return material.gear ? material.gear->GetMaterialExp() : int64_t{material.quantity} * ExpOf(material.token);
  }));
}

int GearEnhancement::GetCappedExp() const {
  // With 900 of at most 1000, material worth 300 gives 1000 and material worth 40 gives 940.
  return uGear->exp + std::clamp(Grade().MaxExp() - uGear->exp, 0, GetMaterialExp());
}

int GearEnhancement::GetLevelAfter() const { return Grade().GetLevelByExp(GetCappedExp()); }

int GearEnhancement::GetExpRemainingNextLevel() const {
  // Counts from the level the chosen material already reaches, not from the gear's present one. At
  // the maximum there is no next level to look up, hence 0.
  return GetCappedExp() < Grade().MaxExp() ? Grade().GetExpOfLevel(GetLevelAfter() + 1) - GetCappedExp() : 0;
}

void GearEnhancement::Apply() {
  const int levelBefore = uGear->GetLevel();
  // The cost must be read before the list is emptied, or it would come out as 0.
  const int goldNeed = GetGoldNeed();
  uGear->Enhance(GetCappedExp() - uGear->exp);
  const std::vector<Material> used = std::exchange(materials, {});
  for (const Material& material : used) {
    if (material.gear) SavePart<UserGearData>().RemoveGear(material.gear->id);
  }
  // Rare tokens, then elite ones, then the gold, whichever slots the tokens took.
  for (const ItemType token : kTokens) {
    if (const Material* placed = FindBy(used, &Material::token, token))
      ItemUtils::Consume(token, placed->quantity, kSource);
  }
  ItemUtils::Consume(ItemType::GOLD, goldNeed, kSource);
  // Every level passed is tested, not just the last: going from 3 to 7 tests 4, 5, 6 and 7.
  for (int level = levelBefore + 1; level <= uGear->GetLevel(); ++level) {
    if (UserGearData::IsMilestoneLevel(level)) SavePart<UserGearData>().AccumulateLevels(level);
  }
}

}  // namespace qm
