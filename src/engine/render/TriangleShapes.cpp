#include "engine/render/TriangleShapes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/render/Atlas.h"

namespace qm {

std::optional<Rect> UprightRectangle(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex) {
  if (firstIndex + 6 > batch.indexCount) return std::nullopt;
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + firstIndex];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  Vec2 low = vertices[indices[0]].position, high = low;
  for (int corner = 1; corner < 6; ++corner) {
    const Vec2 point = vertices[indices[corner]].position;
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  // Each corner of each triangle is a corner of the rectangle, numbered round it; the two triangles share a diagonal
  // and hold the other two corners, one each.
  std::array<unsigned, 2> triangles{};
  for (int corner = 0; corner < 6; ++corner) {
    const Vec2 point = vertices[indices[corner]].position;
    const bool isLeft = point.x == low.x, isTop = point.y == low.y;
    if (!isLeft && point.x != high.x) return std::nullopt;
    if (!isTop && point.y != high.y) return std::nullopt;
    const int number = isTop ? (isLeft ? 0 : 1) : (isLeft ? 3 : 2);
    triangles[corner / 3] |= 1u << number;
  }
  const unsigned shared = triangles[0] & triangles[1];
  const bool isDiagonal = shared == 0b0101 || shared == 0b1010;
  const bool isRectangle = isDiagonal && std::popcount(triangles[0]) == 3 && std::popcount(triangles[1]) == 3 &&
                           (triangles[0] | triangles[1]) == 0b1111;
  return isRectangle ? std::optional(Rect{low, high}) : std::nullopt;
}

/// Filtering blends the texels whose centres lie within a texel of a point, so those round its places in the texture
/// must lie within the texture's opaque inside. Its border of one texel repeats the art's outermost texels, and places
/// beyond the texture take its edge texels, so a texel sampled there is as opaque as the nearest of the art's own.
bool IsOpaque(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex) {
  const Texture& texture = *batch.texture;
  if (!texture.opaqueInsets) return false;
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + firstIndex];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  const bool isAtFullAlpha =
      std::all_of(indices, indices + 3, [&](std::uint16_t index) { return vertices[index].color[3] == 255; });
  if (!isAtFullAlpha) return false;
  const Vec2 size(texture.width, texture.height);
  Vec2 low = vertices[indices[0]].uv * size, high = low;
  for (int corner = 1; corner < 3; ++corner) {
    const Vec2 texel = vertices[indices[corner]].uv * size;
    low = {std::min(low.x, texel.x), std::min(low.y, texel.y)};
    high = {std::max(high.x, texel.x), std::max(high.y, texel.y)};
  }
  const auto [left, top, right, bottom] = *texture.opaqueInsets;
  const auto ofArt = [](float texel, int side) { return std::clamp(texel, 1.0f, static_cast<float>(side - 2)); };
  const auto firstSampled = [&](float place, int side) { return ofArt(std::floor(place - 0.5f - kTexelSlack), side); };
  const auto lastSampled = [&](float place, int side) {
    return ofArt(std::floor(place - 0.5f + kTexelSlack) + 1, side);
  };
  return firstSampled(low.x, texture.width) >= 1 + left && firstSampled(low.y, texture.height) >= 1 + top &&
         lastSampled(high.x, texture.width) <= texture.width - 2 - right &&
         lastSampled(high.y, texture.height) <= texture.height - 2 - bottom;
}

}  // namespace qm
