#include "common/popups/PopupReward.h"

#include "common/cells/CellReward.h"
#include "data/items/ItemUtils.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "foundation/AudioManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(PopupReward)

namespace {

/// The cells pop up one after another; a long list takes no longer than a short one.
void PopUp(CellReward& cell, std::size_t index) {
  constexpr std::size_t kStaggeredCells = 15;
  Tween::Kill(cell);
  cell.GetNode().SetLocalScale(0);
  Tween::Scale(cell, 1.f, 0.25f).SetEase(Ease::OutBack).SetDelay(0.1f + 0.04f * std::min(index, kStaggeredCells));
}

}  // namespace

void PopupReward::Open(const std::vector<RewardData>& data, bool isPlaySfxRewards) {
  if (data.empty()) return;
  Hide();
  while (cells.size() < data.size()) cells.push_back(&cellPrefab.Instantiate<CellReward>(groupCell));
  for (CellReward* cell : cells) cell->Hide();
  for (std::size_t i = 0; i < data.size(); ++i) {
    cells[i]->Load(data[i]);
    PopUp(*cells[i], i);
  }
  if (isPlaySfxRewards) AudioManager::PlaySfx(SoundType::Rewards);
  Show();
  groupCell->SetScroll(0);
}

void PopupReward::OnHide() {
  // Its own routines stop while it is hidden, so the manager waits for the frame's end.
  UIManager::Instance().Delay(EndOfFrame(), &UIManager::TakeNextTurn);
}

void UIManager::ShowRewards(std::vector<RewardData> rewards, bool playSfx, bool shorten) {
  Instance().Delay(EndOfFrame(), [rewards = std::move(rewards), playSfx, shorten] {
    auto open = [rewards = shorten ? ItemUtils::Shorten(rewards) : rewards, playSfx] {
      static_cast<PopupReward&>(*Instance().reward).Open(rewards, playSfx);
    };
    ShowInTurn(std::move(open), true);
  });
}

}  // namespace qm
