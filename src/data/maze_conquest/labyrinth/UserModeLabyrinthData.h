#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/BaseUserData.h"
#include "data/maze_conquest/labyrinth/LabyrinthStageData.h"

namespace qm {

struct LabyrinthFloorData;

/// The labyrinth is not playable, and nothing lays out its stages; but every save carries its part.
class UserModeLabyrinthData final : public BaseUserData {
 public:
  int dateIndex = 0;
  float power = 0;
  int floorIndex = 0;
  int stageIndex = 0;
  int monsterKills = 0;
  std::vector<int> items;
  OrderedMap<int, LabyrinthStageData> stages;
  std::optional<RelicBattleData> relics;

  const LabyrinthFloorData* GetFloorData() const;
  const LabyrinthStageData* GetStageData(int index) const { return stages.Find(index); }
  /// The first block found on the diagonal: block k of the k-th stage.
  const LabyrinthBlockData* GetBlockData() const;
  /// The team on the first block of stage `index`.
  std::optional<LabyrinthMonsterData> GetMonsterData(int index) const;
  /// Lays the current floor out afresh; when that fails, the stages stay as they were.
  void GenerateNewLabyrinth();
  /// That team, or else a new one for the last block of the current stage's template, which is not stored.
  std::optional<LabyrinthMonsterData> GenerateMonsterData(int index);
  void NextFloor();
  void NextStage();

  FIELDS(dateIndex, power, floorIndex, stageIndex, monsterKills, items, stages, relics)
};

}  // namespace qm
