#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace qm {

class Text;

/// A button at the side of the lobby. Each kind (see the .cpp file) says when it is offered and when it has a red dot.
class LobbyButton : public Component {
 public:
  void OnCreate() override;

  /// Asks anew whether it is offered; one that no longer is hides itself.
  void CheckActive();
  void CheckNotify();
  /// Shows it, if it is offered.
  void Active(bool isOn) { SetActive(isActive && isOn); }
  bool HasDot() const { return isActive && objNotify->IsActiveSelf(); }

  bool isActive = true;

 protected:
  virtual bool IsOffered() const { return true; }
  virtual bool HasNews() const { return false; }
  /// Whether a timer counts down under the label, and to when.
  virtual std::optional<DateTime> Deadline() const { return std::nullopt; }
  virtual std::string FormatTimeLeft(TimeSpan left) const;
  virtual void Click();
  /// An offer keeps its dot until it has been looked at once in this run.
  bool IsUnseen() const;

 private:
  void ShowTimeLeft();

  /// The key of its label, which a countdown follows on a line of its own.
  std::string caption;
  /// The key of the screen that it opens.
  std::string opens;
  bool needsServerTime = false;
  /// The screen is kept when it closes, and opens again as it was left.
  bool isPoolingWhenClose = false;
  /// Without a name, a tap is not logged.
  std::string logName;
  int logId = 0;
  Ref<Node> objNotify;
  Ref<Text> buttonLabel;
  FIELDS(caption, opens, needsServerTime, isPoolingWhenClose, logName, logId, objNotify, buttonLabel)
};

}  // namespace qm
