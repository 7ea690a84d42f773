/*
 * Runs the settings popup: the handlers are attached once, and the toggles, links, profile and
 * account are read afresh on each showing. While it is open, or while an account is being linked,
 * a condition registered at start-up holds automatic backups back. Account actions are handed to
 * `AccountLink`, which calls `Reload` when the login has changed and `Close` before the game
 * restarts.
 */
#include "lobby/settings/LSettings.h"

#include "common/widgets/Avatar.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventID.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "lobby/settings/AccountLink.h"
#include "lobby/settings/PopupLanguage.h"
#include "platform/Desktop.h"
#include "platform/Service.h"

namespace qm {
namespace {

// A backup then could overwrite the online save that the player is about to be offered.
[[maybe_unused]] const bool kHoldsBackups =
    GameData::HoldBackupsWhile([] { return LSettings::isOpening || AccountLink::IsUnderWay(); });

}  // namespace

REGISTER(LSettings)

void LSettings::OnCreate() {
  toggleMusic->OnChanged(this, AudioManager::ToggleMusic);
  toggleSfx->OnChanged(this, AudioManager::ToggleSfx);
  btLanguage->OnClick(this, &LSettings::ClickBtLanguage);
  btGiftcode->OnClick(this, &LSettings::ClickBtGiftcode);
  btCommunity->OnClick(this, &LSettings::ClickBtCommunity);
  btSupport->OnClick(this, &LSettings::ClickBtSupport);
  btChangeName->OnClick(this, &LSettings::ClickBtChangeName);
  btCopyId->OnClick(this, &LSettings::ClickBtCopyId);
  btLoginFacebook->OnClick(this, &LSettings::ClickBtLoginFacebook);
  btLogout->OnClick(this, &LSettings::ClickBtLogout);
}

void LSettings::OnShow() {
  isOpening = true;
  ListenWhileShown(EventID::ReloadSceneLogin, this, &BaseUI::ListenOnClose);
  // The name is changed in a popup of its own while this one stays open, so the profile is read
  // again on the event.
  ListenWhileShown(EventID::ChangeName, this, &LSettings::LoadProfile);
  // The toggles mean "on" where the audio setting means "muted", hence the negation. A plain set
  // would notify the handlers from `OnCreate` and change the very setting that is only being
  // displayed.
  toggleMusic->SetOnWithoutNotify(!AudioManager::isMuteMusic());
  toggleSfx->SetOnWithoutNotify(!AudioManager::isMuteSfx());
  const GameConfig& config = GameConfig::Instance();
  // A version of 1.2 reads "v1.2a".
  txVersion->SetText(Format("v{0}a", config.version));
  // A link missing from the config hides its button, so the click handlers need no test for an
  // empty address.
  btCommunity->SetActive(!config.linkCommunity.empty());
  btSupport->SetActive(!config.linkSupport.empty());
  LoadProfile();
  Reload();
}

void LSettings::LoadProfile() {
  avatar->SetInfoLocalPlayer(false);
  // Escaped so that markup characters in a name appear as text and do not format the label.
  txNickName->SetText(EscapeRichText(PlayerProfile::GetUserName()));
  txLevel->SetText(Format("{0}: {1}", Localize("Level"), PlayerProfile::GetAccountLevel()));
  notifyChangeName->SetActive(PlayerProfile::IsChangeNameFree());
}

void LSettings::Reload() {
  const std::optional<AuthUserInfo>& user = DBService::Instance().authUser;
  groupLoggedIn->SetActive(user.has_value());
  groupNotLoggedIn->SetActive(!user);
  // Past this point `user` holds a value. Logged out, the labels below keep their old text, but
  // the group for a logged-in user is switched off.
  if (!user) return;
  groupLinkedFacebook->SetActive(user->providerId == LoginProvider::Facebook);
  txUserName->SetText(EscapeRichText(user->name));
  txUserId->SetText(EscapeRichText(user->userId));
  txLastTimeBackup->SetText(PlayerProfile::GetNoteBackup() + "\n" +
                            Localize("Game data is backed up to server once a day."));
}

void LSettings::ClickBtLanguage() {
  // A confirmed choice closes the settings too, even if the language is unchanged. Cancelling
  // leaves them open.
  UIManager::LoadUI<PopupLanguage>(UIKey::LANGUAGE)->onConfirmed = {this, &BaseUI::Close};
}

void LSettings::ClickBtGiftcode() { UIManager::LoadUI(UIKey::GIFTCODE); }

void LSettings::ClickBtCommunity() {
  Service<Desktop>().OpenUrl(GameConfig::Instance().linkCommunity);
  // Called on the tap itself, whatever the player then does on the page.
  PlayerProfile::JoinCommunity();
}

void LSettings::ClickBtSupport() { Service<Desktop>().OpenUrl(GameConfig::Instance().linkSupport); }

void LSettings::ClickBtChangeName() { UIManager::LoadUI(UIKey::CHANGE_NAME); }

void LSettings::ClickBtCopyId() {
  Service<Desktop>().SetClipboard(DBService::Instance().GetUserId());
  UIManager::ShowToastMessage("User ID is coppied");
}

void LSettings::ClickBtLoginFacebook() { AccountLink::SignIn({this, &LSettings::Reload}, {this, &BaseUI::Close}); }

void LSettings::ClickBtLogout() {
  // Runs only on a yes; until then the login and the save are untouched.
  const auto signOut = [this] { AccountLink::SignOut({this, &LSettings::Reload}, {this, &BaseUI::Close}); };
  // The text is joined from three parts that are already translated, with markup between them, so
  // the notice is told not to localize it again.
  UIManager::ShowNotice(
      {.content = Format("{0}\n{1}\n<color=red>{2}</color>", Localize("Are you sure you want to log out?"),
                         Localize("The device will reset to default data."),
                         Localize("You may lost your current unsaved data.")),
       .isLocalizeContent = false,
       .popupType = PopupNoticeType::YesNo,
       .yesCallback = {this, signOut}});
}

}  // namespace qm
