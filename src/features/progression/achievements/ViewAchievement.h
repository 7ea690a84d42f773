#pragma once

#include <vector>

#include "data/achievements/AchievementData.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class CellReward;
class Image;
class ListView;
class Text;

class ElementAchievement final : public Component {
 public:
  void OnCreate() override;
  void Load(AchievementID achievementId);

 private:
  void Refresh();
  void ClickBtClaim();

  AchievementID id = AchievementID::None;

  Picture barReady, barProgress;
  Ref<Text> txName, txDescription, txProgress;
  Ref<Image> imgProgress;
  std::vector<Ref<CellReward>> cellRewards;
  Ref<Button> btClaim;
  Ref<Node> objReady, objCompleted;
  FIELDS(barReady, barProgress, txName, txDescription, txProgress, imgProgress, cellRewards, btClaim, objReady,
         objCompleted)
};

/// The rows keep their places while the view is shown, so that a ladder can be claimed step after step.
class ViewAchievement final : public Component {
 public:
  void OnShow() override;

 private:
  void Reload();

  Ref<ListView> scroller;
  FIELDS(scroller)
};

}  // namespace qm
