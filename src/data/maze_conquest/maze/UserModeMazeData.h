#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/BaseUserData.h"
#include "data/maze_conquest/maze/MazeFloorData.h"
#include "platform/DateTime.h"

namespace qm {

/// The maze run of the current two-day cycle. Pointers to blocks last until the floor changes, so keep indices.
/// An operation on a block or a team that is not there does nothing.
class UserModeMazeData final : public BaseUserData {
 public:
  int dateIndex = 0;
  float power = 0;  ///< The player's team power when the run's first monsters were made.
  int floorIndex = 0;
  bool isRewarded = false;  ///< This floor's chest has been opened.
  int monsterKills = 0;
  std::vector<MazeBlockType> items;
  MazeBlocks blocks;  ///< Empty until the floor is generated.
  std::optional<RelicBattleData> relics;
  // These outlast the run.
  int completedTimes = 0;
  int fullRings = 0;
  OrderedMap<MazeBlockType, int> eliminated;

  void RefreshNewDay() override;
  /// Also sends the lent heroes home and restores the others' hp and energy.
  void Reset();
  static DateTime GetDayStart();
  static DateTime GetDayEnd();

  const MazeFloorData* GetFloorData() const;
  /// Leaves `blocks` as it is if the floor cannot be laid out.
  void GenerateNewMaze();
  bool IsCompleteFloor() const;
  void OpenChest();
  void NextFloor();
  void CompleteMaze();

  MazeBlockData* GetBlockData(int index) { return blocks.Find(index); }
  void OpenBlock(int index);
  void CompleteBlock(int index);

  MazeMonsterData* GetMonsterData(int index);
  /// The block's team, made if it has none yet.
  MazeMonsterData* GenerateMonsterData(int index);
  void Freeze(int index);
  void HealBlock(int index, float healMaxHp);
  /// A boss takes half. The block is completed when its whole team has fallen.
  void DamageToBlock(int index, float damageMaxHp);
  void RevealAllMonsters();
  void KillMonsters(MazeBlockType type);
  int GetElimitedMonsters(MazeBlockType type) const { return eliminated.GetOr(type); }

  void StoreItem(MazeBlockType type);
  void RemoveStorageItem(int index);
  void GenerateRelics(int index);
  void PickRelic(int blockIndex, const RelicModelData& relic);

  // The grid. These answer with block indices.
  static std::vector<int> GetAroundBlocks(int index, bool isAllDirection);
  bool HasPathTo(int index) const;
  /// The hidden blocks next to a path.
  std::vector<int> GetReadyBlocks() const;
  /// The blocks that are barred by a monster which is revealed, within reach and not frozen.
  std::vector<int> GetForbiddenBlockAroundMonster(bool isAllDirection) const;
  std::vector<int> GetRevealedMonsters() const;

 private:
  bool IsInState(int index, MazeBlockState state) const;

  FIELDS(dateIndex, power, floorIndex, isRewarded, monsterKills, items, blocks, relics, completedTimes, fullRings,
         eliminated)
};

}  // namespace qm
