#pragma once

#include <optional>

#include "data/heroes/SaveTeamData.h"
#include "data/heroes/UserHero.h"
#include "engine/core/Signal.h"

namespace qm {

struct TeamData;

/// The team that the player is putting together for one mode. Each edit shows in the mode's stored team at once, if
/// there is one; only `Save` has it written.
class LineUp {
 public:
  /// Adventures have three slots, and the campaign and the world boss five from stage 4-1 on.
  static int AdventureSlotCount(GameMode mode, int stageId);
  /// The heroes that may fight in the mode, strongest first.
  static UserHeroList Candidates(GameMode mode, FactionType faction);

  /// `mayBorrow` starts an empty team from a copy of the campaign's.
  LineUp(GameMode mode, int slotCount, bool mayBorrow = false);

  const SaveTeamData& Team() const { return curSaveTeam; }
  TeamData GetTeamData() const;
  std::optional<int64_t> HeroAt(int slot) const;
  std::optional<int> SlotOf(int64_t heroId) const;
  /// A team holds one hero of each kind.
  bool HoldsKind(HeroID kind) const;

  /// Into the lowest free slot, if there is one.
  std::optional<int> Add(int64_t heroId);
  void Remove(int slot);
  /// Changes places with whoever stands there.
  void Move(int64_t heroId, int slot);
  void Save();

 private:
  /// The campaign's first three slots are the ones that start the fight.
  void ValidateCampaignSlots();
  void ShowInStoredTeam();

  GameMode mode;
  int slotCount;
  SaveTeamData curSaveTeam;
  bool isBorrowed = false;
};

/// Uploads the player's arena entry with `DynamicValue::teamA` and one more battle today, and only then pays and
/// counts.
void PlayArena(Callback<bool> callback);

}  // namespace qm
