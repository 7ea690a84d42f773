#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/challenges/BaseModeData.h"
#include "data/maze_conquest/labyrinth/LabyrinthStageData.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Prefab.h"

namespace qm {

NAMED_ENUM(LabyrinthFloorType, None, Easy, Medium, Hard);

/// The stages of a floor, by index.
using LabyrinthStages = OrderedMap<int, LabyrinthStageData>;

/// What a floor is laid out by: the labyrinth screen, whose layout pattern it draws.
class LabyrinthLayout {
 public:
  virtual ~LabyrinthLayout() = default;
  /// Every block type of the layout pattern other than `None`, floor by floor, stage by stage, block by block.
  virtual std::vector<LabyrinthBlockType> GetListBlockLabyrinthType() const = 0;
};

struct LabyrinthFloorData {
  int floorIndex = 0;
  LabyrinthFloorType type = LabyrinthFloorType::None;
  /// The template of the screen whose layout the floor takes.
  Prefab labyrinthController;
  float powerNormalEnemies = 1;  ///< Times the player's best team power.
  FIELDS(floorIndex, type, labyrinthController, powerNormalEnemies)

  // What the last generation counted in the layout.
  mutable int normalEnemies = 0, eliteEnemies = 0, boss = 0;
  mutable int shops = 0, recruits = 0, heals = 0, revivals = 0;

  /// Counts the kinds of block of the floor's layout. Nothing lays its stages out yet, so a floor with enemies
  /// yields none; one without gives an empty labyrinth.
  std::optional<LabyrinthStages> GenerateLabyrinth() const;
  void ResetBlock() const;

 private:
  void CountBlocks(const std::vector<LabyrinthBlockType>& types) const;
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

  /// Every block type other than `None`, floor by floor, stage by stage, block by block.
  std::vector<LabyrinthBlockType> GetBlockTypes() const;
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
  const LabyrinthPattern* GetPattern(int index) const;

  FIELDS(patterns, floors, stages, blocks)
};

}  // namespace qm
