#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

class Button;
class Image;
class Text;

/// The title screen. It loads the tables, the remote configuration, the time and the save, in that order, and then
/// waits for the tap that leads into the game.
class Login final : public Component {
 public:
  /// Gives the player that hero as the first one, and as the avatar.
  static void StartWithHero(HeroID id);
  /// Hands out the starter hero where the player is not to choose one, and names the scene that follows the title.
  static std::string_view PrepareNextScene();
  /// All that the tap to play does, short of leaving the title screen.
  static void BeginSession();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void OnConfigFetched(bool success);
  void LoadTimeAndUserData();
  void LoadUserData();
  /// Names the parts of the save that were loaded only in part, or as new.
  void TellOfSetAsideParts();
  void MoveLoadingBar();
  void OnLoadDone();
  /// A player who signed in before is signed in again.
  void CheckLoggedIn();
  void ClickBtTapToPlay();
  void ClickBtFacebook();
  void OnSignedIn(bool success);
  void OnAuthenticated(bool success);
  void OnOnlineSaveRead(bool success, const std::string& json);

  Ref<Button> btTapToPlay;
  /// Signs in and restores the online save. The template keeps it hidden: players sign in from the settings.
  Ref<Button> btFacebook;
  /// Only in a developer build.
  Ref<Button> btSandbox, btSandboxDuel;
  Ref<Image> imgLoading;
  Ref<Text> txLoading;
  FIELDS(btTapToPlay, btFacebook, btSandbox, btSandboxDuel, imgLoading, txLoading)

  /// The bar moves while this is set, from `percentLoading` towards `targetLoading`. In doubles, as a hundred steps of
  /// a hundredth in floats fall short of 1 and would take a frame more.
  bool isLoading = true;
  double targetLoading = 0.5;
  double percentLoading = 0;
  /// "Loading...", then the share filled.
  std::string formatLoading;
};

}  // namespace qm
