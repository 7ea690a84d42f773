#pragma once

#include "engine/scene/Component.h"

namespace qm {

class Image;
class Text;
class VipBadge;

/// How far the next VIP level is: "UI/Vip/BoxVipProgression".
class BoxVipProgression final : public Component {
 public:
  void OnCreate() override;
  void OnShow() override { Reload(); }
  /// Hides the box at the top level, and while VIP is switched off.
  void Reload();

 private:
  bool isNotify = true;
  Ref<VipBadge> vipCurrent, vipNext;
  Ref<Text> txNote, txProgression;
  Ref<Image> imgProgression;
  Ref<Node> objNotify;
  FIELDS(isNotify, vipCurrent, vipNext, txNote, txProgression, imgProgression, objNotify)
};

}  // namespace qm
