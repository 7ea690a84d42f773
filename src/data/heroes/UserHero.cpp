/*
 * Implements one hero's levels, evolution, gear and costs on top of the roster and the static
 * tables. A hero in the fountain takes its effective level from the roster, which may have to rank
 * its heroes to answer. Changes to level or rarity therefore call `MarkOrderChanged`, while
 * smaller ones only mark the data as changed. Gear is linked from the gear's side through
 * `equippedHeroId`, so worn gear is found by searching the bag. Static data is read without null
 * checks, which relies on the roster having dropped heroes that lack it.
 */
#include "data/heroes/UserHero.h"

#include <algorithm>
#include <numeric>

#include "data/GameData.h"
#include "data/bounty/UserBountyData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/UserHeroData.h"
#include "data/stats/BattleHeroData.h"
#include "data/units/StaticUnitData.h"
#include "data/units/StaticUpgradeCostData.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/FirebaseAnalyticsHelper.h"

namespace qm {
namespace {

UserHeroData& Roster() { return SavePart<UserHeroData>(); }

// Sums the costs of the steps from level 1 up to `level`. With costs 10, 20 and 30, level 3 takes
// two steps and gives 30; level 0 or 1 gives 0, and anything above 4 gives the full 60. The 64-bit
// start value keeps the sum from being added up in `int`.
std::int64_t CostToReach(int level, const std::vector<int>& costs) {
  const int steps = std::clamp(level, 1, Count(costs) + 1) - 1;
  return std::accumulate(costs.begin(), costs.begin() + steps, std::int64_t{0});
}

}  // namespace

UserHero::UserHero(std::int64_t id, HeroID sourceId, Rarity rarity, int level)
    : id(id), sourceId(sourceId), rarity(rarity), level(level) {}

const HeroData* UserHero::sourceData() const { return StaticTable<StaticUnitData>().GetHeroData(sourceId); }

const FactionData* UserHero::factionData() const { return sourceData()->factionData(); }

const AttributeData* UserHero::attributeData() const { return sourceData()->attributeData(); }

const RarityData* UserHero::rarityData() const { return StaticTable<StaticUnitData>().GetRarityData(rarity); }

// Not a pure read for a fountain hero, as it can reorder the roster. With a shared level of 120
// and a rarity cap of 100 the result is 100.
int UserHero::GetLevel() const {
  if (!isSharedLevel) return level;
  const int sharingLevel = Roster().GetSharingLevel();
  // Working out the shared level empties the fountain of a roster that has become too small.
  return isSharedLevel ? std::min(sharingLevel, rarityData()->maxLevelUpgrade) : level;
}

void UserHero::LevelUp(int levelUpgraded) {
  if (levelUpgraded < 1) return;
  // With a cap of 100 and level 95, 5 passes and 6 is refused. Comparing with the room left avoids
  // adding a huge value to `level`.
  if (levelUpgraded > rarityData()->maxLevelUpgrade - level) return DebugCustom::LogError("Max level upgrade");
  level += levelUpgraded;
  // A lifetime record: `ResetLevel` does not lower it.
  Roster().highestLevelHero = std::max(Roster().highestLevelHero, level);
  Roster().MarkOrderChanged();
  TrackingHeroInfo("upgrade");
}

void UserHero::ResetLevel() {
  isSharedLevel = false;
  level = 1;
  // Gear can require more than level 1, and `UserGearData::ValidateData` would take such pieces
  // off at the next check.
  RemoveAllGears();
  Roster().MarkOrderChanged();
  TrackingHeroInfo("reset");
}

void UserHero::ShareLevel(bool isOn) {
  isSharedLevel = isOn;
  Roster().isDataChanged = true;
}

float UserHero::GetCombatPower(bool isOnlyBasseStats) const {
  // The base variant passes on only kind, rarity and level, so worn gear cannot affect it. The
  // roster ranks heroes by it.
  const BattleHeroData snapshot =
      isOnlyBasseStats ? BattleHeroData(sourceId, rarity, GetLevel()) : BattleHeroData(*this);
  return snapshot.GetStats().GetCombatPower();
}

void UserHero::Evolve() {
  if (IsMaxedEvolution()) return;
  // Moves up one rarity and checks only the hero's maximum; whether food is at hand, and using it
  // up, is left to the caller.
  rarity = static_cast<Rarity>(ToInt(rarity) + 1);
  Roster().highestRarity = std::max(Roster().highestRarity, rarity);
  Roster().isEvolved = true;
  Roster().MarkOrderChanged();
  TrackingHeroInfo("evolve");
}

bool UserHero::IsMaxedEvolution() const { return rarity >= sourceData()->GetMaxUpgradeRarity(); }

// The result points into the static rarity row, so it is not the caller's to free. Null means that
// there is no further step, either at the top rarity or because the row's type is `None`.
const EvolutionRequirementData* UserHero::GetNextEvolutionRequirement() const {
  if (rarity >= Rarity::Ascended_5) return nullptr;
  const bool isSpecial = IsSpecialFaction(FactionOf(sourceId));
  const auto& requirement = isSpecial ? rarityData()->evolutionRequirementSpecial : rarityData()->evolutionRequirement;
  return requirement.type == EvolutionRequirementType::None ? nullptr : &requirement;
}

bool UserHero::IsReadyToEvolve() const {
  const EvolutionRequirementData* requirement = GetNextEvolutionRequirement();
  // The null check has to come before the count, which dereferences the requirement.
  if (isRecruit() || IsMaxedEvolution() || !requirement) return false;
  const auto isFood = [&](const auto& other) { return other->CanFeed(*this, *requirement); };
  return CountIf(Roster().acquiredHeroes, isFood) >= requirement->quantity;
}

// Here this hero is the food and `mainHeroId` names the one to evolve. An unknown id gives false.
bool UserHero::CanBeFood(std::int64_t mainHeroId) const {
  const std::shared_ptr<UserHero> mainHero = Roster().GetData(mainHeroId);
  const EvolutionRequirementData* requirement = mainHero ? mainHero->GetNextEvolutionRequirement() : nullptr;
  return requirement && CanFeed(*mainHero, *requirement);
}

// A hero never feeds itself, and a lent one is never food. Any type other than `SameHero` asks
// only for the same faction.
bool UserHero::CanFeed(const UserHero& mainHero, const EvolutionRequirementData& requirement) const {
  if (id == mainHero.id || isRecruit() || rarity != requirement.rarity) return false;
  if (requirement.type == EvolutionRequirementType::SameHero) return sourceId == mainHero.sourceId;
  return FactionOf(sourceId) == FactionOf(mainHero.sourceId);
}

bool UserHero::CanAutoFuse() const { return (rarity == Rarity::Rare || rarity == Rarity::Elite) && IsReadyToEvolve(); }

// A mode without an entry counts as full health, so a hero needs no record before its first battle
// there.
float UserHero::GetHpRemaining(GameMode gameMode) const { return hp.GetOr(gameMode, 1); }

void UserHero::SetHpRemaining(GameMode gameMode, float share) {
  hp[gameMode] = share;
  Roster().isDataChanged = true;
}

float UserHero::GetEnergyRemaining(GameMode gameMode) const { return energy.GetOr(gameMode); }

void UserHero::SetEnergyRemaining(GameMode gameMode, float share) {
  energy[gameMode] = share;
  Roster().isDataChanged = true;
}

std::vector<std::shared_ptr<UserGear>> UserHero::GetEquippedGears() const {
  return Filtered(SavePart<UserGearData>().acquiredGears, [&](const auto& gear) { return gear->equippedHeroId == id; });
}

std::shared_ptr<UserGear> UserHero::GetEquippedGearBySlot(GearSlotType slot) const {
  for (const auto& gear : GetEquippedGears()) {
    if (gear->gearData()->slot == slot) return gear;
  }
  return nullptr;
}

void UserHero::ChangeGear(UserGear& gear) {
  // The old piece comes off first, or two gears would claim one slot. If `gear` itself is the one
  // worn, it is taken off and put straight back; if another hero wore it, overwriting the id takes
  // it from them.
  if (const auto worn = GetEquippedGearBySlot(gear.gearData()->slot)) worn->Unequip();
  gear.equippedHeroId = id;
  SavePart<UserGearData>().isDataChanged = true;
}

void UserHero::RemoveAllGears() {
  for (const auto& gear : GetEquippedGears()) gear->Unequip();
}

// Uses the stored level, not the shared one, so a fountain hero is credited only with levels it
// gained itself.
std::int64_t UserHero::GetTotalGoldUsed() const {
  return CostToReach(level, StaticTable<StaticUpgradeCostData>().gold);
}

std::int64_t UserHero::GetTotalExpUsed() const { return CostToReach(level, StaticTable<StaticUpgradeCostData>().exp); }

std::int64_t UserHero::GetTotalDustUsed() const {
  return CostToReach(level, StaticTable<StaticUpgradeCostData>().dust);
}

std::vector<RewardData> UserHero::GetUsedResources() const {
  const RewardData used[] = {{ItemType::GOLD, GetTotalGoldUsed()},
                             {ItemType::EXP_HERO, GetTotalExpUsed()},
                             {ItemType::DUST, GetTotalDustUsed()}};
  // A level 1 hero has cost nothing and yields an empty list.
  return Filtered(used, [](const RewardData& cost) { return cost.quantity > 0; });
}

bool UserHero::IsDoingBounty() const {
  return AnyOf(SavePart<UserBountyData>().quests, [&](const auto& quest) { return Contains(quest->usedHeroes, id); });
}

// Reports the fields as they are at the time of the call, so after a level-up the event carries
// the new level.
void UserHero::TrackingHeroInfo(std::string_view state, std::string_view source, int number) const {
  FirebaseAnalyticsHelper::LogEvent("hero_info", {{"hero_id", ToInt(sourceId)},
                                                  {"hero_name", sourceData()->heroName},
                                                  {"hero_level", level},
                                                  {"hero_star", ToInt(rarity)},
                                                  {"hero_rarity", ToString(rarity)},
                                                  {"hero_faction", ToString(FactionOf(sourceId))},
                                                  {"state", state},
                                                  {"source", source},
                                                  {"number", number}});
}

}  // namespace qm
