/*
 * Shows the rewards it is handed after a faction boss falls, and leads back to the lobby.
 */
#include "features/faction_boss/LWinFactionBoss.h"

#include "common/LobbyNavigation.h"
#include "common/cells/CellReward.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/StaticValue.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(LWinFactionBoss)

void LWinFactionBoss::OnCreate() {
  BaseUI::OnCreate();
  btHome->OnClick(this, &LWinFactionBoss::ClickBtHome);
}

void LWinFactionBoss::Open(const std::vector<RewardData>& rewards) {
  // Hides every cell first, so that those without a reward stay hidden. Rewards beyond the last
  // cell are not shown: five rewards on four cells show the first four.
  for (CellReward* cell : cellRewards) cell->GetNode().Hide();
  for (size_t index = 0; index < rewards.size() && index < cellRewards.size(); ++index)
    cellRewards[index]->Load(rewards[index], false);
  noteNoRewards->SetActive(rewards.empty());
  AudioManager::PlaySfx(sfxWin);
  GetNode().Show();
}

void LWinFactionBoss::ClickBtHome() {
  AudioManager::PlaySfxClick();
  UIManager::FadeToLoadScene(StaticValue::SCENE_LOBBY, {this, [this] {
                                                          // Points the lobby at the faction-boss screen, as
                                                          // ModeFactionBoss::Home does.
                                                          LobbyEntry::navigation = LobbyNavigation::FactionBoss;
                                                          Close();
                                                        }});
}

}  // namespace qm
