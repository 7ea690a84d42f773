/*
 * Fills two star popups: one lists what the reel lines earn, the other sells rewards for stars.
 * The reward popup gives each of its elements a table index and a pointer back to itself; after a
 * successful claim the element uses that pointer to refresh the shared star count. Claims and
 * stars live in the slot machine part of the save, which is read afresh through one helper.
 * SetController must run before the reward popup is shown, because RefreshStars uses the
 * controller unchecked.
 */
#include "features/events/slot_machine/SlotMachinePopups.h"

#include <algorithm>

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/events/UserEventData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/slot_machine/LEventSlotMachine.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

UserEventSlotMachine& Record() { return SavePart<UserEventData>().slotMachine; }

}  // namespace

REGISTER(PopupSlotMachineSpinRewards)
REGISTER(ElementSlotMachineStarReward)
REGISTER(PopupSlotMachineStarRewards)

void PopupSlotMachineSpinRewards::OnCreate() {
  btConfirm->OnClick(this, [this] { Hide(); });
  Initialize();
}

void PopupSlotMachineSpinRewards::Initialize() {
  const std::vector<SlotMachineSpinReward>& spinRewards = EventSlotMachineData::Get().spinRewards;
  // Entry 0 of the table has no text here, so starTexts[0] shows spinRewards[1].stars. Texts past
  // the table's end keep what they had.
  for (int line = 0; line < Count(starTexts); ++line) {
    if (HasIndex(spinRewards, line + 1)) starTexts[line]->SetText(std::to_string(spinRewards[line + 1].stars));
  }
}

void ElementSlotMachineStarReward::OnCreate() { btClaim->OnClick(this, &ElementSlotMachineStarReward::ClickBtClaim); }

void ElementSlotMachineStarReward::Initialize(PopupSlotMachineStarRewards& popup, int rewardIndex) {
  popupController = &popup;
  index = rewardIndex;
  // Doubles as the initialised flag: IsInitialized is true only once this pointer is set.
  requirementData = &EventSlotMachineData::Get().starRewards[rewardIndex];
  cellReward->Load(requirementData->rewards, true);
  txPrice->SetText(std::to_string(requirementData->starRequire));
  SetActive(true);
}

void ElementSlotMachineStarReward::RefreshState() {
  // Clamped at zero, so lowering a limit below the claims already made can't show a negative
  // count. Limit 5 with 2 claims gives "3/5".
  const int left = std::max(0, requirementData->limit - Record().GetRewardClaimedTimes(index));
  txLimit->SetText(Localize("Limit") + Format(": {0}/{1}", left, requirementData->limit));
  btClaim->SetActive(left > 0);
  objCompleted->SetActive(left <= 0);
  if (left > 0) Extensions::Active(*btClaim, Record().stars >= requirementData->starRequire);
}

void ElementSlotMachineStarReward::ClickBtClaim() {
  // A refused claim leaves the display as it was.
  if (!Record().CollectStarReward(index)) return;
  popupController->RefreshStars();
  RefreshState();
}

void PopupSlotMachineStarRewards::OnCreate() {
  const int count = Count(EventSlotMachineData::Get().starRewards);
  for (int index = 0; index < Count(elements); ++index) {
    // Hidden first, and shown again by Initialize only if a reward exists. With 6 elements and 4
    // rewards, elements 4 and 5 stay hidden, and OnShow skips them.
    elements[index]->SetActive(false);
    if (index < count) elements[index]->Initialize(*this, index);
  }
}

void PopupSlotMachineStarRewards::OnShow() {
  for (ElementSlotMachineStarReward* element : elements) {
    if (element->IsInitialized()) element->RefreshState();
  }
  RefreshStars();
}

void PopupSlotMachineStarRewards::RefreshStars() {
  eventController->ReloadResources();
  eventController->ReloadStars();
  txStars->SetText(std::to_string(Record().stars));
}

}  // namespace qm
