/*
 * Declares the settings popup and the flag that is true from its showing until it is hidden, which
 * the backup condition reads without needing an instance.
 */
#pragma once

#include "foundation/RunState.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Avatar;
class Button;
class Text;
class Toggle;

/// Sound, language, links, the player's name and the account.
class LSettings final : public BaseUI {
 public:
  /// No automatic backup starts meanwhile.
  static inline PerRun<bool> isOpening{false};

  void OnCreate() override;
  void OnShow() override;
  // Must stay paired with `OnShow`: a flag left true would go on holding the backups back.
  void OnHide() override { isOpening = false; }

 private:
  // Name, level and avatar only; the account has its own `Reload`, so a name change and a login
  // each refresh just their own part.
  void LoadProfile();
  void Reload();
  void ClickBtLanguage();
  void ClickBtGiftcode();
  void ClickBtCommunity();
  void ClickBtSupport();
  void ClickBtChangeName();
  void ClickBtCopyId();
  void ClickBtLoginFacebook();
  void ClickBtLogout();

  Ref<Toggle> toggleMusic, toggleSfx;
  Ref<Avatar> avatar;
  Ref<Button> btLanguage, btGiftcode, btCommunity, btSupport, btChangeName, btLoginFacebook, btCopyId, btLogout;
  Ref<Text> txVersion, txNickName, txLevel, txUserName, txUserId, txLastTimeBackup;
  // Exactly one of `groupLoggedIn` and `groupNotLoggedIn` is active after a `Reload`.
  Ref<Node> notifyChangeName, groupNotLoggedIn, groupLoggedIn, groupLinkedFacebook;
  FIELDS(toggleMusic, toggleSfx, avatar, btLanguage, btGiftcode, btCommunity, btSupport, btChangeName, btLoginFacebook,
         btCopyId, btLogout, txVersion, txNickName, txLevel, txUserName, txUserId, txLastTimeBackup, notifyChangeName,
         groupNotLoggedIn, groupLoggedIn, groupLinkedFacebook)
};

}  // namespace qm
