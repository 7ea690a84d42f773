#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "data/heroes/SaveTeamData.h"
#include "data/heroes/UserHero.h"
#include "engine/core/Lists.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/SummonType.h"

namespace qm {

struct HeroDataModel;

/// The roster with its teams, slots and counters.
class UserHeroData final : public BaseUserData {
 public:
  HeroID starterHero = {};
  std::int64_t newHeroId = 0;
  int highestDualTeamPower = 0;
  bool isAutoRetire = false;
  bool isRewardedGuide = false;
  bool isEvolved = false;
  /// Own and lent heroes. Asking for a shared hero's level may reorder them, so walk a copy when you do.
  UserHeroList acquiredHeroes;
  std::vector<HeroID> revealedHeroes;
  OrderedMap<HeroID, int> fragments;
  OrderedMap<GameMode, SaveTeamData> savedTeams;
  int buyInventorySlot = 0;
  int buyPentagramSlot = 0;
  OrderedMap<int, std::vector<int>> acquiredSkins;
  bool isSummonedX10 = false;
  int summonAccumulation = 0;
  int summonTotal = 0;
  int summonNormalX10 = 0;
  int summonFactionX10 = 0;
  int totalAcquiredHeroes = 0;
  int totalRetire = 0;
  int highestLevelHero = 0;
  Rarity highestRarity = Rarity::Common;
  FIELDS(starterHero, newHeroId, highestDualTeamPower, isAutoRetire, isRewardedGuide, isEvolved, acquiredHeroes,
         revealedHeroes, fragments, savedTeams, buyInventorySlot, buyPentagramSlot, acquiredSkins, isSummonedX10,
         summonAccumulation, summonTotal, summonNormalX10, summonFactionX10, totalAcquiredHeroes, totalRetire,
         highestLevelHero, highestRarity)

  /// The order of the roster and the shared level are up to date.
  bool isOrderByLevel = false;

  void InitData() override;
  void ValidateData() override;

  // The roster.
  std::shared_ptr<UserHero> GetData(std::int64_t id) const;
  bool IsAcquiredHero(std::int64_t id) const { return GetData(id) != nullptr; }
  /// Lent heroes included; `None` gives all.
  UserHeroList GetHeroByFaction(FactionType faction) const;
  /// Without the lent ones.
  UserHeroList GetOwnHeroes() const;
  int GetUniqueAcquiredHeroes() const;
  bool IsAnyHeroReadyToEvolve() const { return AnyOf(acquiredHeroes, &UserHero::IsReadyToEvolve); }
  /// Always a new record, also for a hero that is held already. Null for a hero that does not exist.
  std::shared_ptr<UserHero> ReceiveNewHero(HeroID sourceId, Rarity rarity, std::string_view source);
  /// Enters the hero into the gallery; `showReveal` queues the show of a first SR or SSR.
  void RevealHero(HeroID id, bool showReveal);
  /// One above the highest id held, so ids are used again.
  std::int64_t GetNewHeroId();
  void RemoveHero(std::int64_t id, std::string_view source);
  void RemoveHeroes(const std::vector<std::int64_t>& ids, std::string_view source);
  void SetStarterHero(HeroID id);
  void AccumulateAcquiredHeroes(int count);
  void AccumulateRetireHeroes(int count);
  void ToggleAutoRetire(bool isOn);

  int GetQuantityFragmentHave(HeroID id) const;
  void ReceiveFragments(HeroID id, int quantity);
  void ConsumeFragments(HeroID id, int quantity);

  // The Fountain of Life lifts its heroes to the level of the fifth best hero outside it.
  void OrderAcquiredHeroes();
  /// Also marks the part as changed.
  void MarkOrderChanged();
  int GetSharingLevel();
  const UserHeroList& GetTopLevelHeroes();
  /// The same heroes, found without ordering the roster or changing anything of it, for what only shows them.
  UserHeroList FindTopLevelHeroes() const;
  int GetFountainHeroes() const;
  int GetOpenedPentagramSlot() const;
  int GetCostBuyPentagramSlot() const;
  bool BuyPentagramSlot();

  // The hero bag.
  int GetSlotCapacity() const;
  int GetCostSlots() const;
  bool CanPurchaseSlots() const;
  void PurchaseSlots();

  // Teams.
  void SaveTeam(GameMode gameMode, SaveTeamData data);
  /// A copy, after the stored team has been cleaned; empty if none is stored.
  SaveTeamData GetSavedTeam(GameMode gameMode);
  /// Takes out heroes that are gone or have fallen in that mode, and slots that do not exist.
  void ValidateTeam(SaveTeamData& data, GameMode gameMode);
  void CheckTeamPower();
  int GetHighestDualTeamPower();
  /// The five best different own heroes, by slot.
  OrderedMap<std::string, HeroDataModel> AutoDualTeam() const;

  // Heroes lent for one mode.
  void Recruit(GameMode gameMode, const HeroDataModel& data);
  void RemoveRecruitHeroes(GameMode gameMode);

  void AccumulateSummon(int quantity, SummonType type);
  void ResetSummonAccumulation();

  bool IsAvailableRewardGuide() const;
  /// Once: the two copies of the starter hero that the evolution guide needs.
  void RewardGuide();

 private:
  void RemoveHeroSaveTeams(std::int64_t id);
  std::shared_ptr<UserHero> Enlist(HeroID sourceId, Rarity rarity, int level);

  int sharingLevel = 1;
  UserHeroList topLevelHeroes;
};

}  // namespace qm
