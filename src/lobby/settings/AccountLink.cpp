/*
 * Links the local save to an account through a chain of callbacks: log in, authenticate, read the
 * online save, then upload the local one or offer the one found. A component under the persistent
 * root carries the chain, so a scene change does not cut it off. A failed step shows its error,
 * logs out and ends the attempt. Signing out needs no such component: it puts the default save in
 * place and restarts at the login scene.
 */
#include "lobby/settings/AccountLink.h"

#include "data/GameData.h"
#include "data/UserData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/items/UserItemData.h"
#include "data/online/DBService.h"
#include "data/profile/UserProfileData.h"
#include "engine/core/Assets.h"
#include "engine/scene/World.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventID.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/popups/PopupNotice.h"
#include "lobby/session/TrackerController.h"

namespace qm {
namespace {

constexpr std::string_view kDefaultSavePath = "Json/default_user_data.json";
constexpr float kSecondsBeforeRestart = 0.5f;

// Both callers run `TrackerController::Reset` first, since nothing may tick while the save is
// being replaced.
void RestartWith(std::shared_ptr<UserData> save) {
  UserData::ReplaceWithNewData(std::move(save));
  UIManager::FadeToLoadScene(StaticValue::SCENE_LOGIN);
}

// An asset cannot hold the present time, so the clocks of the default save start here.
// `TrackerStamina::Reload`, for one, counts from `lastUpdatedTimeStamina`, and an old value there
// would pass for recovery time already gone by.
void StartClocks(UserData& save) {
  const double now = Extensions::ToMiliseconds(TimeManager::GetTimeNow());
  save.Get<UserProfileData>().firstTimeLogin = save.Get<UserProfileData>().lastDayLogin = now;
  save.Get<UserCampaignData>().lastTimeGetAfkRewards = now;
  save.Get<UserItemData>().lastUpdatedTimeStamina = now;
}

}  // namespace

void AccountLink::SignIn(Callback<> onAccountChanged, Callback<> onLeave) {
  if (IsUnderWay()) return;
  current = &Node::Create("AccountLink", &World::PersistentRoot()).Add<AccountLink>();
  current->onAccountChanged = std::move(onAccountChanged);
  current->onLeave = std::move(onLeave);
  UIManager::ShowWaiting(true);
  DBService::Instance().Login(LoginProvider::Facebook, {current.Get(), &AccountLink::OnLoggedIn});
}

void AccountLink::SignOut(Callback<> onAccountChanged, Callback<> onLeave) {
  const std::shared_ptr<UserData> defaultSave = DBService::SerializeToUserData(Assets::Read(kDefaultSavePath));
  DBService::Instance().Logout();
  // The logout has gone through even when the default save cannot be read, so the caller still has
  // to redraw the account.
  if (!defaultSave) return onAccountChanged();
  // Set ahead of the delay, during which the old save is still the current one.
  UserData::isDisableSaveDataLocal = true;
  StartClocks(*defaultSave);
  onLeave();
  TrackerController::Reset();
  UIManager::ShowWaiting(true);
  // The delay runs on the `UIManager`, because `onLeave` has already closed the popup that asked
  // for this. The lambda's copy of the pointer keeps the new save alive until then.
  UIManager::Instance().Delay(RealSeconds(kSecondsBeforeRestart), [defaultSave] {
    UIManager::ShowWaiting(false);
    RestartWith(defaultSave);
  });
}

void AccountLink::OnLoggedIn(bool success) {
  if (!success) return HandleApiFailed(ServiceErrorCode::LoginFailed);
  DBService::Instance().Authenticate(LoginProvider::Facebook, {this, &AccountLink::OnAuthenticated});
}

void AccountLink::OnAuthenticated(bool success) {
  if (!success) return HandleApiFailed(ServiceErrorCode::AuthenticateFailed);
  DBService::Instance().GetUserData(DBService::Instance().GetUserId(), {this, &AccountLink::OnOnlineSaveRead});
}

void AccountLink::OnOnlineSaveRead(bool success, const std::string& json) {
  if (!success) return HandleApiFailed(ServiceErrorCode::Default);
  // An empty answer means that the account has no save yet. Text that cannot be parsed is treated
  // as a failure below, so it does not lead to an upload over it.
  if (json.empty()) return DBService::Instance().SaveUserData({this, &AccountLink::OnUploaded});
  const std::shared_ptr<UserData> onlineSave = DBService::SerializeToUserData(json);
  if (!onlineSave) return HandleApiFailed(ServiceErrorCode::InvalidUserData);
  Start(Offer(onlineSave));
}

void AccountLink::OnUploaded(bool success) {
  if (!success) return HandleApiFailed(ServiceErrorCode::CannotSaveUserData);
  SavePart<UserProfileData>().SaveTimeBackUpData();
  UIManager::ShowToastMessage("Save data done");
  PostEvent(EventID::LinkDataDone);
  // This destroys the node, so what follows uses no member.
  End();
  // From now on other players see the name.
  if (SavePart<UserProfileData>().IsStillUnnamed()) UIManager::LoadUI(UIKey::CREATE_NAME);
}

Routine AccountLink::Offer(std::shared_ptr<UserData> onlineSave) {
  // The captured pointer keeps the online save alive until the player answers. The popup is closed
  // and the trackers are stopped before the save changes under them.
  const auto accept = [this, onlineSave] {
    onLeave();
    TrackerController::Reset();
    RestartWith(onlineSave);
  };
  const int level = onlineSave->Get<UserProfileData>().GetAccountLevel();
  UIManager::ShowNotice({.content = Localize("An existing data <color=yellow>level {0}</color> was found.", level) +
                                    "\n" + Localize("Do you want to change?"),
                         .isLocalizeContent = false,
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, accept}});
  UIManager::ShowWaiting(false);
  // The back key closes a notice without any callback.
  while (UIManager::Instance().notice->IsActive()) co_await NextFrame();
  // Reached after yes, no or the back key. Until the node is gone `IsUnderWay` stays true, which
  // holds backups back while the question is open.
  GetNode().Destroy();
}

void AccountLink::HandleApiFailed(ServiceErrorCode code) {
  DBService::ShowError(code);
  // Comes before `End`, whose callback redraws the settings from the user who is logged in.
  DBService::Instance().Logout();
  End();
}

void AccountLink::End() {
  onAccountChanged();
  UIManager::ShowWaiting(false);
  GetNode().Destroy();
}

}  // namespace qm
