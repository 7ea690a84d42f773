#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/items/RewardData.h"
#include "data/online/GearDataModel.h"
#include "foundation/enums/GameModeType.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

class UserGear;
struct AttributeData;
struct EvolutionRequirementData;
struct FactionData;
struct HeroData;
struct RarityData;

/// A hero of the roster. Its operations mark the current save as changed; costs are the caller's business.
class UserHero {
 public:
  std::int64_t id = 0;  ///< Unique among the heroes held now.
  HeroID sourceId = {};
  Rarity rarity = Rarity::Common;
  int level = 0;  ///< As stored; `GetLevel` is the one that counts.
  int skinId = 0;
  bool isSharedLevel = false;  ///< Sits in the Fountain of Life.
  OrderedMap<GameMode, float> hp;
  OrderedMap<GameMode, float> energy;
  GameMode mode = kOwned;  ///< The mode for which the hero is lent.
  std::vector<GearDataModel> recruitGears;
  FIELDS(id, sourceId, rarity, level, skinId, isSharedLevel, hp, energy, mode, recruitGears)

  UserHero() = default;
  UserHero(std::int64_t id, HeroID sourceId, Rarity rarity, int level);

  bool isRecruit() const { return mode != kOwned; }
  const HeroData* sourceData() const;
  const FactionData* factionData() const;
  const AttributeData* attributeData() const;
  const RarityData* rarityData() const;

  int GetLevel() const;
  /// Does nothing if that would pass the rarity's cap.
  void LevelUp(int levelUpgraded);
  void ResetLevel();
  void ShareLevel(bool isOn);
  float GetCombatPower(bool isOnlyBasseStats = false) const;

  void Evolve();
  bool IsMaxedEvolution() const;
  const EvolutionRequirementData* GetNextEvolutionRequirement() const;
  bool IsReadyToEvolve() const;
  bool CanBeFood(std::int64_t mainHeroId) const;
  bool CanAutoFuse() const;

  // Shares of full hp and energy, carried from battle to battle within a mode.
  float GetHpRemaining(GameMode gameMode) const;
  void SetHpRemaining(GameMode gameMode, float share);
  float GetEnergyRemaining(GameMode gameMode) const;
  void SetEnergyRemaining(GameMode gameMode, float share);

  std::vector<std::shared_ptr<UserGear>> GetEquippedGears() const;
  std::shared_ptr<UserGear> GetEquippedGearBySlot(GearSlotType slot) const;
  /// Puts the gear on, in place of whatever is in its slot.
  void ChangeGear(UserGear& gear);
  void RemoveAllGears();

  std::int64_t GetTotalGoldUsed() const;
  std::int64_t GetTotalExpUsed() const;
  std::int64_t GetTotalDustUsed() const;
  /// What the hero's levels have cost, which dismissing it gives back.
  std::vector<RewardData> GetUsedResources() const;

  bool IsDoingBounty() const;
  void TrackingHeroInfo(std::string_view state, std::string_view source = {}, int number = 1) const;

 private:
  static constexpr GameMode kOwned{0};

  bool CanFeed(const UserHero& mainHero, const EvolutionRequirementData& requirement) const;
};

using UserHeroList = std::vector<std::shared_ptr<UserHero>>;

}  // namespace qm
