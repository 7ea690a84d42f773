#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qm {

class Button;
class LobbyButton;

/// A column of side buttons that folds away behind its first one.
class LobbyButtonGroup final : public Component {
 public:
  void Initialize();
  /// Also lets offers come and go.
  void CheckNotify();

 private:
  void SetExpanded(bool isOn);
  void CheckActiveButtons();

  bool isExpanded = true;

  Ref<Button> arrowShow;
  Ref<Button> arrowHide;
  Ref<Node> notifyShow;
  std::vector<Ref<LobbyButton>> buttons;
  FIELDS(arrowShow, arrowHide, notifyShow, buttons)
};

}  // namespace qm
