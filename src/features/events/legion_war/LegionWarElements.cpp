/*
 * Shows the legion war rewards and lets the player pick or claim them. The popup builds a cell for
 * each entry of the reward pool; a click on a pickable cell returns through a callback and moves
 * the highlight, and the confirm button saves the pick and has the event screen reload its picks.
 * Milestone cells work apart from the popup: Initialize binds one to its data, and Refresh then
 * caches the state on which its click handler acts. Both parts read the same legion war record in
 * the save.
 */
#include "features/events/legion_war/LegionWarElements.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/events/UserEventData.h"
#include "data/items/ItemUtils.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/legion_war/LEventLegionWar.h"
#include "foundation/AudioManager.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

UserEventLegionWar& Record() { return SavePart<UserEventData>().legionWar; }

// Each legion has its own saved pick, which equals kNoPick until one is chosen.
int PickOf(bool isAngel) { return isAngel ? Record().angelRewardIndex : Record().devilRewardIndex; }

}  // namespace

REGISTER(ElementLegionRoundReward)
REGISTER(PopupLegionRoundRewards)
REGISTER(ElementLegionAccumulateReward)

void ElementLegionRoundReward::OnCreate() { buttonComponent->OnClick(this, &ElementLegionRoundReward::OnClick); }

void ElementLegionRoundReward::Load(bool forAngel, int rewardIndex, Callback<int> onPick) {
  isAngel = forAngel;
  index = rewardIndex;
  callback = std::move(onPick);
  // A missing pool entry or reward hides the cell and leaves its state and note as they were.
  const LegionWarRewardData* data = ItemAt(EventLegionWarData::Get().poolRewards, index);
  const std::optional<RewardData> reward = EventLegionWarData::Get().GetRewardByIndex(index);
  if (!data || !reward) return SetActive(false);
  // Round indices count from zero: an entry with roundIndex 4 reads "Round 5" and stays locked
  // while the record is at 0 to 3.
  if (Record().roundIndex < data->roundIndex) {
    state = State::LOCKED;
    txNote->SetText(Localize("Round {0}", data->roundIndex + 1));
  } else {
    // What remains is counted per legion. With a limit of 3 and one left the note reads "1/3" and
    // the cell can be picked; at "0/3" it is NONE_LEFT.
    const int left = Record().GetLegionRewardRemaining(isAngel, index);
    state = left > 0 ? State::PICKABLE : State::NONE_LEFT;
    txNote->SetText(Format("{0}/{1}", left, data->limit));
  }
  objLock->SetActive(state == State::LOCKED);
  objCompleted->SetActive(state == State::NONE_LEFT);
  cellReward->Load(*reward, state == State::LOCKED);
  SetActive(true);
}

void ElementLegionRoundReward::SetHighlight(bool isOn) { objHighlight->SetActive(isOn); }

void ElementLegionRoundReward::OnClick() {
  if (state == State::PICKABLE) callback(index);
}

void PopupLegionRoundRewards::OnCreate() { btConfirm->OnClick(this, &PopupLegionRoundRewards::ClickBtConfirm); }

void PopupLegionRoundRewards::Open(bool forAngel) {
  isAngel = forAngel;
  const int poolSize = Count(EventLegionWarData::Get().poolRewards);
  // Cells are kept between openings, so this adds just the ones the pool still lacks.
  while (Count(elements) < poolSize) {
    ElementLegionRoundReward& element = elementPrefab.Instantiate<ElementLegionRoundReward>(groupElements);
    element.GetNode().SetName(Format("reward{0}", Count(elements)));
    elements.push_back(&element);
  }
  // Load runs only for indices within the pool, so a surplus cell would stay visible if it were
  // not hidden here.
  for (ElementLegionRoundReward* element : elements) element->SetActive(false);
  for (int index = 0; index < poolSize; ++index) {
    elements[index]->Load(isAngel, index, {this, [this](int picked) {
                                             // Tested at each click rather than at opening, so the
                                             // highlight stops moving as soon as a battle is on.
                                             if (Record().isBattling) return;
                                             AudioManager::PlaySfx(SoundType::Select);
                                             Highlight(picked);
                                           }});
  }
  Highlight(PickOf(isAngel));
  btConfirm->SetActive(!Record().isBattling && PickOf(isAngel) == UserEventLegionWar::kNoPick);
  Show();
}

void PopupLegionRoundRewards::Highlight(int pick) {
  // This is the candidate, not the saved pick; ClickBtConfirm compares the two.
  rewardIndex = pick;
  for (ElementLegionRoundReward* element : elements) element->SetHighlight(element->Index() == pick);
}

void PopupLegionRoundRewards::ClickBtConfirm() {
  // An unchanged candidate is not written again, yet the popup still closes and the screen
  // reloads. SetController must have run before this.
  if (rewardIndex != PickOf(isAngel)) Record().SelectLegionReward(isAngel, rewardIndex);
  Hide();
  eventController->ReloadPicks();
}

void ElementLegionAccumulateReward::OnCreate() {
  buttonComponent->OnClick(this, &ElementLegionAccumulateReward::OnClick);
}

void ElementLegionAccumulateReward::Initialize(int milestone) {
  index = milestone;
  // Keeps a pointer into the event table, which must outlive the cell. An index outside the list
  // fails in at().
  data = &EventLegionWarData::Get().milestoneRewards.at(milestone);
  cellRewarwd->Load(data->rewards, false);
  txRequire->SetText(Localize("{0} times", data->requirements));
}

void ElementLegionAccumulateReward::Refresh() {
  state = Record().GetMilestoneState(index);
  objNotify->SetActive(state == RewardState::READY);
  objClaimed->SetActive(state == RewardState::CLAIMED);
  // A locked cell stays clickable because its click shows the rewards in a tooltip.
  buttonComponent->interactable = state != RewardState::CLAIMED;
}

void ElementLegionAccumulateReward::OnClick() {
  if (state == RewardState::LOCKED) return UIManager::ShowTooltipsItem(data->rewards);
  if (state != RewardState::READY) return;
  // Enforces the order of claims: with milestoneClaimed at 2, only the cell of index 2 gets past
  // this test, and it reports its source as "3".
  if (index != Record().milestoneClaimed) {
    UIManager::ShowToastMessage("Claim previous rewards first!");
    return AudioManager::PlaySfx(SoundType::Error);
  }
  ItemUtils::Receive(data->rewards, true, true, "event_legion_war_accumulate_rewards", std::to_string(index + 1));
  Record().ClaimLegionMilestoneReward();
  Refresh();
}

}  // namespace qm
