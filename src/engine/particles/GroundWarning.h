#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace qm {

NAMED_ENUM(WarningShape, Circle, Ellipse, Box, Cone);

/// Marks an area of danger on the ground, and fills it up as the blow draws near. A circle, an ellipse and a box are
/// centred on the node; a cone opens from it along the x axis.
class GroundWarning final : public Renderer {
 public:
  GroundWarning() { sortingLayer = SortingLayer::Ground; }

  /// Shows the node and starts to fill.
  void Play(float seconds);

  void OnShow() override { startTime = Time::Now(); }
  void Draw(DrawList& list) override;

  WarningShape shape = WarningShape::Circle;
  /// Of a circle or a cone.
  float radius = 1;
  /// The whole width and height of an ellipse or a box.
  Vec2 size{2, 1};
  /// A cone's whole opening, in degrees.
  float angle = 60;
  /// Seconds from being shown until it is full.
  float duration = 1;
  Color color{1, 0.16f, 0.24f, 1};
  FIELDS(shape, radius, size, angle, duration, color)

 private:
  /// Anticlockwise, in the node's space.
  std::vector<Vec2> Outline() const;

  double startTime = 0;
};

}  // namespace qm
