/*
 * Shows a level-up in two steps: `Open` fills in the level and rewards but hides them, and
 * `OnAnimationDone` reveals them. The background closes the popup, but only from 0.7 seconds after
 * that.
 */
#include "common/popups/LLevelUp.h"

#include "common/cells/CellReward.h"
#include "data/profile/LevelUpData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(LLevelUp)

namespace {

/// Keeps a tap that was meant for the lobby from closing the popup unseen.
constexpr float kSecondsBeforeClosable = 0.7f;

}  // namespace

void LLevelUp::OnCreate() { btnBackground->OnClick(this, &LLevelUp::Back); }

void LLevelUp::Open(const LevelUpData& data) {
  txLevel->SetText(std::to_string(data.levelAfter));
  txLevel->Hide();
  for (int index = 0; index < Count(cells); ++index) {
    const RewardData* reward = ItemAt(data.rewards, index);
    // Cells beyond the last reward are loaded with none, which hides them.
    cells[index]->Load(reward ? std::optional(*reward) : std::nullopt, /*isClickable=*/false);
  }
  groupCells->Hide();
  // Switched off on each opening, since the previous one left it on.
  btnBackground->interactable = false;
  Show();
}

void LLevelUp::OnAnimationDone() {
  txLevel->Show();
  groupCells->Show();
  Delay(RealSeconds(kSecondsBeforeClosable), [this] { btnBackground->interactable = true; });
}

}  // namespace qm
