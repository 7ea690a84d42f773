#pragma once

#include <vector>

#include "foundation/ui/BaseUI.h"

namespace qm {

class Text;

/// A numbered list of rules. Its template extends "UI/Shared/PopupGuide" with hidden texts named "templateGuides".
class PopupGuide : public BaseUI {
 public:
  /// An empty line is skipped, and its number with it; no blank lines follow the last one shown.
  void LoadGuides();
  void OnShow() override { LoadGuides(); }

 private:
  Ref<Text> txGuide;
  std::vector<Ref<Text>> templateGuides;
  FIELDS(txGuide, templateGuides)
};

}  // namespace qm
