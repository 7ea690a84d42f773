#pragma once

#include <string_view>

#include "engine/text/TextStyle.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Text;
class Widget;

/// A few lines at the pointer, which the next release of the pointer takes away. See `UIManager::ShowTooltips`.
class Tooltips final : public BaseUI {
 public:
  /// `position` is in screen units.
  void Show(std::string_view content, Vec2 position, TextAlign textAnchor);
  void OnFrame() override;

  Ref<Widget> bgText;

 private:
  /// The nearest place at which the whole box is on the screen.
  Vec2 ValidateShowPoint(Vec2 center) const;

  /// False for as long as a release may still be the one that opened the tooltip.
  bool isShowDone = false;
  Ref<Text> textContent;
  FIELDS(bgText, textContent)
};

}  // namespace qm
