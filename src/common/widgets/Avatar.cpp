/*
 * Fills in the player's picture with level and the VIP badge. The variants for the local player,
 * for points and for the current level look up their values and pass them to `SetInfo` or
 * `LoadVip`.
 */
#include "common/widgets/Avatar.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "data/units/StaticUnitData.h"
#include "data/vip/VipData.h"
#include "data/vip/VipUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {
namespace {

// Replaces the earlier action, so calling `Init` again does not make one tap act twice.
void SetClickAction(Button& button, Callback<> action) {
  button.ignoresPointer = !action;
  button.onClick.Clear();
  button.onClick.Connect(std::move(action));
}

}  // namespace

REGISTER(Avatar)
REGISTER(VipBadge)

void Avatar::Init(Callback<> clickAction) { SetClickAction(*Get<Button>(), std::move(clickAction)); }

void Avatar::SetInfo(HeroID avatarId, int level, bool showLevel) {
  // An id below 1 leaves picture and level as they were.
  if (ToInt(avatarId) < 1) return;
  const HeroData* hero = StaticTable<StaticUnitData>().GetHeroData(avatarId);
  imgAvatar->SetPicture(hero ? hero->avatarArt() : GameConfig::Instance().defaultAvatarGame);
  txLevel->SetText(std::to_string(level));
  // Hides the label's parent, and so all that stands around the number.
  txLevel->GetNode().Parent()->SetActive(level > 0 && showLevel);
}

void Avatar::SetInfoLocalPlayer(bool showLevel) {
  SetInfo(PlayerProfile::GetAvatarId(), PlayerProfile::GetAccountLevel(), showLevel);
}

void VipBadge::Init(Callback<> clickAction) { SetClickAction(*Get<Button>(), std::move(clickAction)); }

void VipBadge::LoadVip(int vipLevel, bool hideNoVip) {
  txVip->SetText(std::to_string(vipLevel));
  if (const VipData* data = VipUtils::GetVipData(vipLevel)) icon->SetPicture(data->icBadge);
  // Level 0 shows only without `hideNoVip`; with VIP disabled no level shows.
  SetActive(GameConfig::Instance().enableVip && (vipLevel >= 1 || !hideNoVip));
}

void VipBadge::LoadVipByPoint(int expVip, bool hideNoVip) { LoadVip(VipUtils::GetVipByPoint(expVip), hideNoVip); }

void VipBadge::LoadCurrentVip(bool hideNoVip) { LoadVip(VipUtils::GetCurrentVipLevel(), hideNoVip); }

}  // namespace qm
