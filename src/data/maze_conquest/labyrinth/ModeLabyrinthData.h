#pragma once

#include <string>
#include <vector>

#include "data/challenges/BaseModeData.h"
#include "data/maze_conquest/labyrinth/LabyrinthStageData.h"

namespace qm {

NAMED_ENUM(LabyrinthFloorType, None, Easy, Medium, Hard);

struct LabyrinthFloorData {
  int floorIndex = 0;
  LabyrinthFloorType type = LabyrinthFloorType::None;
  float powerNormalEnemies = 1;  ///< Times the player's best team power.
  FIELDS(floorIndex, type, powerNormalEnemies)
};

struct LabyrinthPatternStage {
  std::vector<LabyrinthBlockType> blocks;  ///< `None` leaves a place empty.
  FIELDS(blocks)
};

struct LabyrinthPatternFloor {
  std::vector<LabyrinthPatternStage> stages;
  FIELDS(stages)
};

struct LabyrinthPattern {
  std::vector<LabyrinthPatternFloor> floors;
  FIELDS(floors)
};

struct LabyrinthBlockDetail {
  LabyrinthBlockType typeBlock = LabyrinthBlockType::None;
  float specialEnemyPower = 1;
  std::string Name;
  FIELDS(typeBlock, specialEnemyPower, Name)

  std::string GetName() const;
};

class ModeLabyrinthData final : public BaseModeData {
 public:
  std::vector<LabyrinthPattern> patterns;
  std::vector<LabyrinthFloorData> floors;
  std::vector<LabyrinthStageData> stages;  ///< Templates.
  std::vector<LabyrinthBlockDetail> blocks;

  static const ModeLabyrinthData& Get();

  const LabyrinthFloorData* GetFloorData(int index) const;
  const LabyrinthStageData* GetStageData(int index) const;
  const LabyrinthBlockDetail* GetBlockDetail(LabyrinthBlockType type) const;

  FIELDS(patterns, floors, stages, blocks)
};

}  // namespace qm
