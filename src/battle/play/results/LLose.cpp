/*
 * Shows the defeat popup and sends the player back to the lobby scene. OnCreate wires the buttons
 * once, and OnShow then decides which of the advice buttons respond, from the last played campaign
 * stage and the tutorial state. The ways out meet in Leave, which records a destination in
 * LobbyEntry::navigation and then starts the fade.
 */
#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "battle/play/results/LWin.h"
#include "common/LobbyNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/campaign/CampaignUtils.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

bool IsCampaign() { return DynamicValue::gameMode == GameMode::Campaign; }

// The raid check sits in the default branch, so a mode named above it keeps its own destination
// whatever isRaidMode says.
LobbyNavigation WayHome() {
  switch (DynamicValue::gameMode) {
    case GameMode::Campaign: return LobbyNavigation::None;
    case GameMode::Maze: return LobbyNavigation::Maze;
    case GameMode::Conquest: return LobbyNavigation::Conquest;
    case GameMode::FactionBoss: return LobbyNavigation::FactionBoss;
    default: return CurrentMode().isRaidMode() ? LobbyNavigation::Raid : LobbyNavigation::Challenge;
  }
}

/// The defeat popup, with three ways to grow stronger. Every button leads to the lobby.
class LLose final : public BaseUI {
 public:
  void OnCreate() override {
    btHome->OnClick(this, [this] { Leave(WayHome()); });
    // Outside the campaign the current LobbyEntry::navigation is handed back to itself, so the
    // destination set before the battle stands.
    btReplay->OnClick(this, [this] { Leave(IsCampaign() ? LobbyNavigation::CampaignReplay : LobbyEntry::navigation); });
    btNavigationEvolve->OnClick(this, [this] { LeaveForTown(LobbyNavigation::Evolution); });
    btNavigationSummon->OnClick(this, [this] { LeaveForTown(LobbyNavigation::Tavern); });
    btNavigationLevelUp->OnClick(this, [this] {
      TutorialController::Next();
      Leave(LobbyNavigation::Heroes);
    });
  }

  void OnShow() override {
    const int stageId = DynamicValue::lastPlayedCampaignStage;
    // Begin comes last so that the short circuit calls it only on a guarded stage with
    // UpgradeHeroes not yet completed.
    const bool isTeaching = stageId <= CampaignUtils::TUTORIAL_STAGE_LAST_GUARDED &&
                            !TutorialController::IsCompleted(TutorialType::UpgradeHeroes) &&
                            TutorialController::Begin(TutorialType::LoseNavigationUpgradeHeroes);
    // The stage counts only in the campaign, since stageId keeps the last campaign stage even when
    // another mode was lost.
    const bool givesAdvice = !IsCampaign() || stageId >= CampaignUtils::STAGE_UNLOCK_TOWN;
    btNavigationLevelUp->interactable = givesAdvice || isTeaching;  // The lesson waits for this button.
    btNavigationEvolve->interactable = btNavigationSummon->interactable = givesAdvice;
    Delay(EndOfFrame(), [this] { SetSortingOrder(RESULT_SORTING_ORDER); });
    AudioManager::StopMusic();
    AudioManager::PlaySfx(sfxLose);
  }

 private:
  void Leave(LobbyNavigation navigation) {
    LobbyEntry::navigation = navigation;
    UIManager::FadeToLoadScene(StaticValue::SCENE_LOBBY, {this, &LLose::Close});
  }

  void LeaveForTown(LobbyNavigation navigation) {
    // While the town is shut, the popup stays open with a toast, and LobbyEntry::navigation is
    // left untouched.
    CampaignUtils::IsTownOpen() ? Leave(navigation)
                                : UIManager::ShowToastMessageUnlock(CampaignUtils::STAGE_UNLOCK_TOWN);
  }

  Sound sfxLose;
  Ref<Button> btHome, btReplay, btNavigationLevelUp, btNavigationEvolve, btNavigationSummon;
  FIELDS(sfxLose, btHome, btReplay, btNavigationLevelUp, btNavigationEvolve, btNavigationSummon)
};

REGISTER(LLose)

}  // namespace
}  // namespace qm
