/*
 * Shows the end of an arena battle and leads back to the lobby. Open, on the winning or losing
 * screen, passes the Elos from before and after to ShowSides, which fills both players' sides and
 * shows the screen; the winning one loads its reward cells first. Names and avatars come from the
 * entries in DynamicValue, not from the caller.
 */
#include "features/arena/LArenaResult.h"

#include <cstdlib>
#include <utility>

#include "battle/play/results/LWin.h"
#include "common/LobbyNavigation.h"
#include "common/cells/CellReward.h"
#include "common/widgets/Avatar.h"
#include "data/challenges/arena/PlayerArenaData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/StaticValue.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(LWinArena)
REGISTER(LLoseArena)

void LArenaResult::OnCreate() { btHome->OnClick(this, &LArenaResult::ClickBtHome); }

void LArenaResult::OnShow() {
  AudioManager::StopMusic();
  AudioManager::PlaySfx(sfxResult);
}

namespace {

// The format supplies the sign, so the change is passed without one: a loss from 1200 to 1180
// reads 1180 (-20).
std::string EloText(bool isGain, int before, int after) {
  return Format(isGain ? LArenaResult::FORMAT_ELO_WIN : LArenaResult::FORMAT_ELO_LOSE, after, std::abs(after - before));
}

}  // namespace

void LArenaResult::ShowSides(bool isWin, int myElo, int myNewElo, int oppElo, int oppNewElo) {
  avatarUserA->SetInfoLocalPlayer(false);
  txNameA->SetText(DynamicValue::localPlayerArenaData ? DynamicValue::localPlayerArenaData->profile.GetDisplayName()
                                                      : "");
  txEloA->SetText(EloText(isWin, myElo, myNewElo));
  // Either entry may be missing; its name is then left blank, and the opponent's avatar is not
  // set.
  const auto& opponent = DynamicValue::opponentArenaData;
  if (opponent) avatarUserB->SetInfo(opponent->profile.avatarId, opponent->profile.level, false);
  txNameB->SetText(opponent ? opponent->profile.GetDisplayName() : "");
  txEloB->SetText(EloText(!isWin, oppElo, oppNewElo));
  SetSortingOrder(RESULT_SORTING_ORDER);
  Show();
}

void LArenaResult::ClickBtHome() {
  AudioManager::PlaySfxClick();
  // Set before the scene loads, so that the lobby can open on the arena.
  LobbyEntry::navigation = LobbyNavigation::Arena;
  UIManager::FadeToLoadScene(StaticValue::SCENE_LOBBY, {this, &LArenaResult::Close});
}

void LWinArena::Open(int myElo, int myNewElo, int oppElo, int oppNewElo, std::vector<RewardData> granted) {
  rewards = std::move(granted);
  for (size_t index = 0; index < cellRewards.size(); ++index) {
    // Cells beyond the rewards are loaded with nothing: with two rewards and four cells, the last
    // two are empty.
    cellRewards[index]->Load(index < rewards.size() ? std::optional(rewards[index]) : std::nullopt, false);
  }
  ShowSides(true, myElo, myNewElo, oppElo, oppNewElo);
}

}  // namespace qm
