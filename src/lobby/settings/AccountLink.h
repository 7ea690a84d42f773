#pragma once

#include "engine/scene/Component.h"

namespace qm {

class UserData;
enum class ServiceErrorCode;

/// One attempt to link the save to an account. It outlives the popup and the scene that began it, and ends only when
/// the player has answered its last question.
class AccountLink final : public Component {
 public:
  /// Uploads the save to an account that has none, and else offers to load the account's. `onAccountChanged` is called
  /// after the upload or a failure, and `onLeave` before the game restarts.
  static void SignIn(Callback<> onAccountChanged, Callback<> onLeave);
  /// Restarts with the default save. If that cannot be read, the present one stays.
  static void SignOut(Callback<> onAccountChanged, Callback<> onLeave);
  /// A backup now could overwrite the online save that the player is about to be offered.
  static bool IsUnderWay() { return static_cast<bool>(current); }

 private:
  void OnLoggedIn(bool success);
  void OnAuthenticated(bool success);
  void OnOnlineSaveRead(bool success, const std::string& json);
  void OnUploaded(bool success);
  Routine Offer(std::shared_ptr<UserData> onlineSave);
  void HandleApiFailed(ServiceErrorCode code);
  void End();

  static inline Ref<AccountLink> current;
  Callback<> onAccountChanged, onLeave;
};

}  // namespace qm
