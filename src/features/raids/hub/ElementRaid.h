#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HandNavigationType.h"

namespace qm {

class Button;
class CellReward;
class Image;
class RaidModeData;
class ScrollView;
class Text;

/// One raid in the hub: what it pays at the chosen difficulty, and the way in, free or for stamina.
class ElementRaid final : public Component {
 public:
  void Initialize();
  void Reload(int difficultyIndex);

  /// The raid's record of the game-mode table.
  GameMode mode = GameMode::Gold;

  Ref<Image> icMode;
  Ref<Text> txModeName, txStamina, txFree;
  Ref<Button> btPlay, btFree;
  Ref<Node> objCompleted;
  Ref<ScrollView> scrollRewards;
  std::vector<Ref<CellReward>> cellRewards;
  FIELDS(mode, icMode, txModeName, txStamina, txFree, btPlay, btFree, objCompleted, scrollRewards, cellRewards)

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void LoadRewards(int difficultyIndex);
  void LoadEntry();
  void ClickBtPlay();
  void ClickBtFree();
  void OpenPrepareBattle();
  void OnNextHandNavigation();
  HandNavigationType HandStep() const;

  const RaidModeData* modeData = nullptr;
};

}  // namespace qm
