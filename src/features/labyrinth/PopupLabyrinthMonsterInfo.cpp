#include "features/labyrinth/PopupLabyrinthMonsterInfo.h"

#include <exception>

#include "common/cells/CellHero.h"
#include "data/GameData.h"
#include "data/maze_conquest/labyrinth/ModeLabyrinthData.h"
#include "data/maze_conquest/labyrinth/UserModeLabyrinthData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"

namespace qm {

REGISTER(PopupLabyrinthMonsterInfo)

namespace {

/// The name of the kind of block at place `index` of stage `index`, as the monster data keep it.
std::string BlockName(int index) {
  const LabyrinthStageData* stage = SavePart<UserModeLabyrinthData>().GetStageData(index);
  const LabyrinthBlockData* block = stage ? ItemAt(stage->blocks, index) : nullptr;
  const LabyrinthBlockDetail* detail = block ? ModeLabyrinthData::Get().GetBlockDetail(block->type) : nullptr;
  if (!detail) throw ContentError(Format("The labyrinth has no block {0} to name.", index));
  return detail->GetName();
}

}  // namespace

void PopupLabyrinthMonsterInfo::OnCreate() { btBattle->OnClick(this, &PopupLabyrinthMonsterInfo::ClickBtBattle); }

void PopupLabyrinthMonsterInfo::Open(const LabyrinthMonsterData& data, bool isBattle, Callback<> battle) {
  monsterData = data;
  actionBattle = std::move(battle);
  try {
    Fill(isBattle);
    Show();
  } catch (const std::exception& error) {
    DebugCustom::LogError("[LabyrinthMonsterInfo] {0}", error.what());
    Hide();
  }
}

void PopupLabyrinthMonsterInfo::Fill(bool isBattle) {
  txName->SetText(BlockName(monsterData->index));
  ShowLineUp(cells, monsterData->heroes);
  btBattle->SetActive(isBattle);
}

void PopupLabyrinthMonsterInfo::ClickBtBattle() {
  Close();
  actionBattle();
}

}  // namespace qm
