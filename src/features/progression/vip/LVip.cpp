/*
 * Pages through the VIP levels, with showingVipId as the current page. Opening, paging and new
 * points all go through ShowLevel, which refills every part of the popup for that level.
 */
#include "features/progression/vip/LVip.h"

#include <algorithm>

#include "data/vip/VipData.h"
#include "data/vip/VipUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/progression/vip/BoxVipProgression.h"
#include "features/progression/vip/BoxVipReward.h"
#include "features/progression/vip/VipBenefits.h"
#include "foundation/EventDispatcher.h"

namespace qm {
namespace {

constexpr int kFirstPage = 1;

}  // namespace

REGISTER(LVip)

void LVip::OnCreate() {
  btPrev->OnClick(this, &LVip::ClickBtPrev);
  btNext->OnClick(this, &LVip::ClickBtNext);
}

void LVip::OnShow() {
  // Redraws the page being read instead of jumping to the player's level.
  ListenWhileShown(EventID::ReceiveVipPoint, this, [this] { ShowLevel(showingVipId); });
  // A player at level 0 starts on page 1, as there is no page for 0.
  ShowLevel(std::max(VipUtils::GetCurrentVipLevel(), kFirstPage));
}

void LVip::ClickBtPrev() { ShowLevel(showingVipId - 1); }

void LVip::ClickBtNext() { ShowLevel(showingVipId + 1); }

// Does not check the range itself. Hiding the arrows at both ends is what keeps paging between the
// first page and the top level.
void LVip::ShowLevel(int level) {
  showingVipId = level;
  const VipData& vip = *VipUtils::GetVipData(level);
  txLevel->SetText(std::to_string(level));
  icBadge->SetPicture(vip.icBadge);
  boxProgression->Reload();
  benefits->Load(vip);
  rewardFree->Load(level, true);
  rewardPaid->Load(level, false);
  btPrev->SetActive(level > kFirstPage);
  btNext->SetActive(level < VipUtils::GetMaxVipLevel());
}

}  // namespace qm
