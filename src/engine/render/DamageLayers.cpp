#include "engine/render/Damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/render/Atlas.h"

namespace qm {
namespace {

using PixelBox = DrawList::PixelBox;

constexpr std::uint64_t kHashStart = 0xcbf29ce484222325;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x100000001b3;
  return hash ^ (hash >> 29);
}

std::uint64_t Mix(std::uint64_t hash, float value) {
  return Mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(value)});
}

std::uint64_t Mix(std::uint64_t hash, const DrawList::Vertex& vertex) {
  std::uint32_t paint[2];
  std::memcpy(&paint[0], vertex.color, sizeof(paint[0]));
  std::memcpy(&paint[1], vertex.fill, sizeof(paint[1]));
  for (const float value : {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, vertex.grey}) {
    hash = Mix(hash, value);
  }
  return Mix(hash, std::uint64_t{paint[0]} << 32 | paint[1]);
}

std::uint64_t Mix(std::uint64_t hash, const PixelBox& box) {
  for (const int side : {box.left, box.top, box.right, box.bottom})
    hash = Mix(hash, std::uint64_t(std::uint32_t(side)));
  return hash;
}

using Corners = std::array<const DrawList::Vertex*, 3>;

/// Of the triangle that begins at `index` of the batch's indices.
Corners CornersOf(const DrawList& list, const DrawList::Batch& batch, std::size_t index) {
  const std::uint16_t* indices = &list.Indices()[batch.firstIndex + index];
  const DrawList::Vertex* vertices = &list.Vertices()[batch.firstVertex];
  return {&vertices[indices[0]], &vertices[indices[1]], &vertices[indices[2]]};
}

/// The least upright box round the corners' positions, or their places in the texture.
Rect BoundsOf(const Corners& corners, Vec2 DrawList::Vertex::* point) {
  Rect bounds{corners[0]->*point, corners[0]->*point};
  for (int corner = 1; corner < 3; ++corner) {
    const Vec2& at = corners[corner]->*point;
    bounds.min = {std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)};
    bounds.max = {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)};
  }
  return bounds;
}

/// The pixels that a triangle can touch, within `clip`.
PixelBox Reach(const Corners& corners, const PixelBox& clip) {
  const Rect bounds = BoundsOf(corners, &DrawList::Vertex::position);
  const auto inClip = [](float value, int low, int high) {
    return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
  };
  return {
      inClip(std::floor(bounds.min.x), clip.left, clip.right), inClip(std::floor(bounds.min.y), clip.top, clip.bottom),
      inClip(std::ceil(bounds.max.x), clip.left, clip.right), inClip(std::ceil(bounds.max.y), clip.top, clip.bottom)};
}

/// Whether the triangle draws from texels that one of the patches paints: the bounds of its corners' texels, a texel
/// wider on each side for what filtering blends in, against each patch's. Art painted elsewhere on a shared page leaves
/// what the triangle shows as it was.
bool DrawsFromAny(const Corners& corners, const Texture& texture) {
  const Vec2 size(texture.width, texture.height);
  const Rect uv = BoundsOf(corners, &DrawList::Vertex::uv);
  const Rect texels{uv.min * size - 1.f, uv.max * size + 1.f};
  for (const Texture::Patch& patch : texture.pendingPatches) {
    if (texels.Overlaps(Rect::FromSize(Vec2(patch.x, patch.y), Vec2(patch.width, patch.height)))) return true;
  }
  return false;
}

/// The least and most x of the part of the triangle from `top` down to `bottom`, a little wider for rounding; the least
/// above the most if no part of it lies there.
std::pair<float, float> SpanWithin(const Corners& corners, float top, float bottom) {
  constexpr float kSlack = 1e-3f;
  float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
  const auto take = [&](float x) {
    least = std::min(least, x);
    most = std::max(most, x);
  };
  for (int corner = 0; corner < 3; ++corner) {
    const Vec2 from = corners[corner]->position, to = corners[(corner + 1) % 3]->position;
    if (from.y >= top && from.y <= bottom) take(from.x);
    for (const float level : {top, bottom}) {
      if ((from.y - level) * (to.y - level) < 0) take(from.x + (to.x - from.x) * (level - from.y) / (to.y - from.y));
    }
  }
  return {least - kSlack, most + kSlack};
}

}  // namespace

Damage::Layers Damage::LayersOf(const DrawList& list) {
  struct Reaching {
    PixelBox tiles;
    Corners corners;
    Layer layer;
  };
  std::vector<Reaching> triangles;
  std::vector<PixelBox> reaches;
  for (const DrawList::Batch& batch : list.Batches()) {
    const PixelBox clip = batch.clip.Overlap({0, 0, width, height});
    if (clip.IsEmpty()) continue;
    const bool hasFreshArt = !batch.texture->pendingPatches.empty();
    const std::uint64_t batchHash = Mix(Mix(kHashStart, std::uint64_t(std::uintptr_t(batch.texture.get()))), clip);
    for (std::size_t index = 0; index + 2 < batch.indexCount; index += 3) {
      const Corners corners = CornersOf(list, batch, index);
      const PixelBox reach = Reach(corners, clip);
      if (reach.IsEmpty()) continue;
      std::uint64_t hash = batchHash;
      if (hasFreshArt && DrawsFromAny(corners, *batch.texture)) hash = Mix(hash, updates);
      for (const DrawList::Vertex* corner : corners) hash = Mix(hash, *corner);
      const PixelBox tiles{reach.left / kTileSide, reach.top / kTileSide, (reach.right - 1) / kTileSide + 1,
                           (reach.bottom - 1) / kTileSide + 1};
      triangles.push_back({tiles, corners, {static_cast<std::uint32_t>(TriangleNumber(batch, index)), hash}});
      reaches.resize(TriangleNumber(batch, index) + 1);
      reaches.back() = reach;
    }
  }
  // Of the tiles within a triangle's bounds, in each row only those from the least to the most x of its part there. A
  // turned picture's bounds hold many tiles that it leaves clear.
  const auto forEachTile = [&](const Reaching& triangle, auto&& visit) {
    for (int row = triangle.tiles.top; row < triangle.tiles.bottom; ++row) {
      int left = triangle.tiles.left, right = triangle.tiles.right;
      if (right - left > 1) {
        const auto [least, most] = SpanWithin(triangle.corners, static_cast<float>(row * kTileSide),
                                              static_cast<float>((row + 1) * kTileSide));
        if (least > most) continue;
        left = std::max(left, static_cast<int>(std::floor(least / kTileSide)));
        right = std::min(right, static_cast<int>(std::floor(most / kTileSide)) + 1);
      }
      for (int column = left; column < right; ++column) visit(static_cast<std::size_t>(row) * columns + column);
    }
  };
  Layers layers{.reaches = std::move(reaches)};
  layers.starts.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
  for (const Reaching& triangle : triangles)
    forEachTile(triangle, [&](std::size_t tile) { ++layers.starts[tile + 1]; });
  for (std::size_t tile = 1; tile < layers.starts.size(); ++tile) layers.starts[tile] += layers.starts[tile - 1];
  layers.layers.resize(layers.starts.back());
  std::vector<std::size_t> filled(layers.starts.begin(), layers.starts.end() - 1);
  for (const Reaching& triangle : triangles) {
    forEachTile(triangle, [&](std::size_t tile) { layers.layers[filled[tile]++] = triangle.layer; });
  }
  return layers;
}

}  // namespace qm
