/*
 * Announces a new VIP level beside the previous one, then fades in its privileges. Open fills the
 * popup and starts Reveal, which holds the background button disabled until the end; Back obeys
 * that flag, while Close does not test it.
 */
#include "features/progression/vip/LVipLevelUp.h"

#include <utility>

#include "common/widgets/Avatar.h"
#include "data/vip/VipData.h"
#include "data/vip/VipUtils.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/progression/vip/VipBenefits.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"

namespace qm {
namespace {

constexpr float kPauseSeconds = 1.5f;
constexpr float kFadeSeconds = 1.5f;
constexpr float kBenefitsDelay = 1;

}  // namespace

REGISTER(LVipLevelUp)

void LVipLevelUp::Open(Callback<> onClosed) {
  callback = std::move(onClosed);
  const VipData& vip = *VipUtils::GetVipData(VipUtils::GetCurrentVipLevel());
  // Reads the last announced level and stores the new one in one step: after 3, reaching 5 shows 3
  // and 5 and leaves 5 stored.
  vipPrev->LoadVip(std::exchange(DynamicValue::lastVipLevel.Get(), vip.id), false);
  vipCurrent->LoadVip(vip.id, false);
  icBadge->SetPicture(vip.icBadge);
  txVipLevel->SetText(std::to_string(vip.id));
  objBenefits->Load(vip);
  AudioManager::PlaySfx(AudioTag::SFX_LEVEL_UP);
  Start(Reveal());
}

void LVipLevelUp::Back() {
  if (btBackground->interactable) Close();
}

void LVipLevelUp::Close() {
  // Taken out first, so it no longer depends on the popup once that has closed.
  const Callback<> onClosed = std::move(callback);
  BaseUI::Close();
  if (onClosed) onClosed();
}

Routine LVipLevelUp::Reveal() {
  btBackground->interactable = false;
  co_await RealSeconds(kPauseSeconds);
  Tween::Fade(objLevels, 1, kFadeSeconds);
  // Both fades start together, but this one waits 1 second and ends last, about 4 seconds after
  // opening with the pause included.
  co_await Tween::Fade(objBenefits, 1, kFadeSeconds).SetDelay(kBenefitsDelay).Finished();
  btBackground->interactable = true;
  objHint->Show();
}

}  // namespace qm
