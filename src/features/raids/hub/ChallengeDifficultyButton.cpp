/*
 * Binds a button to one entry of the shared difficulty list and paints it by whether that entry is
 * unlocked and chosen. A click changes nothing here: it reports the index to the owner, which
 * updates the shared choice and reloads the buttons. Initialize must come before Reload, which
 * needs the entry.
 */
#include "features/raids/hub/ChallengeDifficultyButton.h"

#include "data/GameConfig.h"
#include "data/challenges/ChallengeDifficultyData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(ChallengeDifficultyButton)

void ChallengeDifficultyButton::OnCreate() { button->OnClick(this, &ChallengeDifficultyButton::OnClick); }

void ChallengeDifficultyButton::Initialize(int buttonIndex, std::function<void(int)> onChoose) {
  index = buttonIndex;
  callback = std::move(onChoose);
  difficultyData = ItemAt(GameConfig::Instance().challengeDifficulties, index);
  GetNode().SetActive(difficultyData != nullptr);
  // Players see steps from 1, so index 0 reads "1".
  if (difficultyData) txLevel->SetText(std::to_string(index + 1));
}

void ChallengeDifficultyButton::Reload() {
  if (!difficultyData) return;
  // The lock is checked first, so a locked step is never highlighted, even if its index is the
  // chosen one.
  if (!difficultyData->IsUnlocked()) {
    state = ButtonState::Locked;
  } else {
    state = index == DynamicValue::challengeDifficultyIndex ? ButtonState::Highlight : ButtonState::Normal;
  }
  const Color color = state == ButtonState::Locked   ? colorLocked
                      : state == ButtonState::Normal ? colorNormal
                                                     : colorHighlight;
  txLabel->color = color;
  txLevel->color = color;
  imgButton->SetPicture(state == ButtonState::Locked ? spOff : spOn);
  objHighlight->SetActive(state == ButtonState::Highlight);
}

void ChallengeDifficultyButton::OnClick() {
  if (!difficultyData) return;
  // Relies on the state from the last Reload. A locked step names the stage that opens it and
  // leaves the choice alone.
  if (state == ButtonState::Locked) return UIManager::ShowToastMessageUnlock(difficultyData->stageUnlock);
  callback(index);
  AudioManager::PlaySfx(SoundType::Select);
}

}  // namespace qm
