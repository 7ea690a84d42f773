#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qm {

/// Looks at its node's position. Screen units are 720 x 1280 from the top left, y down.
class Camera final : public Component {
 public:
  static constexpr float kDefaultSize = 6.4f;

  /// The shown camera that was shown last; null if there is none.
  static Camera* Main();
  /// World to screen for the main camera; without one, for a camera of the default size at the origin.
  static Transform2D MainView();
  /// The part of the world that the main camera shows on the screen.
  static Rect MainShownWorld();

  /// Takes the world to the screen.
  Transform2D View() const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;

  /// Half the height of the view, in world units.
  float orthographicSize = kDefaultSize;
  FIELDS(orthographicSize)

  void OnShow() override;
  void OnHide() override;
};

}  // namespace qm
