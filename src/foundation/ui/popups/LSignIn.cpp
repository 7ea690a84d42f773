/*
 * Sends the sign-in form to the server and closes the form once a session has come back. Both
 * submit buttons take the same path: the input is checked here, the buttons are locked, and the
 * reply either fills the session and closes the form or puts a reason on it. The session member
 * carries the result from the reply to the closing callback.
 */
#include "foundation/ui/popups/LSignIn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/localize/LocalizeManager.h"
#include "platform/Cloud.h"

namespace qm {
namespace {

/// Empty if the two may be sent.
std::string ProblemWith(const std::string& accountName, const std::string& password) {
  if (!Service<Cloud>().CanCarryPasswords())
    return Localize("This server's connection is not secure enough for a password.");
  if (!IsValidAccountName(accountName)) return Localize("An account name has 3 to 32 letters or digits.");
  if (!IsValidPassword(password)) return Localize("A password has at least {0} characters.", kShortestPassword);
  return "";
}

std::string Explain(ReplyStatus status) {
  switch (status) {
    case ReplyStatus::NotSignedIn: return Localize("The account name or the password is wrong.");
    case ReplyStatus::NameTaken: return Localize("This account name is taken.");
    case ReplyStatus::TooManyTries: return Localize("Too many tries. Please wait a moment.");
    default: return Localize("Cannot connect to game server.\nPlease try again later.");
  }
}

}  // namespace

REGISTER(LSignIn)

void LSignIn::OnCreate() {
  btSignIn->OnClick(this, [this] { Submit(Operation::SignIn); });
  btCreateAccount->OnClick(this, [this] { Submit(Operation::SignUp); });
  btClose->OnClick(this, &LSignIn::Close);
}

void LSignIn::Close() {
  BaseUI::Close();
  // The callback leaves the member before it runs, so it is used once, and one set while it runs
  // is not overwritten.
  std::exchange(onClosed, {})(session);
}

void LSignIn::Submit(Operation operation) {
  // Only the name is trimmed, since spaces may belong to a password.
  const std::string accountName(Trim(inputAccountName->GetText()));
  const std::string problem = ProblemWith(accountName, inputPassword->GetText());
  // An empty problem also wipes the message of the previous try.
  txProblem->SetText(problem);
  if (!problem.empty()) return;
  SetBusy(true);
  Service<Cloud>().Send({.operation = operation, .accountName = accountName, .password = inputPassword->GetText()},
                        {this, &LSignIn::OnReply});
}

void LSignIn::OnReply(const BackendReply& reply) {
  SetBusy(false);
  if (reply.IsOk()) session = TryFromJsonText<Session>(reply.result.Dump());
  // An accepted reply whose text gives no session does not close the form; it falls through to the
  // message.
  if (session) return Close();
  txProblem->SetText(Explain(reply.status));
}

void LSignIn::SetBusy(bool isBusy) { btSignIn->interactable = btCreateAccount->interactable = !isBusy; }

}  // namespace qm
