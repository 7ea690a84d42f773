#include "engine/render/TriangleShapes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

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

/// On each axis a pixel's place in the texture is `texel = (pixel - offset) / scale` across the triangle, if it is laid
/// upright. Filtering blends the texels whose centres lie within a texel of a place, so the places that take only clear
/// texels lie half a texel inside the clear box; a pixel counts where its centre lies a quarter of a pixel inside them.
DrawList::PixelBox ClearPixels(const DrawList& list, const DrawList::Batch& batch, std::size_t firstIndex) {
  constexpr float kUprightSlack = 1e-4f;
  constexpr float kPixelMargin = 0.25f;
  static constexpr float kFarOff = 1 << 24;
  const Texture& texture = *batch.texture;
  if (!texture.clearInside) return {};
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + firstIndex];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  const Vec2 size(texture.width, texture.height);
  const DrawList::Vertex &first = vertices[indices[0]], &second = vertices[indices[1]], &third = vertices[indices[2]];
  const Vec2 texelStep1 = (second.uv - first.uv) * size, texelStep2 = (third.uv - first.uv) * size;
  const Vec2 pixelStep1 = second.position - first.position, pixelStep2 = third.position - first.position;
  const float determinant = texelStep1.x * texelStep2.y - texelStep2.x * texelStep1.y;
  if (std::abs(determinant) < kTexelSlack) return {};
  // The pixels that a texel's step across or down takes, as the columns of the map from texels to pixels.
  const Vec2 perTexelAcross = (pixelStep1 * texelStep2.y - pixelStep2 * texelStep1.y) / determinant;
  const Vec2 perTexelDown = (pixelStep2 * texelStep1.x - pixelStep1 * texelStep2.x) / determinant;
  if (std::abs(perTexelAcross.y) > kUprightSlack * std::abs(perTexelAcross.x) ||
      std::abs(perTexelDown.x) > kUprightSlack * std::abs(perTexelDown.y)) {
    return {};
  }
  const auto [clearLeft, clearTop, clearRight, clearBottom] = *texture.clearInside;
  // The first and the last pixel whose centres take only clear texels, along one axis.
  const auto pixelsWithin = [&](int axis, float scale, int low, int high) {
    const float offset = first.position[axis] - scale * first.uv[axis] * size[axis];
    float from = offset + scale * (static_cast<float>(low) + 0.5f + kTexelSlack);
    float to = offset + scale * (static_cast<float>(high) - 0.5f - kTexelSlack);
    if (from > to) std::swap(from, to);
    // A triangle that is all but flat can map texels far off the target, where no pixel lies.
    const auto toPixel = [](float place) { return static_cast<int>(std::clamp(place, -kFarOff, kFarOff)); };
    return std::pair(toPixel(std::ceil(from + kPixelMargin - 0.5f)), toPixel(std::floor(to - kPixelMargin - 0.5f)) + 1);
  };
  const auto [left, right] = pixelsWithin(0, perTexelAcross.x, clearLeft, clearRight);
  const auto [top, bottom] = pixelsWithin(1, perTexelDown.y, clearTop, clearBottom);
  const DrawList::PixelBox clear{left, top, right, bottom};
  return clear.IsEmpty() ? DrawList::PixelBox{} : clear;
}

}  // namespace qm
