/*
 * Carries a spin from button to reward for both wheels. StartSpin disables the buttons and posts
 * SpinStart, which the wheel answers; when the wheel stops, SpinEnd comes back here and the reward
 * is shown after a short delay. Listeners are added on show and removed on hide or close, and the
 * popup refuses to close while the wheel turns.
 */
#include "features/events/spin/SpinPopup.h"

#include "common/cells/CellReward.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/spin/SpinData.h"
#include "features/events/spin/SpinWheel.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr float kRewardDelay = 0.5f;

}  // namespace

void SpinPopup::OnCreate() {
  // Wheel() is virtual, so the derived class decides which sectors are loaded.
  ShowSectors();
  spinWheel->Initialize(Wheel());
}

void SpinPopup::DressAhead(Node& copy) {
  if (SpinPopup* screen = copy.Get<SpinPopup>()) screen->ShowSectors();
}

void SpinPopup::ShowSectors() {
  const SpinData& wheel = Wheel();
  for (int sector = 0; sector < Count(cellRewards); ++sector) {
    const std::optional<RewardData> reward = wheel.GetSpinReward(sector);
    if (!reward) continue;
    cellRewards[sector]->Load(*reward, false);
    cellRewards[sector]->txQuantity->SetActive(false);
    // Load must come first: the cell's own quantity text is hidden and serves only as the source
    // for this separate one.
    if (HasIndex(quantityTexts, sector)) quantityTexts[sector]->SetText(cellRewards[sector]->txQuantity->GetText());
  }
}

void SpinPopup::OnShow() {
  ReloadButtons();
  RegisterListeners();
}

void SpinPopup::Close() {
  if (IsSpinning()) return;
  RemoveListeners();
  BaseUI::Close();
}

void SpinPopup::RegisterListeners() {
  RegisterListener(EventID::SpinEnd, this, &SpinPopup::OnSpinEnd);
  spinWheel->RegisterListeners();
}

void SpinPopup::RemoveListeners() {
  RemoveListener(EventID::SpinEnd, this);
  spinWheel->RemoveListeners();
}

bool SpinPopup::IsSpinning() const { return spinWheel->IsSpinning(); }

void SpinPopup::SwapTo(std::string_view key) {
  if (IsSpinning()) return;
  Close();
  UIManager::LoadUI(key);
}

void SpinPopup::StartSpin() {
  EnableSpinButtons(false);
  PostEvent(EventID::SpinStart);
  AudioManager::PlaySfx(sfxSpinning);
}

void SpinPopup::OnSpinEnd() {
  // The reward was granted when the spin began; this only shows it, half a second after the stop.
  Delay(kRewardDelay, [this] {
    EnableSpinButtons(true);
    spinWheel->ShowRewards();
    ReloadButtons();
  });
}

}  // namespace qm
