#pragma once

#include "engine/scene/Component.h"

namespace qm {

class Text;

/// The base of an offer's banner at the merchant's. Its node is a button, as in "UI/Merchant/BannerFeatured".
class BaseBannerFeatured : public Component {
 public:
  /// Only the first call does anything.
  virtual void Initialize();
  /// Shows the banner as its offer now stands.
  virtual void CheckActive() {}
  virtual bool CheckNotify() { return false; }
  virtual void OnClick() {}

  void OnCreate() override;

 protected:
  bool isActive = false;
  bool initialized = false;
  OptionalRef<Node> objNotify, objActive, objDeactive;
  OptionalRef<Text> txValue, txTimeLeft;
  FIELDS(objNotify, objActive, objDeactive, txValue, txTimeLeft)
};

}  // namespace qm
