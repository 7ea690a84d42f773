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

/// A triangle's fingerprint: its batch's, with its corners' own, each found apart so that the processor can work on the
/// three at once.
std::uint64_t Fingerprint(std::uint64_t batchHash, const Corners& corners) {
  std::uint64_t of[3];
  for (int corner = 0; corner < 3; ++corner) of[corner] = Mix(kHashStart, *corners[corner]);
  return Mix(Mix(Mix(batchHash, of[0]), of[1]), of[2]);
}

/// The tiles of one row that a triangle reaches into, from `left` up to `right`.
struct TileSpan {
  int row, left, right;
};

/// Of the tiles within a triangle's bounds, in each row only those from the least to the most x of its part there. A
/// turned picture's bounds hold many tiles that it leaves clear.
void AddTileSpans(const Corners& corners, const PixelBox& tiles, std::vector<TileSpan>& spans) {
  for (int row = tiles.top; row < tiles.bottom; ++row) {
    int left = tiles.left, right = tiles.right;
    if (right - left > 1) {
      const auto [least, most] = SpanWithin(corners, static_cast<float>(row * Damage::kTileSide),
                                            static_cast<float>((row + 1) * Damage::kTileSide));
      if (least > most) continue;
      left = std::max(left, static_cast<int>(std::floor(least / Damage::kTileSide)));
      right = std::min(right, static_cast<int>(std::floor(most / Damage::kTileSide)) + 1);
    }
    if (left < right) spans.push_back({row, left, right});
  }
}

}  // namespace

/// Each triangle's tiles are found once, and its layer counted in them; the counts then give where each tile's layers
/// begin, and the triangles are laid into their tiles in order.
Damage::Layers Damage::LayersOf(const DrawList& list) {
  struct Reaching {
    Layer layer;
    /// Its tiles, as `spans[firstSpan]` up to `spans[endSpan]`.
    std::size_t firstSpan, endSpan;
  };
  std::vector<Reaching> triangles;
  triangles.reserve(list.Indices().size() / 3);
  std::vector<TileSpan> spans;
  Layers layers;
  layers.starts.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
  for (const DrawList::Batch& batch : list.Batches()) {
    const PixelBox clip = batch.clip.Overlap({0, 0, width, height});
    if (clip.IsEmpty()) continue;
    const bool hasFreshArt = !batch.texture->pendingPatches.empty();
    const std::uint64_t batchHash = Mix(Mix(kHashStart, std::uint64_t(std::uintptr_t(batch.texture.get()))), clip);
    for (std::size_t index = 0; index + 2 < batch.indexCount; index += 3) {
      const Corners corners = CornersOf(list, batch, index);
      const PixelBox reach = Reach(corners, clip);
      if (reach.IsEmpty()) continue;
      const bool isFresh = hasFreshArt && DrawsFromAny(corners, *batch.texture);
      const std::uint64_t hash = Fingerprint(isFresh ? Mix(batchHash, updates) : batchHash, corners);
      const PixelBox tiles{reach.left / kTileSide, reach.top / kTileSide, (reach.right - 1) / kTileSide + 1,
                           (reach.bottom - 1) / kTileSide + 1};
      const std::size_t firstSpan = spans.size();
      AddTileSpans(corners, tiles, spans);
      for (std::size_t span = firstSpan; span < spans.size(); ++span) {
        const std::size_t rowStart = static_cast<std::size_t>(spans[span].row) * columns + 1;
        for (int column = spans[span].left; column < spans[span].right; ++column) ++layers.starts[rowStart + column];
      }
      const std::size_t triangle = TriangleNumber(batch, index);
      triangles.push_back({{static_cast<std::uint32_t>(triangle), hash}, firstSpan, spans.size()});
      layers.reaches.resize(triangle + 1);
      layers.reaches.back() = reach;
    }
  }
  for (std::size_t tile = 1; tile < layers.starts.size(); ++tile) layers.starts[tile] += layers.starts[tile - 1];
  layers.layers.resize(layers.starts.back());
  std::vector<std::size_t> filled(layers.starts.begin(), layers.starts.end() - 1);
  for (const Reaching& triangle : triangles) {
    for (std::size_t span = triangle.firstSpan; span < triangle.endSpan; ++span) {
      const std::size_t rowStart = static_cast<std::size_t>(spans[span].row) * columns;
      for (int column = spans[span].left; column < spans[span].right; ++column) {
        layers.layers[filled[rowStart + column]++] = triangle.layer;
      }
    }
  }
  return layers;
}

}  // namespace qm
