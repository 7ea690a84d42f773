#pragma once

#include <vector>

#include "foundation/ui/BaseUI.h"

namespace qm {

class ChallengeDifficultyButton;
class ElementRaid;
class Text;

/// The four daily raids under one choice of difficulty.
class LRaid final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;

  void OnSelectDifficulty(int index);

  Ref<Text> txTimeLeft;
  std::vector<Ref<ChallengeDifficultyButton>> difficultyButtons;
  std::vector<Ref<ElementRaid>> raidElements;
  FIELDS(txTimeLeft, difficultyButtons, raidElements)

 private:
  void Reload();
  void ShowTimeLeft();
};

}  // namespace qm
