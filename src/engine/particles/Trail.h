#pragma once

#include "engine/core/Color.h"
#include "engine/particles/Track.h"
#include "engine/render/Renderer.h"

namespace qm {

/// A tapering streak with a bright core along the way that its node has just come.
class Trail final : public Renderer {
 public:
  Trail();

  /// Call it after moving the node by a jump, which would otherwise leave a streak.
  void Clear();

  void OnShow() override { Clear(); }
  void Draw(DrawList& list) override;

  Color color{1, 1, 1, 1};
  /// At the head, in world units.
  float width = 0.25f;
  /// How long a place stays part of the trail.
  float seconds = 0.25f;
  FIELDS(color, width, seconds)

 private:
  void DrawBand(DrawList& list, float age, float headWidth, Color tone) const;

  Track track;
  double startTime = 0;
};

}  // namespace qm
