#pragma once

#include <string_view>

#include "foundation/ui/BaseUI.h"

namespace qm {

class Text;
class Widget;

/// A line that rises, lingers and fades. A new one replaces the one that is showing.
class PopupToastMessage final : public BaseUI {
 public:
  void Show(std::string_view content);
  void OnAnimationDone() override;

  Ref<Text> textContent;

 private:
  Routine Animate();

  Ref<Widget> toastPanel;
  FIELDS(textContent, toastPanel)
};

}  // namespace qm
