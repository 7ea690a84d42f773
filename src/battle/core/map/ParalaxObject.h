#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace qm {

/// Lets the scenery drift along with the camera, so that it seems to lie far behind the field.
class ParalaxObject final : public Component {
 public:
  /// The near layers drift at the followed unit's speed divided by this, and the far ones at half of that.
  float multiplySpeed = 5;
  /// The right and the left end of the band; a layer that leaves at one comes back at the other.
  Ref<Node> startPoint, endPoint;
  std::vector<Ref<Node>> nearObjects, farObjects;
  FIELDS(multiplySpeed, startPoint, endPoint, nearObjects, farObjects)

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Drift(const std::vector<Ref<Node>>& layers, float distance) const;

  std::optional<float> lastCameraX;
};

}  // namespace qm
