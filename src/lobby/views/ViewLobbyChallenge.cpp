/*
 * Gates the way into the challenge modes and keeps the banners of the challenge view up to date. A
 * banner's tap arrives in OpenMode, which checks the campaign stage first and then whatever the
 * mode itself demands before its screen is loaded. The raids share one screen and come in through
 * OpenRaid instead. OnShow reloads the banners and may begin the world boss tutorial.
 */
#include "lobby/views/ViewLobbyChallenge.h"

#include "battle/play/prepare/LPrepareBattle.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/campaign/CampaignUtils.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/heroes/HeroRoster.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"
#include "lobby/views/BaseBannerChallenge.h"

namespace qm {
namespace {

int CurrentStage() { return CampaignUtils::GetCurrentStageId(); }

// Turns a screen that failed to load into false, so OpenMode can return the result as it is.
bool Open(std::string_view key) { return UIManager::LoadUI(key) != nullptr; }

bool OpenArena() {
  if (!MasterInfo::FullCheck()) return false;
  if (ModeArenaData::serverStatus == GameServerStatus::Live) return Open(UIKey::ARENA);
  // A status with the number 1 is reported as maintenance; any other status that is not Live gets
  // the default error.
  UIManager::ShowToastMessageError(ToInt(ModeArenaData::serverStatus.Get()) == 1 ? MessageErrorType::SERVER_MAINTANCE
                                                                                 : MessageErrorType::DEFAULT);
  return false;
}

}  // namespace

REGISTER(ViewLobbyChallenge)

bool ViewLobbyChallenge::OpenMode(GameMode mode) {
  if (const int stageUnlock = CampaignUtils::GetStageUnlockMode(mode); CurrentStage() < stageUnlock) {
    UIManager::ShowToastMessageUnlock(stageUnlock);
    return false;
  }
  switch (mode) {
    case GameMode::WorldBoss: return MasterInfo::CheckGameVersion() && Open(UIKey::WORLD_BOSS);
    case GameMode::Arena: return OpenArena();
    case GameMode::Maze: return Open(UIKey::MAZE);
    case GameMode::Conquest:
      // Level 0 means that no level has been chosen yet, so the choice comes before the mode
      // itself.
      return Open(SavePart<UserModeConquestData>().level == 0 ? UIKey::CONQUEST_SELECT_LEVEL : UIKey::CONQUEST);
    case GameMode::FactionBoss: return Open(UIKey::FACTION_BOSS);
    // The single raid modes end up here too, since they have no case of their own.
    default: return false;
  }
}

void ViewLobbyChallenge::OpenRaid() { Open(UIKey::RAID); }

void ViewLobbyChallenge::BeginBattle() {
  // With no hero there is no team to prepare, so the game scene is loaded directly.
  if (!HeroRoster::GetAcquiredHeroes().empty()) return UIManager::OpenPrepareBattle(PrepareBattleMode::ADVENTURE);
  UIManager::ActiveShield(false);
  UIManager::FadeToLoadScene(StaticValue::SCENE_GAME);
}

void ViewLobbyChallenge::OnShow() {
  for (BaseBannerChallenge* banner : banners) banner->Reload();
  using CampaignUtils::GetStageUnlockMode;
  // The lower bound is included and the upper one is not: with unlocks at stages 20 and 30, the
  // tutorial is tried on 20 to 29. Begin still refuses it once it is completed.
  if (CurrentStage() >= GetStageUnlockMode(GameMode::WorldBoss) &&
      CurrentStage() < GetStageUnlockMode(GameMode::Maze)) {
    TutorialController::Begin(TutorialType::UnlockWorldBoss);
  }
}

bool ViewLobbyChallenge::CheckNotify() { return AnyOf(banners, &BaseBannerChallenge::CheckNotify); }

}  // namespace qm
