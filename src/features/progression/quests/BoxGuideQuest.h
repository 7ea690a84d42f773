#pragma once

#include "engine/scene/Component.h"

namespace qm {

class Button;
class CellReward;
class Image;
class Text;

/// The campaign view's note of the current guide quest.
class BoxGuideQuest final : public Component {
 public:
  void OnCreate() override;
  /// Shows the current task, or hides the box if there is none.
  void CheckActive();

 private:
  void ClickBtGo();
  void ClickBtClaim();

  /// Hides the box for good.
  bool isLocked = false;
  Ref<CellReward> cellReward;
  Ref<Text> txDescription, txProgress;
  Ref<Image> imgProgress;
  Ref<Button> btGo, btClaim;
  FIELDS(isLocked, cellReward, txDescription, txProgress, imgProgress, btGo, btClaim)
};

}  // namespace qm
