#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace qm {

/// Springs its widget open each time it is shown, and then tells the screen. Without an ease, that direction is
/// instant.
class AnimationPopupUI final : public Component {
 public:
  void PlayAnimationOpen();
  void PlayAnimationClose(Callback<> callback);
  void OnShow() override { PlayAnimationOpen(); }

  std::optional<Ease> openEase = Ease::OutBack;
  std::optional<Ease> closeEase = Ease::InBack;
  FIELDS(openEase, closeEase)
};

/// Tells the screen above it when the `Animator` on its node has played a clip to its end.
class PopupAnimationDone final : public Component {
 public:
  void OnCreate() override;
};

}  // namespace qm
