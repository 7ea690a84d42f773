#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace qm {

/// A band with soft edges that is laid down rung by rung: trails, smears and outlines.
class Ribbon {
 public:
  void Add(Vec2 left, Vec2 right, Color color);
  void Draw(DrawList& list, const Transform2D& transform, const Paint& paint = {}) const;

 private:
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> triangles;
};

}  // namespace qm
