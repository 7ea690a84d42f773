#pragma once

#include <optional>

#include "foundation/ui/BaseUI.h"
#include "platform/backend/Protocol.h"

namespace qm {

class Button;
class Text;
class TextInput;

/// Asks for an account name and a password, and stays open until they are accepted or the player gives up.
class LSignIn final : public BaseUI {
 public:
  static constexpr std::string_view kKey = "ui_sign_in";

  void OnCreate() override;
  /// Calls back once, as it closes: with no session if the player gave up.
  void Open(Callback<std::optional<Session>> callback) { onClosed = std::move(callback); }
  void Close() override;

 private:
  void Submit(Operation operation);
  void OnReply(const BackendReply& reply);
  void SetBusy(bool isBusy);

  Callback<std::optional<Session>> onClosed;
  std::optional<Session> session;

  Ref<TextInput> inputAccountName;
  Ref<TextInput> inputPassword;
  Ref<Text> txProblem;
  Ref<Button> btSignIn;
  Ref<Button> btCreateAccount;
  Ref<Button> btClose;
  FIELDS(inputAccountName, inputPassword, txProblem, btSignIn, btCreateAccount, btClose)
};

}  // namespace qm
