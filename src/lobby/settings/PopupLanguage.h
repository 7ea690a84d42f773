#pragma once

#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class ToggleGroup;

/// Lists every language; those that have no translation yet cannot be chosen.
class PopupLanguage final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;

  /// Also when the language stays as it is.
  Callback<> onConfirmed;

 private:
  void ClickBtConfirm();

  /// In the order of `LanguageID`.
  Ref<ToggleGroup> languageButtons;
  Ref<Button> btCancel, btConfirm;
  FIELDS(languageButtons, btCancel, btConfirm)
};

}  // namespace qm
