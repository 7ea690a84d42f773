/*
 * Lets the player pick a language from a toggle group and applies it only on confirmation. The
 * position of a toggle is the value of its `LanguageID`, both when selecting and when reading the
 * choice.
 */
#include "lobby/settings/PopupLanguage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventID.h"
#include "foundation/localize/LocalizeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(PopupLanguage)

void PopupLanguage::OnCreate() {
  btCancel->OnClick(this, &BaseUI::Close);
  btConfirm->OnClick(this, &PopupLanguage::ClickBtConfirm);
  const std::vector<Toggle*> toggles = languageButtons->Toggles();
  for (LanguageID language : EnumValues<LanguageID>()) {
    // Needs a toggle for each enum value, since the index is not checked.
    toggles[ToInt(language)]->interactable = LocalizeManager::HasTable(language);
  }
}

void PopupLanguage::OnShow() { languageButtons->Select(ToInt(LocalizeManager::curLanguage())); }

void PopupLanguage::ClickBtConfirm() {
  const auto chosen = static_cast<LanguageID>(languageButtons->Selected());
  if (chosen != LocalizeManager::curLanguage()) {
    // On failure the popup stays open and `onConfirmed` is not called, so another choice can be
    // made.
    if (!LocalizeManager::ChooseLanguage(chosen)) return UIManager::ShowToastMessageError();
    PostEvent(EventID::ChangeLanguage);
    UIManager::ShowToastMessage("Change language successful");
  }
  Close();
  onConfirmed();
}

}  // namespace qm
