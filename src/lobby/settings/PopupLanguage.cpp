#include "lobby/settings/PopupLanguage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventID.h"
#include "foundation/localize/LocalizeManager.h"
#include "foundation/ui/UIManager.h"
#include "platform/Preferences.h"
#include "platform/Service.h"

namespace qm {

REGISTER(PopupLanguage)

void PopupLanguage::OnCreate() {
  btCancel->OnClick(this, &BaseUI::Close);
  btConfirm->OnClick(this, &PopupLanguage::ClickBtConfirm);
  const std::vector<Toggle*> toggles = languageButtons->Toggles();
  for (LanguageID language : EnumValues<LanguageID>()) {
    toggles[ToInt(language)]->interactable = LocalizeManager::HasTable(language);
  }
}

void PopupLanguage::OnShow() { languageButtons->Select(ToInt(LocalizeManager::curLanguage())); }

void PopupLanguage::ClickBtConfirm() {
  const auto chosen = static_cast<LanguageID>(languageButtons->Selected());
  if (chosen != LocalizeManager::curLanguage()) {
    LocalizeManager::LoadNewLanguage(chosen);
    // Stored even when its table fails to load: the next start falls back again.
    Service<Preferences>().SetInt(LocalizeManager::DATA_KEY_LANGUAGE, ToInt(chosen));
    if (LocalizeManager::curLanguage() != chosen) return UIManager::ShowToastMessageError();
    PostEvent(EventID::ChangeLanguage);
    UIManager::ShowToastMessage("Change language successful");
  }
  Close();
  onConfirmed();
}

}  // namespace qm
