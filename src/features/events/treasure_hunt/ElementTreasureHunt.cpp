/*
 * Draws the treasure board's cells and the popup that lists what the board holds. A cell knows
 * only its index and a callback: it reports presses, and its owner decides what was found and
 * calls SetReward and Open. The list popup reads the stock from the save each time it opens.
 */
#include "features/events/treasure_hunt/ElementTreasureHunt.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/events/UserEventData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(ElementTreasureHunt)
REGISTER(ElementTreasureHuntRewardDescription)
REGISTER(PopupTreasureHuntRewardList)

void ElementTreasureHunt::Initialize(int cell, Callback<int> onClick) {
  index = cell;
  clickAction = std::move(onClick);
  buttonComponent->OnClick(this, [this] {
    // An empty callback makes the press do nothing.
    if (clickAction) clickAction(index);
  });
}

// Back to the closed state; SetReward is its opposite.
void ElementTreasureHunt::Reset() {
  cellReward->SetActive(false);
  objUltimate->SetActive(false);
  buttonComponent->SetActive(true);
}

void ElementTreasureHunt::SetReward(const RewardData& reward, bool isUltimateReward) {
  cellReward->Load(reward);
  cellReward->SetActive(true);
  objUltimate->SetActive(isUltimateReward);
  // An opened cell loses its button, so it can't be pressed again until Reset.
  buttonComponent->SetActive(false);
}

void ElementTreasureHunt::Shuffle() { anim->Play(ANIM_SHUFFLE); }

void ElementTreasureHunt::Open(bool isUltimate) { anim->Play(isUltimate ? ANIM_OPEN_ULTIMATE : ANIM_OPEN_NORMAL); }

void ElementTreasureHuntRewardDescription::Load(const RewardData& reward, int quantity) {
  cellReward->Load(reward, false);
  txRewardName->SetText(reward.GetTitle());
  txQuantity->SetText(Format("{0:n0}", quantity));
  SetActive(true);
}

void PopupTreasureHuntRewardList::OnCreate() { btConfirm->OnClick(this, &PopupTreasureHuntRewardList::Back); }

void PopupTreasureHuntRewardList::Open(const EventTreasureHuntData& settings) {
  const UserEventTreasureHunt& record = SavePart<UserEventData>().treasureHunt;
  // Cells and limit texts are paired by index, so there must be at least as many texts as cells.
  for (int i = 0; i < Count(ultimateRewardCells); ++i) {
    const bool isListed = HasIndex(settings.ultimateRewards, i);
    ultimateRewardCells[i]->SetActive(isListed);
    if (isListed) ultimateRewardCells[i]->Load(settings.ultimateRewards[i]);
    ultimateRewardLimitTexts[i]->SetActive(isListed);
    ultimateRewardLimitTexts[i]->SetText(Format("{0}/{1}", record.GetRemainingStock(i), settings.GetLimit(i)));
  }
  const std::vector<TreasureRewardData> lines = settings.GetGroupedRewards();
  for (int i = 0; i < Count(elements); ++i) {
    // Spare lines are hidden: 5 elements with 3 grouped rewards hide the last two. Rewards beyond
    // the last element are not listed.
    if (i < Count(lines)) {
      elements[i]->Load(lines[i].rewardData, lines[i].quantity);
    } else {
      elements[i]->SetActive(false);
    }
  }
  Show();
}

}  // namespace qm
