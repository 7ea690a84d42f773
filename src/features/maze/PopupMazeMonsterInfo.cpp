#include "features/maze/PopupMazeMonsterInfo.h"

#include <exception>

#include "battle/core/stats/TeamData.h"
#include "common/cells/CellHero.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"

namespace qm {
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
    Close();
    battleAction();
  });
}

void PopupMazeMonsterInfo::Open(const MazeBlockData& block, bool isBattle, Callback<> actionBattle) {
  if (!block.monsters) return;
  battleAction = std::move(actionBattle);
  try {
    Fill(block, isBattle);
    Show();
  } catch (const std::exception& error) {
    DebugCustom::LogError("[MazeMonsterInfo] {0}", error.what());
    Hide();
  }
}

void PopupMazeMonsterInfo::Fill(const MazeBlockData& block, bool isBattle) {
  LoadBlockDetail(block.type, *txName, *txDescription, *icon);
  for (const Ref<CellHero>& cell : cells) cell->Hide();
  for (const auto& [slot, unit] : block.monsters->heroes) {
    const int index = std::stoi(slot);
    if (!TeamData::IsSlot(index) || index >= Count(cells)) continue;
    CellHeroData data(unit);
    data.isShowHp = data.isShowEnergy = true;
    data.hpRemaining = unit.hpRemaining;
    data.energyRemaining = unit.energyRemaining;
    data.isDead = unit.hpRemaining <= 0;
    cells[index]->Load(std::move(data));
    cells[index]->Show();
  }
  btBattle->SetActive(isBattle);
}

}  // namespace qm
