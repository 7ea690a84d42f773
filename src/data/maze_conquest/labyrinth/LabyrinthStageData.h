/*
 * Describes the contents of a labyrinth floor as plain data: a row holds blocks, and a block holds
 * whatever its type needs, such as enemies, heroes or relics. Rows and blocks each carry their own
 * reveal state, and nothing here keeps the two in step.
 */
#pragma once

#include <optional>
#include <vector>

#include "data/maze_conquest/relics/RelicBattleData.h"
#include "data/online/HeroDataModel.h"

namespace qm {

NAMED_ENUM(LabyrinthBlockType, None, Beginner, NormalEnemy, EliteEnemy, Boss, Recruit, Shop, Revival, Heal);
NAMED_ENUM(LabyrinthBlockState, Unrevealed, Revealed, Completed);
NAMED_ENUM(LabyrinthStageState, Unrevealed, Revealed, Completed);

struct LabyrinthMonsterData {
  int index = 0;
  LabyrinthBlockType type = LabyrinthBlockType::None;
  int blockOpened = 0;
  HeroLineUp heroes;
  FIELDS(index, type, blockOpened, heroes)
};

struct LabyrinthBlockData {
  int index = 0;
  // `isMonster` accepts normal and elite enemies only; a Boss block answers false and needs its
  // own test.
  LabyrinthBlockType type = LabyrinthBlockType::None;
  LabyrinthBlockState state = LabyrinthBlockState::Unrevealed;
  std::optional<LabyrinthMonsterData> monsters;
  std::vector<HeroDataModel> assistHeroes;
  // Having no list and having an empty list are different states here.
  std::optional<std::vector<RelicModelData>> relics;
  bool isPickedRelic = false;
  FIELDS(index, type, state, monsters, assistHeroes, relics, isPickedRelic)

  bool isMonster() const { return type == LabyrinthBlockType::NormalEnemy || type == LabyrinthBlockType::EliteEnemy; }
};

/// One row of a floor.
struct LabyrinthStageData {
  int index = 0;
  LabyrinthStageState state = LabyrinthStageState::Unrevealed;
  std::vector<LabyrinthBlockData> blocks;
  FIELDS(index, state, blocks)
};

}  // namespace qm
