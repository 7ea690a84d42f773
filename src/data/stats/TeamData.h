#pragma once

#include <string>
#include <vector>

#include "data/stats/BattleHeroData.h"
#include "foundation/enums/GameModeType.h"

namespace qm {

struct SaveTeamData;

struct SlotData {
  int index = 0;
  BattleHeroData battleData;
  FIELDS(index, battleData)
};

/// One side of a battle.
struct TeamData {
  static constexpr int kSlotCount = 5;

  /// Hero records by the decimal text of their slot. They may come from another player: other keys are skipped.
  using HeroTable = OrderedMap<std::string, HeroDataModel>;

  bool isTeamA = false;
  std::string userName;
  std::vector<SlotData> slots;  ///< In the order of their source, not by index.
  std::vector<StatModifier> teamModifiers;
  FIELDS(isTeamA, userName, slots, teamModifiers)

  TeamData() = default;
  /// The player's team, with the hp and energy that its heroes have left in that mode.
  TeamData(const SaveTeamData& savedTeamData, GameMode gameMode);
  TeamData(bool isTeamA, const HeroTable& heroes);
  /// An opposing team without its fallen.
  explicit TeamData(const HeroTable& heroes);

  static bool IsSlot(int index) { return index >= 0 && index < kSlotCount; }

  /// 1 for three of a faction, 2 for three and two, 3 for four, 4 for five. Light heroes join the largest group; Dark
  /// heroes never count and bring bonuses of their own.
  int GetFactionBonus() const;
  /// What every hero of the team receives.
  std::vector<StatModifier> GetModifiers() const;
  float GetBattlePower() const;
};

}  // namespace qm
