/*
 * Shows an item's details and runs the action its opener gave for the tapped button.
 */
#include "features/maze/PopupMazeItemInfo.h"

#include "features/maze/PopupMazeMonsterInfo.h"

#include "data/maze_conquest/maze/ModeMazeData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(PopupMazeItemInfo)

void PopupMazeItemInfo::OnCreate() {
  // The lambda reads the member at the tap, so it runs the action of the latest Open.
  btUse->OnClick(this, [this] { useAction(); });
  btStore->OnClick(this, [this] { storeAction(); });
}

void PopupMazeItemInfo::Open(MazeBlockType kind, Callback<> use, Callback<> store) {
  itemType = kind;
  useAction = std::move(use);
  // Tested before the move below, which may leave store empty.
  btStore->SetActive(static_cast<bool>(store));
  storeAction = std::move(store);
  LoadBlockDetail(kind, *txName, *txDescription, *icon);
  Show();
}

}  // namespace qm
