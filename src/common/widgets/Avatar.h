#pragma once

#include "engine/scene/Component.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

class Image;
class Text;

/// A player's picture and level: "UI/Lobby/Avatar", at any `size`.
class Avatar final : public Component {
 public:
  /// Until it is given an action, taps pass through it.
  void Init(Callback<> clickAction);
  void SetInfo(HeroID avatarId, int level, bool showLevel);
  void SetInfoLocalPlayer(bool showLevel);

 private:
  Ref<Image> imgAvatar;
  Ref<Text> txLevel;
  FIELDS(imgAvatar, txLevel)
};

/// "UI/Lobby/VipBadge". With `hideNoVip`, level 0 hides it.
class VipBadge final : public Component {
 public:
  void Init(Callback<> clickAction);
  void LoadVip(int vipLevel, bool hideNoVip);
  void LoadVipByPoint(int expVip, bool hideNoVip);
  void LoadCurrentVip(bool hideNoVip);

 private:
  Ref<Image> icon;
  Ref<Text> txVip;
  FIELDS(icon, txVip)
};

}  // namespace qm
