/*
 * Takes a typed code through a local check, an online read and a second check, then either gives
 * its rewards or replaces the whole save. A stop on the way goes through Refuse or a general error
 * toast and leaves the code unused. Both successful routes end in RecordUse, which marks the code
 * as used and closes the popup.
 */
#include "features/events/giftcode/LGiftcode.h"

#include "data/GameData.h"
#include "data/UserData.h"
#include "data/items/ItemUtils.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr std::string_view kSource = "giftcode";

void ToastWithError(std::string_view text) {
  UIManager::ShowToastMessage(text);
  AudioManager::PlaySfx(SoundType::Error);
}

}  // namespace

REGISTER(LGiftcode)

void LGiftcode::OnCreate() { btConfirm->OnClick(this, &LGiftcode::ClickBtConfirm); }

// The code may carry paid goods, so neither it nor its record is ever logged.
void LGiftcode::ClickBtConfirm() {
  const std::string code = Giftcode::Normalized(inputCode->GetText());
  // A code that is empty, malformed or already used is turned away here without an online request.
  if (Refuse(Giftcode::CheckBeforeAsking(code))) return;
  UIManager::ShowWaiting(true);
  // The answer arrives after this function has returned, so the callback keeps its own copy of the
  // code.
  DBService::Instance().InputGiftcode(code,
                                      {this, [this, code](const std::string& json) { OnRecordRead(code, json); }});
}

void LGiftcode::OnRecordRead(const std::string& code, const std::string& json) {
  // Lifted before any check, so that no early return below leaves the waiting overlay up.
  UIManager::ShowWaiting(false);
  if (json.empty()) return (void)Refuse(GiftcodeRefusal::Invalid);
  // A second confirm, once the waiting overlay has lifted, may have redeemed the code while this answer was on its way.
  if (Refuse(Giftcode::CheckBeforeAsking(code))) return;
  const std::optional<GiftcodeData> record = GiftcodeData::Read(json);
  if (!record) return UIManager::ShowToastMessageError();
  // The level is passed along only for the text of the LevelTooLow toast.
  if (Refuse(record->Check(), record->levelRequire)) return;
  // A record with a save gives that save alone: its rewards and entitlement flags are not applied.
  if (record->newData) return ReplaceSave(code, *record);
  Redeem(code, *record);
}

void LGiftcode::Redeem(const std::string& code, const GiftcodeData& record) {
  // Read before anything is given, so that a code whose rewards do not read gives nothing and stays unused.
  const std::optional<std::vector<RewardData>> rewards = record.ReadRewards();
  if (!rewards) return UIManager::ShowToastMessageError();
  record.GrantEntitlements();
  // A code may carry entitlements only. There are then no rewards to receive, so a toast confirms
  // the success.
  if (rewards->empty()) {
    UIManager::ShowToastMessage("Successfully");
  } else {
    ItemUtils::Receive(*rewards, true, true, kSource);
  }
  RecordUse(code);
}

void LGiftcode::ReplaceSave(const std::string& code, const GiftcodeData& record) {
  PostEvent(EventID::ReloadSceneLogin);
  UserData::ReplaceWithNewData(record.newData);
  UIManager::FadeToLoadScene(StaticValue::SCENE_LOGIN);
  // Recorded after the replacement, so that the use is noted with the new save in place and not
  // with the one being discarded.
  RecordUse(code);
}

void LGiftcode::RecordUse(const std::string& code) {
  // The mark in the profile is what makes CheckBeforeAsking refuse the code next time; the online
  // call reports the use to the service, which counts over all players.
  PlayerProfile::UseGiftcode(code);
  DBService::Instance().UseGiftcodeDone(code);
  Close();
}

// Returns false only for None, which lets callers write the check and the early return in one
// line.
bool LGiftcode::Refuse(GiftcodeRefusal refusal, int levelRequire) {
  switch (refusal) {
    case GiftcodeRefusal::None: return false;
    // An empty field gets the error sound alone, with no toast.
    case GiftcodeRefusal::Empty: AudioManager::PlaySfx(SoundType::Error); break;
    case GiftcodeRefusal::Malformed: UIManager::ShowToastMessageError(); break;
    case GiftcodeRefusal::AlreadyUsed: ToastWithError("You have already used this giftcode"); break;
    case GiftcodeRefusal::Invalid: ToastWithError("Invalid giftcode"); break;
    case GiftcodeRefusal::OldVersion: UIManager::ShowToastMessageError(MessageErrorType::UPDATE_NEW_VERSION); break;
    case GiftcodeRefusal::Expired: ToastWithError("This giftcode has expired"); break;
    case GiftcodeRefusal::UsedUp: ToastWithError("This giftcode has exceeded the maximum limit for usage"); break;
    case GiftcodeRefusal::LevelTooLow:
      UIManager::ShowToastMessage(Localize("You need level {0} to use this giftcode!", levelRequire), false);
      // Closes the popup, unlike the other refusals, which leave it open for another code.
      Close();
      break;
  }
  return true;
}

}  // namespace qm
