#pragma once

#include <vector>

#include "foundation/enums/GameModeType.h"
#include "lobby/LobbyManager.h"

namespace qm {

class BaseBannerChallenge;

class ViewLobbyChallenge final : public LobbyView {
 public:
  /// False if a toast has said why the mode stays shut, or it has no screen of its own.
  static bool OpenMode(GameMode mode);
  static void OpenRaid();
  /// For the world boss's screen, once it has set the game mode.
  static void BeginBattle();

  void OnShow() override;
  bool CheckNotify() override;

 private:
  std::vector<Ref<BaseBannerChallenge>> banners;
  FIELDS(banners)
};

}  // namespace qm
