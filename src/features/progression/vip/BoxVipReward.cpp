/*
 * Presents one side of a VIP level, free or paid, and books its claim in the player's profile.
 * Load must come first, as it sets the level data that the other methods read without a check.
 * Both click paths end in MarkClaimed, which records the claim and redraws the buttons.
 */
#include "features/progression/vip/BoxVipReward.h"

#include "common/cells/CellReward.h"
#include "common/popups/LConfirmPurchase.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/items/ItemUtils.h"
#include "data/profile/PlayerProfile.h"
#include "data/vip/VipData.h"
#include "data/vip/VipUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

void ShowTag(Text& label, std::string_view format, float rate) {
  label.SetText(Format(format, GameUtils::ToStringRate(rate)));
  // The parent is the whole tag, so a rate of 0 hides its background along with the text.
  label.GetNode().Parent()->SetActive(rate > 0);
}

}  // namespace

REGISTER(BoxVipReward)

void BoxVipReward::OnCreate() {
  btClaim->OnClick(this, &BoxVipReward::ClickBtClaim);
  btPurchase->OnClick(this, &BoxVipReward::ClickBtPurchase);
}

void BoxVipReward::Load(int vipLevel, bool isFreeReward) {
  // The level must exist in the VIP table, as the result is used at once.
  vipData = VipUtils::GetVipData(vipLevel);
  isFree = isFreeReward;
  const std::vector<RewardData>& rewards = isFree ? vipData->rewards : vipData->packageRewards;
  SetActive(!rewards.empty());
  CellReward::LoadAll(cellRewards, rewards);
  // A free reward passes 0 and so shows neither tag.
  ShowTag(*txSaleOff, "-{0}", isFree ? 0 : vipData->saleOff);
  ShowTag(*txValue, "{0}", isFree ? 0 : vipData->value);
  txPrice->SetText(std::to_string(vipData->GetPriceCrystal()));
  ReloadRewards();
}

void BoxVipReward::ReloadRewards() {
  const bool isClaimed = PlayerProfile::IsClaimVipRewards(vipData->id, isFree);
  const bool isReached = VipUtils::GetCurrentVipLevel() >= vipData->id;
  objSoldOut->SetActive(isClaimed);
  // At most one of the two buttons is shown, and neither after a claim. A level not yet reached
  // keeps its button, but in the inactive look set below.
  btClaim->SetActive(isFree && !isClaimed);
  btPurchase->SetActive(!isFree && !isClaimed);
  objNotifyClaim->SetActive(isReached);
  Extensions::Active(*btClaim, isReached, ColorButton::Blue);
  Extensions::Active(*btPurchase, isReached, ColorButton::Green);
}

void BoxVipReward::ClickBtClaim() {
  ItemUtils::Receive(vipData->GetFreeRewards(), true, true, "vip_rewards", std::to_string(vipData->id));
  MarkClaimed(vipData->id);
}

void BoxVipReward::ClickBtPurchase() {
  // Copied, because LVip can load another level into this box before the purchase is confirmed;
  // the claim must go to the level that was paid for.
  const int level = vipData->id;
  UIManager::ConfirmPurchaseByCrystal(vipData->GetPackageRewards(), vipData->GetPriceCrystal(), "vip_package",
                                      std::to_string(level), {this, [this, level] { MarkClaimed(level); }});
}

void BoxVipReward::MarkClaimed(int vipLevel) {
  PlayerProfile::ClaimVipRewards(vipLevel, isFree);
  ReloadRewards();
}

}  // namespace qm
