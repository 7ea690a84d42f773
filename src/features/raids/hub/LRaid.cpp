/*
 * Keeps the difficulty buttons and the raid cards in line with one shared index in DynamicValue. A
 * button reports its click to OnSelectDifficulty, which stores the index and reloads both groups.
 * Since the index lives outside the page, the choice is still there when the page is shown again.
 */
#include "features/raids/hub/LRaid.h"

#include "data/challenges/ChallengeDifficultyData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Text.h"
#include "features/raids/hub/ChallengeDifficultyButton.h"
#include "features/raids/hub/ElementRaid.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"

namespace qm {

REGISTER(LRaid)

void LRaid::OnCreate() {
  for (int index = 0; index < Count(difficultyButtons); ++index) {
    difficultyButtons[index]->Initialize(index, [this](int chosen) { OnSelectDifficulty(chosen); });
  }
  for (ElementRaid* element : raidElements) element->Initialize();
}

void LRaid::OnShow() {
  ListenWhileShown(EventID::BeginBattle, this, [this] { Close(); });
  ListenWhileShown(EventID::Timer, this, &LRaid::ShowTimeLeft);
  // Here -1 means that nothing has been chosen yet, so the default applies only then. It must be
  // settled before Reload reads it.
  if (DynamicValue::challengeDifficultyIndex == -1) {
    DynamicValue::challengeDifficultyIndex = ChallengeDifficultyData::GetDefaultIndex();
  }
  Reload();
  ShowTimeLeft();
}

void LRaid::OnSelectDifficulty(int index) {
  if (index == DynamicValue::challengeDifficultyIndex) return;
  DynamicValue::challengeDifficultyIndex = index;
  Reload();
}

void LRaid::Reload() {
  for (ChallengeDifficultyButton* button : difficultyButtons) {
    // Buttons without a step in the list were hidden by Initialize and are skipped.
    if (button->GetNode().IsActive()) button->Reload();
  }
  for (ElementRaid* element : raidElements) element->Reload(DynamicValue::challengeDifficultyIndex);
}

void LRaid::ShowTimeLeft() {
  txTimeLeft->SetText(Format("{0}: {1}", Localize("Refresh in"), TimeManager::FormattedTimeLeftNewDay()));
}

}  // namespace qm
