#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Image;
class LConquest;
class PopupConquestStagePortal;
class Text;

/// A stage of the portal, which takes the marker there.
class ConquestBoxStagePortal final : public Component {
 public:
  void OnCreate() override;
  void Load(PopupConquestStagePortal& popup, int stageIndex);

  Ref<Image> imgStage;
  Color colorLock, colorUnlock;
  Ref<Text> txStage;
  std::vector<Ref<Node>> objStars;
  Ref<Button> btTeleport;
  FIELDS(imgStage, colorLock, colorUnlock, txStage, objStars, btTeleport)

 private:
  void ClickBtTeleport();

  Ref<PopupConquestStagePortal> popupController;
  int index = 0;
};

/// Every stage of the level at once, for a quick way to any of them.
class PopupConquestStagePortal final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void SetController(LConquest& controller) { uiController = &controller; }
  void Reload();
  void Teleport(int index);

  Ref<Button> btClose, btBackground;
  std::vector<Ref<ConquestBoxStagePortal>> boxes;
  FIELDS(btClose, btBackground, boxes)

 private:
  Ref<LConquest> uiController;
};

}  // namespace qm
