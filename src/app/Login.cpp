/*
 * Leads the player from the title into the game. Loading is a chain in which each step starts the
 * next from its callback, so a step that does not call on holds the title there. Once the save is
 * loaded, `OnFrame` fills the bar, and `OnLoadDone` then shows the tap button. The tap begins the
 * session, settles the next scene and fades to it. The Facebook button starts a second chain, from
 * sign-in through authentication to the online save, which ends by loading the title anew or in
 * `HandleApiFailed`.
 */
#include "app/Login.h"

#include <cmath>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/RemoteConfigManager.h"
#include "data/UserData.h"
#include "data/events/UserEventData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemUtils.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "data/vip/VipUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/HeroID.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"
#include "lobby/session/TrackerController.h"

namespace qm {

REGISTER(Login)

namespace {

// Drops a sign-in that got only part of the way, and takes down the waiting screen that
// `ClickBtFacebook` put up.
void HandleApiFailed() {
  DBService::Instance().Logout();
  UIManager::ShowWaiting(false);
}

}  // namespace

void Login::StartWithHero(HeroID id) {
  PlayerProfile::ChangeAvatar(id);
  HeroRoster::SetStarterHero(id);
  ItemUtils::Receive(RewardData::Hero(id, Rarity::Rare), false, false, "");
}

// A player with a starter hero goes to the lobby. Otherwise, with both switches on, the choice is
// left to the starter screen. With only the tutorial on, Lucius is given and the tutorial follows.
// With the tutorial off, Lucius is given and the lobby follows, even if `enableChooseHero` is on.
// As it may hand out a hero, this is no mere query.
std::string_view Login::PrepareNextScene() {
  const GameConfig& config = GameConfig::Instance();
  if (HeroRoster::GetStarterHero() != HeroID::None) return StaticValue::SCENE_LOBBY;
  if (config.enableTutorial && config.enableChooseHero) {
    DBService::Instance().Logout();
    return StaticValue::SCENE_STARTER_HERO;
  }
  StartWithHero(HeroID::Lucius);
  return config.enableTutorial ? StaticValue::SCENE_TUTORIAL : StaticValue::SCENE_LOBBY;
}

void Login::BeginSession() {
  DynamicValue::lastVipLevel = VipUtils::GetCurrentVipLevel();
  SavePart<UserEventData>().CheckTimeEvents();
  FirebaseAnalyticsHelper::LogEvent("tap_to_play");
  if (GameData::userData->isNewUser()) Service<Analytics>().SendAttributionEvent("af_first_open");
  // The result is not used: asking for the instance is what brings the tracker into being.
  TrackerController::Instance();
}

void Login::OnCreate() {
  btTapToPlay->OnClick(this, &Login::ClickBtTapToPlay);
  btFacebook->OnClick(this, &Login::ClickBtFacebook);
  btSandbox->OnClick(this, [] { UIManager::FadeToLoadScene(StaticValue::SCENE_PROTOTYPE); });
  btSandboxDuel->OnClick(this, [] { UIManager::FadeToLoadScene(StaticValue::SCENE_PROTOTYPE_DUAL); });
  formatLoading = Localize("Loading") + "...{0:p0}";
}

void Login::OnFirstFrame() {
  btFacebook->Hide();
  btTapToPlay->Hide();
  GameData::staticData->Load();
  // The bar rests while the configuration and the time are fetched. `LoadUserData` sets it going
  // again.
  isLoading = false;
  imgLoading->Hide();
  MasterInfo::remoteConfig().Fetch({this, &Login::OnConfigFetched});
}

void Login::OnFrame() {
  if (isLoading) MoveLoadingBar();
}

// A failed fetch does not stop the player: loading goes on without it. Only a fetch that succeeds
// and calls for a forced update ends the chain here.
void Login::OnConfigFetched(bool success) {
  if (!success || !MasterInfo::CheckForceUpdate()) LoadTimeAndUserData();
}

void Login::LoadTimeAndUserData() { MasterInfo::time().FetchWithRetry({this, &Login::LoadUserData}); }

void Login::LoadUserData() {
  isLoading = true;
  imgLoading->Show();
  GameData::userData->Load();
  targetLoading = 1;
  TellOfSetAsideParts();
}

void Login::TellOfSetAsideParts() {
  const std::vector<std::string_view> titles = GameData::userData->SetAsideParts();
  if (titles.empty()) return;
  UIManager::ShowNotice(
      {.content = Localize("Some of your save could not be read: {0}.\nWhat could not be read was "
                           "kept in the save file.",
                           Join(Mapped(titles, [](std::string_view title) { return Localize(title); }), ", ")),
       .isLocalizeContent = false});
}

/// A hundredth of the target a frame, so that a full bar takes a hundred frames.
void Login::MoveLoadingBar() {
  const double step = targetLoading / 100;
  const double distance = targetLoading - percentLoading;
  // Within one step of the target the bar lands on it exactly, so the comparison below can end the
  // loading. With a target of 1 the step is 0.01, and 0.995 becomes 1 rather than 1.005.
  percentLoading = std::abs(distance) <= step ? targetLoading : percentLoading + std::copysign(step, distance);
  imgLoading->fillAmount = static_cast<float>(percentLoading);
  txLoading->SetText(Format(formatLoading, percentLoading));
  if (percentLoading < targetLoading) return;
  // Cleared before the wait, or each frame of that second would schedule `OnLoadDone` again.
  isLoading = false;
  Delay(1.f, [this] { OnLoadDone(); });
}

void Login::OnLoadDone() {
  for (Button* button : {btSandbox, btSandboxDuel})
    button->SetActive(GameConfig::Instance().buildMode == BuildMode::Developer);
  imgLoading->Hide();
  btTapToPlay->Show();
  CheckLoggedIn();
}

// Runs after the tap button is shown and passes no callback, so the player need not wait for the
// result.
void Login::CheckLoggedIn() {
  if (!DBService::Instance().isLoggedIn()) return;
  DebugCustom::Log("Re-Authenticate Login");
  DBService::Instance().Authenticate();
}

// The session begins before the scene is settled, so the VIP level is noted before a starter hero
// is handed out.
void Login::ClickBtTapToPlay() {
  BeginSession();
  const std::string_view scene = PrepareNextScene();
  UIManager::FadeToLoadScene(scene);
}

void Login::ClickBtFacebook() {
  UIManager::ShowWaiting(true);
  DBService::Instance().Login(LoginProvider::Facebook, {this, &Login::OnSignedIn});
}

void Login::OnSignedIn(bool success) {
  if (!success) return HandleApiFailed();
  DBService::Instance().Authenticate(LoginProvider::Facebook, {this, &Login::OnAuthenticated});
}

void Login::OnAuthenticated(bool success) {
  if (!success) return HandleApiFailed();
  DBService::Instance().GetUserData(DBService::Instance().GetUserId(), {this, &Login::OnOnlineSaveRead});
}

// A failed read ends without a message, and an empty save with a toast. Text that cannot be turned
// into user data signs the player out and goes on as a tap to play, with the save already loaded.
// A restored save replaces the current one, and the title then loads again on top of it.
void Login::OnOnlineSaveRead(bool success, const std::string& json) {
  if (!success || json.empty()) {
    if (success) UIManager::ShowToastMessage("No save data exists.");
    return HandleApiFailed();
  }
  if (std::shared_ptr<UserData> restored = DBService::SerializeToUserData(json)) {
    UserData::ReplaceWithNewData(std::move(restored));
    UIManager::ShowWaiting(false);
    UIManager::FadeToLoadScene(StaticValue::SCENE_LOGIN);
  } else {
    HandleApiFailed();
    ClickBtTapToPlay();
  }
}

}  // namespace qm
