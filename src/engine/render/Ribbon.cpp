/*
 * Builds a band as a triangle mesh, two vertices per rung, and draws it in one call.
 */
#include "engine/render/Ribbon.h"

namespace qm {

void Ribbon::Add(Vec2 left, Vec2 right, Color color) {
  const int first = static_cast<int>(vertices.size());
  vertices.push_back({left, {0.5f, 0}, color});
  vertices.push_back({right, {0.5f, 1}, color});
  if (first == 0) return;
  // The second rung has `first` = 2, giving triangles 0, 1, 2 and 1, 3, 2.
  for (const int corner : {-2, -1, 0, -1, 1, 0}) triangles.push_back(static_cast<std::uint16_t>(first + corner));
}

void Ribbon::Draw(DrawList& list, const Transform2D& transform, const Paint& paint) const {
  static const Picture kBand = Picture::Load("Effects/ribbon");
  if (!triangles.empty()) list.AddMesh(kBand, transform, {0.5f, 0.5f}, vertices, triangles, paint);
}

}  // namespace qm
