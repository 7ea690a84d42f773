/*
 * Shows a monster block's line-up and lets the player start the battle when the opener allows it.
 * It also holds the detail loader that the item popup shares.
 */
#include "features/maze/PopupMazeMonsterInfo.h"

#include <exception>

#include "common/cells/CellHero.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"

namespace qm {
// A type without a detail leaves all three widgets as they were.
void LoadBlockDetail(MazeBlockType type, Text& name, Text& description, Image& icon) {
  const MazeBlockDetail* detail = ModeMazeData::Get().GetBlockDetail(type);
  if (!detail) return;
  name.SetText(detail->GetName());
  description.SetText(detail->GetDescription());
  icon.SetPicture(detail->icon);
}

REGISTER(PopupMazeMonsterInfo)

void PopupMazeMonsterInfo::OnCreate() {
  btBattle->OnClick(this, [this] {
    // The popup closes before the battle action runs.
    Close();
    battleAction();
  });
}

void PopupMazeMonsterInfo::Open(const MazeBlockData& block, bool isBattle, Callback<> actionBattle) {
  if (!block.monsters) return;
  battleAction = std::move(actionBattle);
  try {
    Fill(block, isBattle);
    // Shown only once filled; if filling throws, the popup is hidden instead of appearing half
    // loaded.
    Show();
  } catch (const std::exception& error) {
    DebugCustom::LogError("[MazeMonsterInfo] {0}", error.what());
    Hide();
  }
}

void PopupMazeMonsterInfo::Fill(const MazeBlockData& block, bool isBattle) {
  LoadBlockDetail(block.type, *txName, *txDescription, *icon);
  ShowLineUp(cells, block.monsters->heroes);
  btBattle->SetActive(isBattle);
}

}  // namespace qm
