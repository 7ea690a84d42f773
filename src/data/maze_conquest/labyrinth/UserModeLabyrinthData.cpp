#include "data/maze_conquest/labyrinth/UserModeLabyrinthData.h"

#include "battle/core/stats/TeamData.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/heroes/UserHeroData.h"
#include "data/maze_conquest/labyrinth/ModeLabyrinthData.h"
#include "engine/core/Lists.h"

namespace qm {

REGISTER_SAVE_PART(UserModeLabyrinthData, 170, "labyrinth", "key_user_labyrinth", "load_labyrinth_error")

const LabyrinthFloorData* UserModeLabyrinthData::GetFloorData() const {
  return ModeLabyrinthData::Get().GetFloorData(floorIndex);
}

const LabyrinthBlockData* UserModeLabyrinthData::GetBlockData() const {
  int place = 0;
  for (const auto& [index, stage] : stages) {
    if (const LabyrinthBlockData* block = ItemAt(stage.blocks, place++)) return block;
  }
  return nullptr;
}

std::optional<LabyrinthMonsterData> UserModeLabyrinthData::GetMonsterData(int index) const {
  const LabyrinthStageData* stage = GetStageData(index);
  return stage && !stage->blocks.empty() ? stage->blocks.front().monsters : std::nullopt;
}

std::optional<LabyrinthMonsterData> UserModeLabyrinthData::GenerateMonsterData(int index) {
  if (auto existing = GetMonsterData(index)) return existing;
  if (power <= 0) power = static_cast<float>(SavePart<UserHeroData>().GetHighestDualTeamPower());
  isDataChanged = true;
  const LabyrinthFloorData* floor = GetFloorData();
  const LabyrinthStageData* stage = ModeLabyrinthData::Get().GetStageData(stageIndex);
  if (!floor || !stage || stage->blocks.empty()) return std::nullopt;

  const LabyrinthBlockType type = stage->blocks.back().type;
  const LabyrinthBlockDetail* kind = ModeLabyrinthData::Get().GetBlockDetail(type);
  const float teamPower = floor->powerNormalEnemies * (kind ? kind->specialEnemyPower : 1) * power;
  const auto difficulty = type == LabyrinthBlockType::Boss ? RandomTeamDifficulty::Hard : RandomTeamDifficulty::ByLevel;
  const TeamData team = GameUtils::CreateRandomTeam(teamPower, difficulty, /*isDuplicateHeroes=*/true);
  return LabyrinthMonsterData{.index = index, .type = type, .heroes = LineUpOf(team)};
}

void UserModeLabyrinthData::NextFloor() {
  if (floorIndex >= Count(ModeLabyrinthData::Get().floors) - 1) return;
  ++floorIndex;
  stages.clear();
  isDataChanged = true;
}

void UserModeLabyrinthData::NextStage() {
  if (stageIndex >= Count(ModeLabyrinthData::Get().stages) - 1) return;
  ++stageIndex;
  isDataChanged = true;
}

}  // namespace qm
