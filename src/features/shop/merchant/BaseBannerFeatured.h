#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace qm {

class Text;

/// The base of an offer's banner at the merchant's. Its node is a button, as in "UI/Merchant/BannerFeatured".
class BaseBannerFeatured : public Component {
 public:
  /// Only the first call does anything.
  virtual void Initialize();
  /// Shows the banner as its offer now stands.
  virtual void CheckActive() {}
  /// Shows or hides the red dot, and says which.
  virtual bool CheckNotify() { return false; }
  virtual void OnClick() {}

  void OnCreate() override;

  /// An offer's worth as a banner shows it: "12x" over the word "Value".
  static std::string ValueLabel(double value);

 protected:
  /// Counts down "Ends in" to `end`, and hides the banner when the time is up.
  void StartCountdown(DateTime end);
  bool ShowNotify(bool isOn);
  /// The offer has not been looked at in this run, from here or from its button at the side of the lobby.
  bool IsUnseen() const;
  void MarkSeen() const;
  /// Opens the offer's popup, and counts it as seen.
  void OpenOffer(std::string_view key);

  bool isActive = false;
  bool initialized = false;
  OptionalRef<Node> objNotify, objActive, objDeactive;
  OptionalRef<Text> txValue, txTimeLeft;
  /// The name of the lobby's side button of the same offer, which shares the first look with the banner.
  std::string seenAs;
  FIELDS(objNotify, objActive, objDeactive, txValue, txTimeLeft, seenAs)

 private:
  Routine CountDown(int secondsLeft, DateTime end);
};

}  // namespace qm
