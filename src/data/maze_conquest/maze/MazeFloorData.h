#pragma once

#include <optional>

#include "data/maze_conquest/maze/MazeBlockData.h"

namespace qm {

NAMED_ENUM(MazeFloorType, Monster, Boss, Rewarded);

/// The recipe of a floor: how many blocks of each kind it has.
struct MazeFloorData {
  int floorIndex = 0;
  MazeFloorType type = MazeFloorType::Monster;
  int monsters = 0;  ///< Bosses included. Eliminating them all completes the floor.
  int maxNormalMonsters = 0;
  int boss = 0;
  float powerNormalMonsters = 1;  ///< Times the player's best team power.
  int items = 0;
  int temples = 0;
  int recruits = 0;
  int bags = 0;
  int goblins = 0;
  FIELDS(floorIndex, type, monsters, maxNormalMonsters, boss, powerNormalMonsters, items, temples, recruits, bags,
         goblins)

  /// Empty if the floor asks for more special monsters or items than their limits allow.
  std::optional<MazeBlocks> GenerateMaze() const;
  /// What a Rewarded floor's chest holds; the grand chest of floor 8 holds more.
  std::vector<RewardData> GetChestRewards() const;
  /// One reward drawn from a lost bag.
  static RewardData GetBagRewards();
};

}  // namespace qm
