/*
 * Decides whether this build and session may go online, from the version in `GameConfig`, the
 * thresholds held here and the fetched flags of the time and configuration managers. The gates
 * chain into one another: `FullCheck` runs the version gate, which runs the configuration gate
 * first, and then the time gate. `Require` turns a failed condition into a toast, and
 * short-circuiting stops the chain there, so one failure shows one toast.
 */
#include "data/MasterInfo.h"

#include "data/GameConfig.h"
#include "data/RemoteConfigManager.h"
#include "foundation/AudioManager.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"
#include "platform/Desktop.h"

namespace qm {
namespace {

bool Require(bool condition, MessageErrorType error) {
  if (!condition) UIManager::ShowToastMessageError(error);
  return condition;
}

void LeaveForStore() {
  Service<Desktop>().OpenUrl(GameConfig::Instance().GetLinkGame());
  World::Quit();
}

}  // namespace

TimeManager& MasterInfo::time() { return TimeManager::Instance(); }
RemoteConfigManager& MasterInfo::remoteConfig() { return RemoteConfigManager::Instance(); }
bool MasterInfo::isFetchedTime() { return time().isFetched(); }
bool MasterInfo::isFetchedConfig() { return remoteConfig().isFetched(); }

AppStatus MasterInfo::GetAppStatus() {
  const int version = GameConfig::Instance().version;
  // The forced threshold is tested first, so it wins where both apply. With thresholds of 10
  // (force) and 12 (should), version 9 is FORCE_UPDATE, 11 is SHOULD_UPDATE and 12 is NORMAL.
  if (version < FORCE_UPDATE_VERSION) return AppStatus::FORCE_UPDATE;
  return version < SHOULD_UPDATE_VERSION ? AppStatus::SHOULD_UPDATE : AppStatus::NORMAL;
}

bool MasterInfo::CheckForceUpdate() {
  if (GetAppStatus() != AppStatus::FORCE_UPDATE) return false;
  AudioManager::PlaySfx(SoundType::Notify);
  UIManager::ShowNotice({.content = "A new version is available.\nPlease update game!",
                         .isBackable = false,
                         .yesCallback = {Owner::Forever(), LeaveForStore}});
  return true;
}

bool MasterInfo::CheckGameVersion() {
  // The configuration comes first because the thresholds are 0 until it arrives, and against 0 an
  // old build would pass as NORMAL. A build that merely should update is stopped here as well.
  return CheckRemoteConfig() && Require(GetAppStatus() == AppStatus::NORMAL, MessageErrorType::UPDATE_NEW_VERSION);
}

bool MasterInfo::CheckRemoteConfig() { return Require(isFetchedConfig(), MessageErrorType::NETWORK_CONNECTION_FAILED); }

bool MasterInfo::CheckTime() { return Require(isFetchedTime(), MessageErrorType::NETWORK_CONNECTION_FAILED); }

bool MasterInfo::FullCheck() { return CheckGameVersion() && CheckTime(); }

}  // namespace qm
