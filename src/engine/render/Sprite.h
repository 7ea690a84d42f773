#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Opacity.h"

namespace qm {

/// A picture in the world, with its pivot on the node. Without a picture it is a plain rectangle of its size.
class Sprite final : public Renderer, public Opacity {
 public:
  static constexpr float kPictureUnitsPerWorldUnit = 100;

  void Draw(DrawList& list) override;
  float Alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }
  /// In the node's own space.
  Rect Bounds() const;
  bool IsSliced() const;

  Picture picture;
  Color color = Color::White();
  /// In world units; both sides at 0 give the natural size. Unless the picture is sliced, a single side left at 0
  /// follows its proportions.
  Vec2 size{0, 0};
  /// Which point lies on the node, from (0, 0) at the bottom left to (1, 1), in place of the picture's own pivot.
  std::optional<Vec2> pivot;
  bool flipX = false;
  bool flipY = false;
  bool additive = false;
  FIELDS(picture, color, size, pivot, flipX, flipY, additive)
};

}  // namespace qm
