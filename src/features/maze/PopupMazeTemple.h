#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Text;

/// The temple's three blessings; the player takes one.
class PopupMazeTemple final : public BaseUI {
 public:
  void OnCreate() override;
  /// Told the blessing's index.
  void Open(Callback<int> choice);

 private:
  void Choose(int blessing);

  Callback<int> choiceAction;
  /// By `MazeTempleBlessing`.
  std::vector<Ref<Text>> txDescriptions;
  std::vector<Ref<Button>> btBlessings;
  FIELDS(txDescriptions, btBlessings)
};

}  // namespace qm
