/*
 * Shows the player's VIP points against the threshold of the next level, and opens the VIP popup
 * on a click. Reload recomputes everything from the profile, so it can be called at any time; LVip
 * does so on each page change, and the box shows the player's own level whatever page is open.
 */
#include "features/progression/vip/BoxVipProgression.h"

#include "common/widgets/Avatar.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "data/vip/VipData.h"
#include "data/vip/VipUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(BoxVipProgression)

void BoxVipProgression::OnCreate() {
  Get<Button>()->OnClick(this, [] { UIManager::LoadUI(UIKey::VIP); });
  RegisterListener(EventID::ReceiveVipPoint, this, &BoxVipProgression::Reload);
  RegisterListener(EventID::ClaimVipFreeRewards, this, &BoxVipProgression::Reload);
}

void BoxVipProgression::Reload() {
  const int level = VipUtils::GetCurrentVipLevel();
  SetActive(GameConfig::Instance().enableVip && level < VipUtils::GetMaxVipLevel());
  // Must stay ahead of the lookup below: at the top level there is no level + 1 to read.
  if (!IsActiveSelf()) return;
  const int points = PlayerProfile::GetVipPoints();
  const int goal = VipUtils::GetVipData(level + 1)->point;
  vipCurrent->LoadVip(level, false);
  vipNext->LoadVip(level + 1, false);
  txProgression->SetText(Format("{0:n0} / {1:n0}", points, goal));
  // With 120 points and a goal of 300 the bar is 40% full and the note asks for 180 more.
  imgProgression->SetFill(points, goal);
  txNote->SetText(
      Localize("Obtain {0} points to upgrade your VIP.", Format("<color=yellow>{0}</color>", goal - points)));
  objNotify->SetActive(isNotify && VipUtils::IsNotifyVipRewards());
}

}  // namespace qm
