#pragma once

#include "data/maze_conquest/maze/MazeBlockData.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Image;
class Text;

/// What an item does, with its Use button and, for an item still on its block, its Store button.
class PopupMazeItemInfo final : public BaseUI {
 public:
  void OnCreate() override;
  /// Without a store action, the Store button is hidden.
  void Open(MazeBlockType kind, Callback<> use, Callback<> store = {});

 private:
  MazeBlockType itemType = MazeBlockType::None;
  Callback<> useAction, storeAction;
  Ref<Text> txName, txDescription;
  Ref<Image> icon;
  Ref<Button> btUse, btStore;
  FIELDS(txName, txDescription, icon, btUse, btStore)
};

}  // namespace qm
