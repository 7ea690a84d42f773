/*
 * Shows the result of a won conquest battle: rewards, remaining time and the stage's missions.
 * Open fills everything before it shows the popup, and the home button fades back to the lobby
 * with conquest as its destination. Missions completed in this battle first appear unfinished,
 * then their stars drop in.
 */
#include "features/conquest/LWinConquest.h"

#include "features/conquest/ModeConquest.h"

#include "common/LobbyNavigation.h"
#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr float kStarDelay = 0.5f;
constexpr float kStarSeconds = 0.3f;
constexpr float kStarStartScale = 3;

}  // namespace

REGISTER(ConquestBoxMissionEndGame)
REGISTER(LWinConquest)

void ConquestBoxMissionEndGame::Load(const ConquestMissionState& data, bool isNewCompleted) {
  if (!LoadMission(&data)) return;
  // A mission completed just now is loaded as unfinished, so that AnimateComplete has something to
  // reveal.
  ShowCompleted(data.completed && !isNewCompleted);
}

void ConquestBoxMissionEndGame::AnimateComplete() {
  Delay(kStarDelay, [this] {
    Image& star = *starCompleted;
    // The star was hidden by Load, so it is shown again, but transparent and at three times its
    // size before the tweens start. It then fades in while shrinking to 1, and the text turns
    // yellow only when the shrinking ends.
    star.Show();
    star.SetAlpha(0);
    star.GetNode().SetLocalScale(Vec2(kStarStartScale));
    Tween::Fade(star, 1, kStarSeconds);
    Tween::Scale(star, 1, kStarSeconds).OnComplete(this, [this] { ShowCompleted(true); });
  });
}

void LWinConquest::OnCreate() {
  BaseUI::OnCreate();
  btHome->OnClick(this, &LWinConquest::ClickBtHome);
}

void LWinConquest::OnShow() {
  AudioManager::StopMusic();
  AudioManager::PlaySfx(sfxWin);
}

void LWinConquest::Open(const std::vector<RewardData>& rewards, const std::vector<int>& newCompletedMissions) {
  for (CellReward* cell : cellRewards) cell->GetNode().Hide();
  for (int index = 0; index < Count(rewards) && index < Count(cellRewards); ++index)
    cellRewards[index]->Load(rewards[index], false);
  noteNoRewards->SetActive(rewards.empty());
  // The cast is unchecked: while a game controller exists, the current mode must be ModeConquest.
  // Without one the time reads as zero.
  const int remaining = GameController::Exists() ? static_cast<ModeConquest&>(CurrentMode()).RemainingSeconds() : 0;
  txTime->SetText(Localize("Time") + Format(": <color=yellow>{0}</color>", Extensions::ToStringTimer(remaining)));
  LoadMissions(newCompletedMissions);
  if (!newCompletedMissions.empty()) UIManager::ActiveShield(true, kStarSeconds);
  GetNode().Show();
}

/// A cycle that ended during the battle took the stage with it; the popup still leads home.
void LWinConquest::LoadMissions(const std::vector<int>& newCompletedMissions) {
  for (ConquestBoxMissionEndGame* box : cellMissions) box->GetNode().Hide();
  const ConquestStageProgression* stage =
      SavePart<UserModeConquestData>().GetStageProgression(ModeConquest::lastPlayedStageIndex);
  if (!stage) return;
  for (int index = 0; index < Count(stage->missions) && index < Count(cellMissions); ++index) {
    // The new missions are given as positions in the stage's list, not as mission ids.
    const bool isNew = Contains(newCompletedMissions, index);
    cellMissions[index]->Load(stage->missions[index], isNew);
    if (isNew) cellMissions[index]->AnimateComplete();
  }
}

void LWinConquest::ClickBtHome() {
  AudioManager::PlaySfxClick();
  UIManager::FadeToLoadScene(StaticValue::SCENE_LOBBY, {this, [this] {
                                                          // Set only once the fade calls back, along with
                                                          // closing the popup.
                                                          LobbyEntry::navigation = LobbyNavigation::Conquest;
                                                          Close();
                                                        }});
}

}  // namespace qm
