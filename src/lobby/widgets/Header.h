#pragma once

#include "engine/scene/Component.h"

namespace qm {

class Avatar;
class Button;
class Image;
class Text;
class VipBadge;
enum class MerchantTab;

/// The top of the lobby: who the player is, how strong, and how rich.
class Header final : public Component {
 public:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Reload();
  void LoadPower();
  void ClickAvatar();
  void ClickBuy(MerchantTab tab, std::string_view logName, int logId);

  Ref<Avatar> avatar;
  Ref<VipBadge> vip;
  Ref<Node> objNotifyVipRewards;
  Ref<Text> txName;
  Ref<Text> txPower;
  Ref<Image> imgExp;
  Ref<Button> btChangeName;
  Ref<Button> btBuyGems;
  Ref<Button> btBuyCrystal;
  FIELDS(avatar, vip, objNotifyVipRewards, txName, txPower, imgExp, btChangeName, btBuyGems, btBuyCrystal)
};

}  // namespace qm
