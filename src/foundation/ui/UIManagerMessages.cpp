// What the manager tells the player: notices, toasts, tooltips and the spinner.

#include "engine/input/Input.h"
#include "foundation/AudioManager.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/popups/PopupNotice.h"
#include "foundation/ui/popups/PopupToastMessage.h"
#include "foundation/ui/popups/PopupWaiting.h"
#include "foundation/ui/popups/Tooltips.h"

namespace qm {
namespace {

constexpr int kWaitingTimeoutSeconds = 20;

// Gives text that is already localized, so callers must not localize it again.
std::string TextOf(MessageErrorType error) {
  switch (error) {
    using enum MessageErrorType;
    case DEFAULT: return Localize("An error occurred. Please try again later.");
    case NETWORK_CONNECTION_FAILED: return Localize("Unable to connect. Please check your network connection.");
    case INSUFFICIENT_RESOURCES: return Localize("Insufficient resources");
    case NOT_ENOUGH_GEMS: return Localize("Not enough gems");
    case NOT_ENOUGH_GOLD: return Localize("Not enough gold");
    case NOT_ENOUGH_STAMINA: return Localize("Not enough stamina");
    case HERO_SLOT_FULL: return Localize("Your hero slots are full!");
    case INVALID_NAME: return Localize("Invalid name");
    case SUSPENDED_ACCOUNT: return Localize("Your account has been suspended");
    case UPDATE_NEW_VERSION: return Localize("Please update the lastest game version!");
    case SUSPENDED_ACCOUNT_AND_BLOCK_DEVICE: return Localize("Your account and your device have been suspended.");
    case SERVER_MAINTANCE: return Localize("Server is under maintenance.");
    case CAN_NOT_USE_SKILL: return Localize("Cannot use this skill now.");
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new error lacks its text.
  return {};
}

/// A question goes with the scene that asked it, unless one of its answers outlives the scene.
class NoticeOfScene final : public System {
 public:
  bool RunsIn(Phase phase) const override { return phase == Phase::SceneUnloaded; }
  void Run(Phase phase) override {
    // A scene may unload when there is no manager, so its existence is tested before `Instance()`
    // is asked for.
    if (phase != Phase::SceneUnloaded || !UIManager::Exists()) return;
    PopupNotice* notice = UIManager::Instance().notice.Get();
    if (notice && notice->IsActive() && notice->IsOrphaned()) notice->Close();
  }
};

}  // namespace

// The title and both labels are always looked up, so they must be given as keys. The content is
// looked up only if its flag says so, because some callers build it from parts that are already
// translated.
void UIManager::ShowNotice(Notice notice) {
  if (notice.isLocalizeContent) notice.content = Localize(notice.content);
  notice.title = LocalizeUpper(notice.title);
  notice.labelYes = Localize(notice.labelYes);
  notice.labelNo = Localize(notice.labelNo);
  // The result is not used: asking for the system is what puts it in the world, so that it can
  // close this notice when the scene goes.
  World::Get<NoticeOfScene>();
  Instance().notice->Show(std::move(notice));
}

// Pass false for `isLocalize` when the text is already translated or must appear as it is.
void UIManager::ShowToastMessage(std::string_view content, bool isLocalize) {
  Instance().toast->Show(isLocalize ? Localize(content) : std::string(content));
}

// The sound belongs to the template, so callers need not play one; the coming-soon toast is
// silent.
void UIManager::ShowToastMessage(MessageTemplateType type) {
  switch (type) {
    case MessageTemplateType::PURCHASE_SUCCESS:
      AudioManager::PlaySfx(SoundType::Purchase);
      return ShowToastMessage("Purchase was successful");
    case MessageTemplateType::COMEBACK_TOMORROW:
      AudioManager::PlaySfx(SoundType::Error);
      return ShowToastMessage("Please come back tomorrow");
    case MessageTemplateType::COMING_SOON: return ShowToastMessage("Coming soon next updated");
  }
}

void UIManager::ShowToastMessageError(MessageErrorType errorType, bool isPlaySfxError) {
  // `TextOf` has localized the text, and a second lookup would take the translation for a key.
  ShowToastMessage(TextOf(errorType), false);
  if (isPlaySfxError) AudioManager::PlaySfx(SoundType::Error);
}

void UIManager::ShowWaiting(bool isOn) {
  PopupWaiting& waiting = *Instance().waiting;
  isOn ? waiting.Show(kWaitingTimeoutSeconds) : waiting.Close();
}

void UIManager::ShowTooltips(std::string_view content, TextAlign textAnchor) {
  // Empty content does nothing, and a tooltip already on show stays. The pointer's position is
  // read at the time of the call.
  if (!content.empty()) Instance().tooltips->Show(content, Input::PointerPosition(), textAnchor);
}

}  // namespace qm
